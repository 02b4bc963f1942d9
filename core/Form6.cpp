#include "Form6.h"

#include "core/Program.h"

namespace core {

Form6::Form6(Program& program) : serial(program.nextSerial()), program_(program) {
    Text1.caption.clear();
    Text1.font.size = 10;
    const char* letters[4] = {"A", "B", "C", "D"};
    for (int n = 1; n <= 4; ++n) {
        Control& item = itemButton(n);
        item.visible = false;
        item.back = kItemNeutral;
        item.tip = std::string("Вариант ") + letters[n - 1] + ": ";
        Mark[n - 1].visible = false;
        Mark[n - 1].back = kGreen;
        Mark[n - 1].font.bold = true;
    }
    Command1.caption = "Хорошо";
    Command1.back = kGreen;
    Command1.enabled = false;
    Command6.caption = "Сброс";
    Command6.back = kRed;
    Label5.caption = "Какой у тебя пол:";
    Label5.back = kFormBlue;
    Label5.fore = kWhite;
    Option1.caption = "Мужской";
    Option1.value = 1;
    Option2.caption = "Женский";
    Option1.back = Option2.back = kFormBlue;
    Option1.fore = Option2.fore = kWhite;
    Label6.caption = "60";
    Label6.back = kGreen;
}

void Form6::Form_Load() {
    const Control& main = program_.form1.Text1;
    Text1.font = main.font;
    Text1.back = main.back;
    Text1.fore = main.fore;
}

void Form6::Option1_Click() {
    setGender(1);
}

void Form6::Option2_Click() {
    setGender(2);
}

void Form6::setGender(int polMW) {
    struct Endings {
        const char *pol, *pol2, *pol3, *pol4;
    };
    static constexpr Endings kMale{"", "я", "ся", "е"};
    static constexpr Endings kFemale{"а", "ь", "лась", ""};
    const Endings& e = polMW == 2 ? kFemale : kMale;
    Option1.value = polMW == 2 ? 0 : 1;
    Option2.value = polMW == 2 ? 1 : 0;
    Form1& f = program_.form1;
    f.PolMW = static_cast<std::uint8_t>(polMW == 2 ? 2 : 1);
    f.Pol = e.pol;
    f.Pol2 = e.pol2;
    f.Pol3 = e.pol3;
    f.Pol4 = e.pol4;
}

}  // namespace core
