#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>

#include "ui/ControlBinder.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace core {
class Form6;
}

namespace ui {

class Windows;

// The qualifying window: the task, the four items to put in order with their marks, the
// round's clock and the gender choice. It has no close box: it closes by its buttons or its clock.
class Form6 : public QDialog {
    Q_OBJECT
  public:
    Form6(core::Form6& model, Windows& windows);
    std::uint64_t serial() const { return serial_; }
    void sync();

    // The round's clock, also called by tests that drive time themselves.
    void tick();

    QPushButton* item(int n) const { return items_[n - 1]; }
    QLabel* mark(int n) const { return marks_[n - 1]; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* confirmButton() const { return confirm_; }
    QRadioButton* female() const { return female_; }
    QTextEdit* taskBox() const { return text1_; }
    // The round's clock runs (for tests).
    bool clockRunning() const { return timer_.isActive(); }

  protected:
    void reject() override {}  // Escape does not close it
    // A closed window's view lingers until Qt deletes it: its clock must not tick meanwhile.
    void hideEvent(QHideEvent* event) override {
        timer_.stop();
        QDialog::hideEvent(event);
    }
    void showEvent(QShowEvent* event) override;

  private:
    core::Form6& model_;
    Windows& windows_;
    const std::uint64_t serial_;
    ControlBinder binder_;
    QTimer timer_;
    bool placed_ = false;
    QTextEdit* text1_ = nullptr;
    std::array<QPushButton*, 4> items_{};
    std::array<QLabel*, 4> marks_{};
    QPushButton* reset_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QRadioButton* female_ = nullptr;
};

}  // namespace ui
