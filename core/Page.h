#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Control.h"

namespace core {

class Program;

// One control of a page, with its place and its look.
struct PageItem {
    enum class Kind {
        Label,    // a text; `wrap`, `centred`, `border`
        Button,   // a push button; `isDefault`: the one Enter presses
        Picture,  // a picture of the artwork (`art`), or its frame `control.value` of `frames`
        Video,    // a video strip: the intro video is drawn there
        Shape,    // a filled circle (a bullet) in the control's back colour
        Line,     // a thin line in the control's back colour
        Frame,    // a framed group with its caption as title, drawn under the items after it
    };
    std::string name;  // the game's name of the control: "Label9", "Command2"
    Kind kind = Kind::Label;
    Control control;  // caption, tip, colours, font, place (left, top) and size, visible
    std::string art;  // Picture: the picture's name ("about"; "bye" + frame for frames > 1)
    int frames = 1;
    bool wrap = false;
    bool centred = false;
    bool border = false;
    bool filled = false;  // Label: drawn on its own back colour, not on the window's
    bool isDefault = false;
    std::function<void()> click;  // a button's handler, or a click on a label or picture
};

// A timer of a page: its interval (which may change while it runs) and its job.
struct PageTimer {
    int interval = 0;  // ms
    bool enabled = false;
    std::function<void()> tick;
};

// Model of one of the game's simple windows: the help, about, splash and goodbye windows.
// It is a list of placed controls and timers that one generic view draws; each window fills
// the list in its constructor and keeps its own members and handlers.
class Page {
  public:
    // `name`: the window's name ("Form7"), which also names its video strip for the player.
    Page(Program& program, std::string name, std::string caption, Color back, int width,
         int height);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    virtual ~Page() = default;

    const std::uint64_t serial;  // see Program::nextSerial
    const std::string name;

    std::string Caption;
    Color BackColor;
    int Width, Height;         // client area, in pixels
    bool customCursor = true;  // the game's own mouse pointer
    bool closeBox = true;      // the frame has a close button
    std::vector<PageItem> items;
    std::vector<PageTimer> timers;
    // The close box; a window without one (closeBox false) ignores it.
    std::function<void()> closeClicked;
    // Any key pressed in the window, and a click anywhere on it (the splash ends on either);
    // none by default.
    std::function<void()> keyPressed;
    std::function<void()> windowClicked;

    // The item named `name`; it must exist.
    PageItem& item(const std::string& name);
    const PageItem& item(const std::string& name) const;
    PageItem& add(PageItem item);

  protected:
    Program& program_;
};

// A label of a page at a place.
PageItem pageLabel(std::string name, std::string text, int left, int top, int width, int height,
                   Color fore, Font font = {});

// A picture of a page, drawn from the artwork `art`.
PageItem pagePicture(std::string name, std::string art, int left, int top, int width, int height);

// A video strip of a page, cyan until the video draws on it.
PageItem pageVideo(std::string name, int left, int top, int width, int height);

// A push button of a page, 28 pixels high.
PageItem pageButton(std::string name, std::string caption, int left, int top, int width,
                    std::function<void()> click);

}  // namespace core
