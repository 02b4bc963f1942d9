#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include "ui/Scaler.h"

namespace ui {

// A label with a name, a place and an alignment.
QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A button that takes no keyboard focus until its window gives it some (the window's key
// handler gets every key that the button does not take).
QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry);

// Set on a window that opened at the place the player left it.
inline constexpr const char* kPlaceKept = "placeKept";

// Moves a window to the middle of the main window, or of the screen while the main window is
// not shown; a window that opened at the place the player left it stays there.
void centreOn(QWidget* window, const QWidget* main);

// A label that takes clicks, as the game's letters, marks and lifeline pictures do. A
// disabled one takes none. A screen reader meets it as a button it can press, unless its click
// only repeats another control or the window (a variant's letter, a text on the splash): then
// as the plain label it looks like.
class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    // Set before the window is shown.
    void setReadAsLabel(bool plain) { readAsLabel_ = plain; }
    bool readAsLabel() const { return readAsLabel_; }
  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Space presses it, once it takes the keyboard focus, as it presses a button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool readAsLabel_ = false;
};

// A clickable label with a name, a place and an alignment.
ClickableLabel* makeClickableLabel(QWidget* parent, const char* name, QRect geometry,
                                   Qt::Alignment align = Qt::AlignCenter);

// A button of a choice made by keyboard too (the qualifying round's items): the focused one
// wears a ring that shows on any of its colours, and Enter on it goes to the window's default
// button rather than pressing it again (Space still presses it).
class ChoiceButton : public QPushButton {
  public:
    explicit ChoiceButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button whose picture changes many times a second (the exit and take-the-money buttons):
// each look it takes (picture, size, state, colours) is drawn by the style once and kept, so
// that a new frame costs one copy of pixels.
class AnimatedButton : public QPushButton {
  public:
    // Drawn whole on its parent's colour, it repaints nothing beneath it.
    explicit AnimatedButton(QWidget* parent) : QPushButton(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QHash<QString, QPixmap> faces_;
};

// A filled shape: a rectangle, or a rounded rectangle when `radius` > 0; its fill is the
// palette's Window colour, with a thin black outline unless `outline` is false.
class ShapeWidget : public QWidget, public Scalable {
  public:
    static constexpr int kEllipse = -1;  // as `radius`: an ellipse
    explicit ShapeWidget(QWidget* parent, int radius = 0, bool outline = true)
        : QWidget(parent), radius_(radius), outline_(outline) {}
    void setScale(double scale) override {
        scale_ = scale;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int radius_;
    bool outline_;
    double scale_ = 1;
};

}  // namespace ui
