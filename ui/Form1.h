#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <vector>

#include "ui/Art.h"
#include "ui/ControlBinder.h"

class QAction;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

#include "core/Form1.h"

namespace core {
class Program;
}  // namespace core

namespace ui {

class Fitter;
class RunningLine;
class Windows;

// The main window: draws the model core::Form1 at the places of its layout and forwards the
// player's clicks, keys, pointer moves and the timer ticks to it.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    Form1(core::Program& program, Windows& windows);

    // Redraws every control whose model changed.
    void sync();

    // The timer jobs, also called by tests that drive time themselves.
    void tick1();
    void tick2();
    void tick5();
    void tick7();
    // The presentation clock's 50 ms tick: the 50, 150 and 333 ms jobs together.
    void presentationTick();

    // False while a modal window of the game holds the input.
    bool acceptsInput() const { return inputOpen_; }

    // Widgets, for tests and screenshots.
    QPushButton* answerButton(int n) const { return answers_[n - 1]; }
    QLabel* answerLetter(int n) const { return letters_[n - 1]; }
    QLabel* lifeline(int n) const { return lifelines_[n - 1]; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* takeMoneyButton() const { return takeMoney_; }
    QTextEdit* questionBox() const { return text1_; }
    QLabel* moneyLabel() const { return label44_; }
    QLabel* statusPanel(int n) const { return panels_[n - 1]; }
    QLabel* hostBubble() const { return conversation_; }
    // Lifeline panel 0 (the friend's reply) or 1 (the audience).
    QWidget* lifelinePanel(int i) const { return panels4_[i]; }
    QLabel* replyLine(int i) const { return replyLines_[i]; }
    QLabel* audienceLabel(int v) const { return audienceLabels_[v - 1]; }
    QProgressBar* audienceBar(int v) const { return audienceBars_[v - 1]; }
    QAction* newGameAction() const { return newGame_; }
    QAction* leadersAction() const { return leaders_; }
    QAction* statisticsAction() const { return statistics_; }
    QAction* informationAction() const { return information_; }
    QAction* settingsAction() const { return settings_; }
    QAction* fullScreenAction() const { return fullScreen_; }
    // The client area's scale and place in the window.
    Fitter& fitter() const { return *fitter_; }
    // The running line.
    RunningLine* runningLine() const { return runningLine_; }
    // The help menu's items: how to play, keys, about the author, about the program.
    QAction* helpAction(int i) const { return helpActions_[static_cast<std::size_t>(i)]; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenus();
    void buildLadder(QWidget* area);
    void buildQuestionArea(QWidget* area);
    void buildLifelineFrame(QWidget* area);
    void buildBottom(QWidget* area);
    void buildReplyPanel(QWidget* panel);
    void buildAudiencePanel(QWidget* panel);
    // A click on `button` runs the model's `handler`, while the window takes input.
    template <class Button, class F>
    void onClick(Button* button, F handler);
    // The pointer over `widget` highlights it under this code.
    void hoverCode(QWidget* widget, core::Hover code);
    void startTimer(QTimer& timer, int ms, Qt::TimerType type, void (Form1::*tick)());
    // The window shown full screen, or back at its size.
    void toggleFullScreen();
    // The client area is shown at another scale: what was drawn at its size is drawn again.
    void rescaled(double scale);
    void makeButtonFrames(double scale);
    static bool isTabKey(const QKeyEvent* event);
    // The first menu opened, as by F10.
    void openMenu();
    // From the first Tab on, the controls take the keyboard focus.
    void takeKeyboardFocus();

    // While the model says the window is disabled (a modal window of the game is open), its
    // input is swallowed; unlike a disabled Qt window it keeps its look, and its dialogs stay
    // usable.
    void setInputOpen(bool open);
    bool blockedInput(QObject* watched, QEvent* event) const;

    core::Program& program_;
    core::Form1& model_;
    Windows& windows_;
    ControlBinder binder_;
    bool placed_ = false;
    bool shown_ = false;
    std::vector<QAction*> helpActions_;
    RunningLine* runningLine_ = nullptr;
    bool inputOpen_ = true;
    QList<QWidget*> focusables_;
    bool keyboardFocus_ = false;
    bool altAlone_ = false;  // Alt is down and no other key came since

    QTimer timer1_, timer5_;
    // The presentation clock's ticks towards its 150 ms and 333 ms jobs.
    int ticks7_ = 0, ticks2_ = 0, phase2_ = 0;
    QAction* newGame_ = nullptr;
    QAction* leaders_ = nullptr;
    QAction* statistics_ = nullptr;
    QAction* information_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* fullScreen_ = nullptr;
    Fitter* fitter_ = nullptr;
    QTextEdit* text1_ = nullptr;
    QLabel* label44_ = nullptr;
    QLabel* conversation_ = nullptr;
    QLabel* host_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* takeMoney_ = nullptr;
    std::array<QPushButton*, 4> answers_{};
    std::array<QLabel*, 4> letters_{};
    std::array<QLabel*, 3> lifelines_{};
    std::array<QLabel*, 4> panels_{};
    std::array<QWidget*, 2> panels4_{};
    std::array<QLabel*, 2> replyLines_{};
    std::array<QLabel*, 4> audienceLabels_{};
    std::array<QProgressBar*, 4> audienceBars_{};
    // Frames of the animated pictures, and the frame each shows now.
    ArtFrames hostFrames_;
    // Made once: a button shown a new icon each frame would scale its picture afresh.
    std::vector<QIcon> exitFrames_, moneyFrames_;
    int exitShown_ = -1, moneyShown_ = -1;
    QHash<QObject*, core::Hover> hoverCodes_;
};

}  // namespace ui
