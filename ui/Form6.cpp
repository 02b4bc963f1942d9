#include "Form6.h"

#include "core/Program.h"
#include "ui/Windows.h"

namespace ui {

Form6::Form6(core::Form6& model, Windows& windows)
    : model_(model), windows_(windows), serial_(model.serial) {
    setObjectName("Form6");
}

void Form6::sync() {
    binder_.sync();
}

}  // namespace ui
