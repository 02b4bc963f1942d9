#include "Form5.h"

#include "core/Program.h"
#include "ui/Windows.h"

namespace ui {

Form5::Form5(core::Form5& model, Windows& windows)
    : model_(model), windows_(windows), serial_(model.serial) {
    setObjectName("Form5");
}

void Form5::sync() {
    binder_.sync();
}

}  // namespace ui
