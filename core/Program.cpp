#include "Program.h"

namespace core {

Program::Program(Services s) : services(s), module1(*this), form1(*this) {}

Form6& Program::loadForm6() {
    if (!form6) {
        form6.emplace(*this);
        form6->Form_Load();
    }
    return *form6;
}

Form4& Program::loadForm4() {
    form4.emplace(*this);
    return *form4;
}

Form5& Program::loadForm5() {
    if (!form5)
        form5.emplace(*this);
    return *form5;
}

Form13& Program::loadForm13() {
    form13.emplace(*this);
    return *form13;
}

void Program::unloadSecondaryWindows() {
    form13.reset();
    form4.reset();
    form5.reset();
    form6.reset();
}

void Program::handOverFromSplash() {
    form1.GameTimer = false;
    form1.Timer2Play = true;
    form1.Nagatie = true;
    form1.PovBeg = 19;
    form1.setEndings(1);
    module1.ZagruzkaIni();
    module1.Lider();
}

}  // namespace core
