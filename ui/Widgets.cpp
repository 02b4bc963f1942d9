#include "Widgets.h"

#include <QPainter>

namespace ui {

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(palette().color(QPalette::Window));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius_ > 0) {
        p.drawRoundedRect(r, radius_, radius_);
    } else {
        p.drawRect(r);
    }
}

}  // namespace ui
