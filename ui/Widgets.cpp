#include "ui/Widgets.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <QAccessibleWidget>
#include <QKeyEvent>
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

namespace {

// A clickable label as a screen reader meets it: a button named by its accessible name or its
// text, whose press is a click.
class PressableLabel : public QAccessibleWidget {
  public:
    explicit PressableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty())
            return label()->text();
        return said;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && label()->isEnabled())
            emit label()->clicked();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* pressableLabel(const QString& className, QObject* object) {
    if (className != QLatin1String(ClickableLabel::staticMetaObject.className()))
        return nullptr;
    auto* label = static_cast<ClickableLabel*>(object);
    // nullptr: Qt's own interface of a label.
    return label->readAsLabel() ? nullptr : new PressableLabel(label);
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(pressableLabel);
        return true;
    }();
    (void)installed;
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && isEnabled()) {
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void centreOn(QWidget* window, const QWidget* main) {
    // A window the player placed opens where they left it.
    if (window->property(kPlaceKept).toBool())
        return;
    if (main && main->isVisible()) {
        window->move(main->geometry().center() - window->rect().center());
    } else if (QScreen* screen = window->screen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

void ChoiceButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    // Black outside, white inside: one of the two stands out on every colour of the item.
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
}

void AnimatedButton::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Everything the style draws the face from.
    const QString key =
        QString::number(option.icon.cacheKey()) + ':' + QString::number(option.state, 16) + ':' +
        QString::number(option.rect.width()) + 'x' + QString::number(option.rect.height()) + ':' +
        QString::number(palette().cacheKey()) + ':' +
        QString::number(parentWidget()->palette().cacheKey()) + ':' + option.text + ':' +
        QString::number(devicePixelRatioF());
    auto face = faces_.find(key);
    if (face == faces_.end()) {
        // The looks of a few frames in a few states: the set stays small.
        if (faces_.size() > 64)
            faces_.clear();
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap(size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(parentWidget()->palette().color(QPalette::Window));
        QStylePainter painter(&pixmap, this);
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.end();
        face = faces_.insert(key, pixmap);
    }
    QPainter(this).drawPixmap(0, 0, *face);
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
        p.drawRoundedRect(r, radius_ * scale_, radius_ * scale_);
    } else if (outline_) {
        p.drawRect(r);
    } else {
        // Whole pixels: a line one pixel high would lose itself in the half-pixel inset.
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
}

}  // namespace ui
