#include "Form4.h"

#include "core/Program.h"
#include "ui/Windows.h"

namespace ui {

Form4::Form4(core::Form4& model, Windows& windows)
    : model_(model), windows_(windows), serial_(model.serial) {
    setObjectName("Form4");
}

void Form4::sync() {
    binder_.sync();
}

}  // namespace ui
