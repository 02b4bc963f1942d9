#include "ui/RunningLine.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/Style.h"

namespace ui {

RunningLine::RunningLine(QWidget* parent, const core::Control& frame, const core::Control& strip,
                         std::array<const core::Control*, 3> parts)
    : QFrame(parent), frame_(frame), strip_(strip), parts_(parts) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    sync();
}

void RunningLine::redraw() {
    const int width = std::max(qRound(strip_.width * scale_), 1);
    const int height = contentsRect().height();
    const qreal ratio = devicePixelRatioF();
    picture_ = QPixmap(QSize(width, height) * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(toQColor(frame_.back));
    QPainter p(&picture_);
    // The parts are laid out in the line's own units.
    p.scale(scale_, scale_);
    const int unscaledHeight = qRound(height / scale_);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const core::Control& part = *parts_[i];
        p.setFont(toQFont(part.font));
        p.setPen(toQColor(part.fore));
        p.drawText(QRect(part.left, 0, std::max(part.width, 1), unscaledHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(part.caption));
        drawnParts_[i] = part;
    }
    drawnFrame_ = frame_;
}

void RunningLine::sync() {
    bool changed = first_ || !(drawnFrame_ == frame_);
    for (std::size_t i = 0; i < parts_.size(); ++i)
        changed = changed || !(drawnParts_[i] == *parts_[i]);
    const int left = qRound(strip_.left * scale_);
    if (changed) {
        redraw();
        first_ = false;
        shownLeft_ = left;
        update();
        return;
    }
    const int dx = left - shownLeft_;
    if (dx == 0)
        return;
    shownLeft_ = left;
    const QRect inside = contentsRect();
    if (std::abs(dx) < inside.width()) {
        scroll(dx, 0, inside);  // the pixels move; only the column that comes in is drawn
    } else {
        update(inside);
    }
}

void RunningLine::setScale(double scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    first_ = true;
    sync();
}

void RunningLine::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect inside = contentsRect();
    p.fillRect(event->rect() & inside, toQColor(frame_.back));
    p.setClipRect(event->rect() & inside);
    p.drawPixmap(inside.left() + shownLeft_, inside.top(), picture_);
    p.setClipping(false);
    // A moving strip repaints a column inside; the sunken edge only when it is in the way.
    if (!inside.contains(event->rect()))
        drawFrame(&p);
}

}  // namespace ui
