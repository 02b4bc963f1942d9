#pragma once

#include <cstdint>
#include <string>

#include "core/Page.h"

namespace core {

// Model of the splash window: the intro video over and over, the version and a line of
// credits; after ten turns of its clock, or at the first click or key, it hands over to the
// main window.
class Form10 : public Page {
  public:
    explicit Form10(Program& program);

    // ---- members ----
    std::uint8_t Col = 0;     // clock ticks handled
    std::uint8_t Povtor = 0;  // step of the three-step credit cycle
    std::string NadpisDemo;   // the credit shown

    // The video strip's name, for the player.
    static constexpr const char* kVideoStrip = "Form10.Picture1";

    // `Text` as a number, filled up on the left with `AddText` to `ColBuk` characters
    // ("628" with 4 and "0" gives "0628"); also left in `Text`.
    static std::string AddTextStr(std::string& Text, int ColBuk, const std::string& AddText);
    // "Версия 1.0000.0628" for the version 1.0.628.
    static std::string versionText(int major, int minor, int revision);

    // ---- handlers ----
    void Timer1_Tick();
    // The splash ends: the main window is shown and takes over.
    void ExitToGame();
};

}  // namespace core
