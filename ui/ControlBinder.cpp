#include "ui/ControlBinder.h"

#include <QAbstractSlider>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>

#include "ui/Scaler.h"
#include "ui/Style.h"
#include "ui/TextFit.h"

namespace ui {

void ControlBinder::bind(QWidget* widget, const core::Control& control, ControlKind kind,
                         bool movable, QPoint shift) {
    entries_.push_back(Entry{widget, &control, kind, movable, shift, control});
    if (kind == ControlKind::Label || kind == ControlKind::Picture)
        widget->setAutoFillBackground(true);
    apply(entries_.back());
}

void ControlBinder::reapply() {
    for (Entry& e : entries_)
        e.first = true;
    sync();
}

void ControlBinder::sync() {
    for (Entry& e : entries_) {
        if (e.first || !(e.shown == *e.control))
            apply(e);
    }
}

bool ControlBinder::leaves(const QWidget* widget) const {
    for (const Entry& e : entries_) {
        if (e.widget == widget)
            return !e.control->visible || !e.control->enabled;
    }
    return false;
}

void ControlBinder::apply(Entry& e) const {
    const core::Control& now = *e.control;
    core::Control& was = e.shown;
    QWidget* w = e.widget;
    const bool all = e.first;
    e.first = false;

    const bool showsText = e.kind != ControlKind::Picture && e.kind != ControlKind::Image &&
                           e.kind != ControlKind::ProgressBar && e.kind != ControlKind::ScrollBar;
    const bool textChanged = all || now.caption != was.caption ||
                             now.layoutText != was.layoutText || !(now.font == was.font);
    // A picture button says its caption only to a screen reader. A name the view gave the
    // widget itself stays until the model names the control.
    const std::string& name =
        now.name.empty() && e.kind == ControlKind::PictureButton ? now.caption : now.name;
    const std::string& nameWas =
        was.name.empty() && e.kind == ControlKind::PictureButton ? was.caption : was.name;
    if ((all && !name.empty()) || (!all && name != nameWas))
        w->setAccessibleName(QString::fromStdString(name));
    if (e.kind != ControlKind::PictureButton && showsText && textChanged) {
        // Shrunk or wrapped where the installed font is too wide for the control.
        const QFont font = toQFont(now.font);
        setFittedText(w, QString::fromStdString(now.caption), scaler_ ? scaler_->font(font) : font,
                      QString::fromStdString(now.layoutText));
    }
    if (all || now.tip != was.tip)
        w->setToolTip(QString::fromStdString(now.tip));
    if (all || now.back != was.back || now.fore != was.fore) {
        QPalette p = w->palette();
        const QColor back = toQColor(now.back);
        const QColor fore = toQColor(now.fore);
        // Text keeps the style's greyed colour while disabled, so a disabled control looks it.
        auto text = [&p, &fore](QPalette::ColorRole role) {
            p.setColor(QPalette::Active, role, fore);
            p.setColor(QPalette::Inactive, role, fore);
        };
        switch (e.kind) {
            case ControlKind::Label:
            case ControlKind::Picture:
                p.setColor(QPalette::Window, back);
                text(QPalette::WindowText);
                break;
            case ControlKind::TransparentLabel:
            case ControlKind::RadioButton:
            case ControlKind::CheckBox:
            case ControlKind::Frame:
                text(QPalette::WindowText);
                break;
            case ControlKind::Button:
            case ControlKind::PictureButton:
                p.setColor(QPalette::Button, back);
                text(QPalette::ButtonText);
                break;
            case ControlKind::TextBox:
            case ControlKind::LineEdit:
                p.setColor(QPalette::Base, back);
                text(QPalette::Text);
                break;
            case ControlKind::ProgressBar:
            case ControlKind::ScrollBar:
            case ControlKind::Image:
                break;
        }
        w->setPalette(p);
    }
    if (all || now.value != was.value || now.minimum != was.minimum || now.maximum != was.maximum) {
        if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            // A progress bar repaints itself at once when its value moves far enough, apart from
            // the window's own repaint of the event: it is held back, and updates turned on
            // again schedule it with the rest.
            const bool painting = bar->updatesEnabled();
            bar->setUpdatesEnabled(false);
            if (bar->maximum() != now.maximum)
                bar->setMaximum(now.maximum);
            bar->setValue(now.value);
            bar->setUpdatesEnabled(painting);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            // The model moved it: no change event goes back to the model.
            const QSignalBlocker quiet(slider);
            slider->setRange(now.minimum, now.maximum);
            slider->setValue(now.value);
        } else if (auto* check = qobject_cast<QAbstractButton*>(w); check && check->isCheckable()) {
            check->setChecked(now.value != 0);
        }
    }
    if (e.movable && (all || now.left != was.left || now.top != was.top)) {
        const QPoint at(now.left + e.shift.x(), now.top + e.shift.y());
        if (scaler_)
            scaler_->move(w, at);
        else
            w->move(at);
    }
    // A control that sizes itself (the running line's parts) takes the model's size.
    if (e.movable && now.width > 0 && (all || now.width != was.width || now.height != was.height)) {
        if (scaler_)
            scaler_->resize(w, QSize(now.width, now.height));
        else
            w->resize(now.width, now.height);
    }
    if (all || now.enabled != was.enabled)
        w->setEnabled(now.enabled);
    if (all || now.visible != was.visible)
        w->setVisible(now.visible);
    was = now;
}

}  // namespace ui
