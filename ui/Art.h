#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// A picture of assets/art (compiled in as resources), rendered at `size` logical pixels for the
// screen's pixel ratio; an empty pixmap when the picture is missing.
QPixmap artPixmap(const QString& name, QSize size);

}  // namespace ui
