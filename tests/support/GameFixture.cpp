#include "GameFixture.h"

#include "core/Program.h"

namespace testing_support {

std::string mainBase(int records) {
    std::vector<data::VoprosRec> out;
    const char* letters = "ABCD";
    for (int i = 0; i < records; ++i) {
        const int right = i % 4 + 1;
        const std::string l(1, letters[right - 1]);
        const std::string wrong1 = std::to_string(right % 4 + 1);
        const std::string wrong2 = std::to_string((right + 1) % 4 + 1);
        out.push_back(question("Правильный ответ " + l + " (" + std::to_string(i + 1) + ")", "a",
                               "b", "c", "d", right, wrong1, wrong2));
    }
    return baseFile(out);
}

GameFixture::GameFixture(const std::function<void(const std::filesystem::path&)>& prepare) {
    dir.write("Base1.bdt", mainBase(8));
    dir.write("Base2.bdt", mainBase(8));
    dir.write("Base3.bdt", mainBase(8));
    dir.write("Base4.bdt", baseFile({question("Расположите по алфавиту", "Бета", "Гамма", "Альфа",
                                              "Вега", 3, "1", "4")}));
    if (prepare)
        prepare(dir.path());
    program.form1.Form_Load();
    stock();
    program.loadForm10().ExitToGame();
}

void GameFixture::stock(int) {
    random.loop = true;
    for (double r : {0.1, 0.45, 0.8, 0.3, 0.65, 0.05, 0.9, 0.55, 0.2, 0.75})
        random.push(r);
}

void GameFixture::tick1(int n) {
    for (int i = 0; i < n; ++i)
        f1.Timer1_Tick();
}
void GameFixture::tick2(int n) {
    for (int i = 0; i < n; ++i)
        f1.Timer2_Tick();
}
void GameFixture::tick5(int n) {
    for (int i = 0; i < n; ++i)
        f1.Timer5_Tick();
}
void GameFixture::tickQualifying(int n) {
    for (int i = 0; i < n; ++i) {
        if (program.form6)
            program.form6->Timer1_Tick();
    }
}

void GameFixture::passQualifying() {
    f1.mnuGameNew_Click();
    tick1(4);
    for (int item : {3, 1, 4, 2})
        program.form6->itemClick(item);
    program.form6->Command1_Click();
    revealAnswers();
}

void GameFixture::answer(int n) {
    f1.answerClick(static_cast<std::uint8_t>(n));
    tick2(19);
}

}  // namespace testing_support
