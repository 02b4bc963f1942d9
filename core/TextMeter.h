#pragma once

#include <string_view>

#include "core/Control.h"

namespace core {

// How wide a text is drawn on the screen: the running line lays its labels out one behind
// the other by their widths.
class TextMeter {
  public:
    virtual ~TextMeter() = default;
    // Width in pixels of `text` in `font`.
    virtual int width(const Font& font, std::string_view text) const = 0;
    // Height in pixels of a line in `font`.
    virtual int height(const Font& font) const = 0;
};

// Every character `perChar` pixels wide, every line `line` high: for a program without a
// screen and for tests.
class FixedTextMeter final : public TextMeter {
  public:
    explicit FixedTextMeter(int perChar = 7, int line = 16) : perChar_(perChar), line_(line) {}
    int width(const Font& font, std::string_view text) const override;
    int height(const Font& /*font*/) const override { return line_; }

  private:
    int perChar_;
    int line_;
};

}  // namespace core
