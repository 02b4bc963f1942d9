#include "AnswerClock.h"

#include <string>

#include "core/NumberText.h"

namespace core {

Color clockColor(int counted) {
    const int w = counted;
    if (w >= 1 && w <= 30)
        return rgb(static_cast<int>(roundHalfEven(w * 255.0 / 30)), 255, 0);
    if (w == 31)
        return kYellow;
    if (w >= 32)
        return rgb(255, static_cast<int>(roundHalfEven(255 - (w - 32) * 255.0 / 32)), 0);
    return kGreen;
}

void showClockTips(int spent, Control& bar, Control& label) {
    bar.tip = "Прошло " + std::to_string(spent) + " секунд";
    label.tip = "Осталось " + std::to_string(kClockSeconds - spent) + " секунд";
}

void countSecond(std::uint8_t& spent, Control& bar, Control& label) {
    bar.value = spent;
    label.caption = std::to_string(kClockSeconds - spent);
    ++spent;
    label.back = clockColor(spent);
}

}  // namespace core
