#pragma once

#include <QWidget>

namespace ui {

// A filled shape: a rectangle, or a rounded rectangle when `radius` > 0; its fill is the
// palette's Window colour.
class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent, int radius = 0) : QWidget(parent), radius_(radius) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int radius_;
};

}  // namespace ui
