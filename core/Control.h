#pragma once

#include <string>

#include "core/Color.h"

namespace core {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Cursor { Arrow, Hourglass };

// Plain description of one named control as the rules set it. The view draws exactly this;
// a property that a control kind does not have is simply ignored by its view.
struct Control {
    std::string caption;
    // The whole text a control is typed into letter by letter (its caption grows towards
    // it), so that the view can lay it out once; empty for a control that is not typed.
    std::string layoutText;
    std::string tip;
    // What a screen reader announces for the control where its caption does not say it (a
    // picture, a clock, a row of the ladder); empty: the caption.
    std::string name;
    Color back = kLightGrey;
    Color fore = kBlack;
    bool visible = true;
    bool enabled = true;
    int left = 0;  // position in pixels inside the control's container, for controls that move
    int top = 0;
    int width = 0;  // size in pixels, for controls that size themselves (0: as laid out)
    int height = 0;
    int value = 0;  // progress and scroll bars; the checked state of option buttons and check boxes
    int minimum = 0;    // sliders
    int maximum = 100;  // progress and scroll bars, sliders
    Font font;
    bool operator==(const Control&) const = default;
};

// A control at a place and of a size, in pixels.
inline Control placed(int left, int top, int width, int height) {
    Control c;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

// A box typed into letter by letter: `shown` of `whole` so far, with its tip. A screen reader
// is given the whole question at once.
inline void showTyped(Control& box, const std::string& shown, const std::string& whole) {
    box.layoutText = whole;
    box.caption = shown;
    box.tip = "Вопрос: " + shown;
    box.name = "Вопрос: " + whole;
}

}  // namespace core
