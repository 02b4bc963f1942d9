#pragma once

#include <cstdint>
#include <vector>

#include "core/Color.h"

namespace core {

// What a window has drawn on its own surface, pixel by pixel: filled rectangles and single
// pixels persist until drawn over. Unpainted pixels show the window's background.
class Canvas {
  public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Fills the rectangle from (x1, y1) to (x2, y2), both corners included; parts outside
    // the canvas are left out.
    void fillRect(int x1, int y1, int x2, int y2, Color color);
    void setPixel(int x, int y, Color color);
    bool painted(int x, int y) const;
    Color at(int x, int y) const;  // kBlack where nothing was painted
    // Grows with every change, so that a view redraws only after one.
    std::uint64_t version() const { return version_; }

  private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;  // 0x01BBGGRR where painted, 0 where not
    std::uint64_t version_ = 0;
};

}  // namespace core
