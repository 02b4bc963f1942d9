#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace ui {

// The game's layout was drawn for fonts that Debian does not have; the fonts that stand in
// for them are wider. A text that does not fit its control at the control's font is shown
// at the largest smaller size at which it does, never below this; it wraps where the
// control wraps (a button's text is broken into lines for it).
inline constexpr double kSmallestPointSize = 7.0;

// Where a widget draws its text.
struct TextArea {
    QSize size;
    bool wrap = false;      // the text is broken into lines at word boundaries
    bool document = false;  // laid out as a text box lays out its document
};

// The text area of a widget that shows a text (label, button, check box, option button,
// frame, line box, text box); nullopt for any other, and for a widget that draws its text
// itself and says so by the property kDrawsOwnText.
inline constexpr const char* kDrawsOwnText = "drawsOwnText";
std::optional<TextArea> textAreaOf(const QWidget* widget);

// The text a widget shows now.
QString shownText(const QWidget* widget);

// True when `text` set in `font` fits the area whole: every line as wide as the area at most,
// all lines together as high as it at most.
bool textFits(const QString& text, const QFont& font, const TextArea& area);

// Shows `text` in `widget` in `font`, or smaller where it must be to fit (see above). The
// text meant is kept in the widget's property "fullText".
// `layoutText` is the longest text the widget is about to show (a question being typed
// letter by letter): the size is chosen for it, so the letters do not shrink as they come.
// A text that fits at no size is cut with "…" as a last resort.
void setFittedText(QWidget* widget, const QString& text, const QFont& font,
                   const QString& layoutText = {});

// The size setFittedText chooses: the font itself when the text fits, else the largest
// size down to kSmallestPointSize at which it does (the smallest when none does), and
// the text as it is drawn (a button's text with its line breaks).
struct FittedText {
    QFont font;
    QString text;
    bool fits = true;
};
FittedText fitText(const QString& text, const QFont& font, const TextArea& area,
                   bool breakLines = false);

}  // namespace ui
