#pragma once

#include <QMainWindow>
#include <array>

#include "ui/ControlBinder.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace core {
class Program;
class Form1;
}  // namespace core

namespace ui {

class ShapeWidget;
class Windows;

// The main window: draws the model core::Form1 at the places of its layout and forwards the
// player's input and the timer ticks to it.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    Form1(core::Program& program, Windows& windows);

    // Redraws every control whose model changed.
    void sync();

    // Widgets by control name, for tests and screenshots.
    QPushButton* answerButton(int n) const { return answers_[n - 1]; }
    QLabel* answerLetter(int n) const { return letters_[n - 1]; }
    QTextEdit* questionBox() const { return text1_; }
    QLabel* moneyLabel() const { return label44_; }
    QLabel* statusPanel(int n) const { return panels_[n - 1]; }

  private:
    void buildLadder(QWidget* area);
    void buildQuestionArea(QWidget* area);
    void buildLifelineFrame(QWidget* area);
    void buildBottom(QWidget* area);

    core::Program& program_;
    core::Form1& model_;
    Windows& windows_;
    ControlBinder binder_;

    QTextEdit* text1_ = nullptr;
    QLabel* label44_ = nullptr;
    std::array<QPushButton*, 4> answers_{};
    std::array<QLabel*, 4> letters_{};
    std::array<QLabel*, 4> panels_{};
};

}  // namespace ui
