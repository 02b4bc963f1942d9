#pragma once

#include <QDialog>
#include <cstdint>

#include "ui/ControlBinder.h"

namespace core {
class Form5;
}

namespace ui {

class Windows;

// The window of core::Form5.
class Form5 : public QDialog {
    Q_OBJECT
  public:
    Form5(core::Form5& model, Windows& windows);
    std::uint64_t serial() const { return serial_; }
    void sync();

  private:
    core::Form5& model_;
    Windows& windows_;
    const std::uint64_t serial_;
    ControlBinder binder_;
};

}  // namespace ui
