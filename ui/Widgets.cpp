#include "Widgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace ui {

QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    return label;
}

ClickableLabel* makeClickableLabel(QWidget* parent, const char* name, QRect geometry,
                                   Qt::Alignment align) {
    auto* label = new ClickableLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    return label;
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void centreOn(QWidget* window, const QWidget* main) {
    if (main && main->isVisible()) {
        window->move(main->geometry().center() - window->rect().center());
    } else if (QScreen* screen = window->screen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(outline_ ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    p.setBrush(palette().color(QPalette::Window));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius_ == kEllipse) {
        p.setPen(Qt::NoPen);
        p.drawEllipse(r);
    } else if (radius_ > 0) {
        p.drawRoundedRect(r, radius_, radius_);
    } else {
        p.drawRect(r);
    }
}

}  // namespace ui
