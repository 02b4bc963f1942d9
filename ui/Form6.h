#pragma once

#include <QDialog>
#include <cstdint>

#include "ui/ControlBinder.h"

namespace core {
class Form6;
}

namespace ui {

class Windows;

// The window of core::Form6.
class Form6 : public QDialog {
    Q_OBJECT
  public:
    Form6(core::Form6& model, Windows& windows);
    std::uint64_t serial() const { return serial_; }
    void sync();

  private:
    core::Form6& model_;
    Windows& windows_;
    const std::uint64_t serial_;
    ControlBinder binder_;
};

}  // namespace ui
