// The main window's animations: the exit and take-the-money buttons' frames, the host's
// picture, and the question typed into its box letter by letter.

#include "core/Program.h"
#include "data/Utf8.h"

namespace core {

void Form1::buttonFramesStep() {
    // The exit button's 5 frames and the take-the-money button's 11, back and forth.
    auto step = [](std::int16_t& frame, std::int16_t& direction, int frames, Control& button) {
        frame = static_cast<std::int16_t>(frame + direction);
        button.value = frame;
        if (frame >= frames - 1)
            direction = -1;
        if (frame <= 0)
            direction = 1;
    };
    step(AnimationKadr, AnKa, 5, Command5);
    step(AnimationKadr2, AnKa2, 11, Command6);
}

void Form1::hostPictureStep() {
    // Two frames: 1, 0, 1, 0 ...
    ++AnimationKadr3;
    Image8.value = AnimationKadr3;
    if (program_.form9)
        program_.form9->Image4.value = Image8.value;
    if (AnimationKadr3 >= 1)
        AnimationKadr3 = -1;
}

void Form1::typingStep() {
    ++ColBuk;
    const std::string shown = data::utf8Prefix(Vopros, static_cast<std::size_t>(ColBuk));
    const bool whole = shown.size() == Vopros.size();
    bool typed = false;
    if (Otbor && program_.form6) {
        program_.form6->showTask(shown, Vopros);
        typed = true;
    }
    if (VoprNab) {
        showTyped(Text1, shown, Vopros);
        typed = true;
    }
    if (typed && whole)
        Timer5Play = false;
}

}  // namespace core
