#pragma once

#include <QDialog>
#include <cstdint>

#include "ui/ControlBinder.h"

namespace core {
class Form4;
}

namespace ui {

class Windows;

// The window of core::Form4.
class Form4 : public QDialog {
    Q_OBJECT
  public:
    Form4(core::Form4& model, Windows& windows);
    std::uint64_t serial() const { return serial_; }
    void sync();

  private:
    core::Form4& model_;
    Windows& windows_;
    const std::uint64_t serial_;
    ControlBinder binder_;
};

}  // namespace ui
