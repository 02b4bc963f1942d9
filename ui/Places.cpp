#include "ui/Places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "core/Fitting.h"
#include "core/Program.h"
#include "ui/Widgets.h"

namespace ui {
namespace {

core::Rect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect toQRect(const core::Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// The screen a place lies on (the one holding its middle), else the window's own.
QScreen* screenOf(const QWidget* window, const QRect& place) {
    if (QScreen* s = QGuiApplication::screenAt(place.center()))
        return s;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The window's size when nobody sized it: its own, or the largest that fits the screen.
QSize defaultSize(const QWidget* window, QSize nativeSize, const QRect& area) {
    // The title bar and frame, once the window has them; a typical title bar before.
    const QSize frame = window->frameGeometry().size() - window->size();
    const int frameHeight = frame.height() > 0 ? frame.height() : 30;
    const double s = core::scaleToFit(nativeSize.width(), nativeSize.height(), toRect(area),
                                      std::max(0, frame.width()), frameHeight);
    return s < 1 ? QSize(core::scaled(nativeSize.width(), s), core::scaled(nativeSize.height(), s))
                 : nativeSize;
}

}  // namespace

Places::Places(core::Program& program) : program_(program) {
    const auto bytes =
        program_.services.folder.read(data::kWindowPlacesFileName, data::kMaxWindowPlacesBytes);
    if (bytes)
        places_ = data::decodeWindowPlaces(*bytes);
}

void Places::restore(QWidget* window, const QString& name, QSize nativeSize) {
    const auto kept = places_.find(name.toStdString());
    if (kept == places_.end()) {
        QScreen* screen = screenOf(window, window->geometry());
        if (!screen)
            return;
        const QSize size = defaultSize(window, nativeSize, screen->availableGeometry());
        if (size != window->size())
            window->resize(size);
        return;
    }
    const data::WindowPlace& p = kept->second;
    window->setProperty(kPlaceKept, true);
    const QRect wanted(p.left, p.top, p.width, p.height);
    QScreen* screen = screenOf(window, wanted);
    if (!screen)
        return;
    // The title bar stays on the screen too.
    QRect area = screen->availableGeometry();
    area.setTop(area.top() + std::max(0, window->geometry().top() - window->frameGeometry().top()));
    window->setGeometry(toQRect(core::keepOnScreen(toRect(wanted), toRect(area))));
    // Once the window has its frame, the frame is kept on the screen too.
    QTimer::singleShot(0, window, [window] {
        if (window->isFullScreen() || window->isMaximized() || !window->screen())
            return;
        const QRect g = window->geometry(), f = window->frameGeometry();
        const QMargins frame(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                             f.bottom() - g.bottom());
        const QRect inside = window->screen()->availableGeometry() - frame;
        const QRect kept = toQRect(core::keepOnScreen(toRect(g), toRect(inside)));
        if (kept != g)
            window->setGeometry(kept);
    });
    if (p.state == data::WindowState::FullScreen)
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    else if (p.state == data::WindowState::Maximised)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void Places::keep(const QWidget* window, const QString& name, QSize nativeSize) {
    data::WindowPlace p;
    p.state = window->isFullScreen()  ? data::WindowState::FullScreen
              : window->isMaximized() ? data::WindowState::Maximised
                                      : data::WindowState::Normal;
    const QRect g =
        p.state == data::WindowState::Normal ? window->geometry() : window->normalGeometry();
    p.left = g.left();
    p.top = g.top();
    p.width = g.width();
    p.height = g.height();
    const std::string key = name.toStdString();
    QScreen* screen = screenOf(window, g);
    const bool asItOpens = p.state == data::WindowState::Normal && screen &&
                           g.size() == defaultSize(window, nativeSize, screen->availableGeometry());
    const auto was = places_.find(key);
    if (asItOpens) {
        if (was == places_.end())
            return;
        places_.erase(was);
    } else {
        if (was != places_.end() && was->second == p)
            return;
        places_[key] = p;
    }
    save();
}

void Places::save() {
    program_.notices.saveEnded("размеры окон", data::kWindowPlacesFileName,
                               program_.services.folder.replace(data::kWindowPlacesFileName,
                                                                data::encodeWindowPlaces(places_)),
                               "Выбранные вами размеры окон не запомнятся.");
}

}  // namespace ui
