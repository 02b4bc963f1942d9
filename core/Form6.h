#pragma once

#include <array>
#include <cstdint>

#include "core/Control.h"

namespace core {

class Program;

// Model of the qualifying window: the ordering task, its marks, its clock and the choice of
// the player's gender. Exists only while the window is loaded.
class Form6 {
  public:
    explicit Form6(Program& program);

    const std::uint64_t serial;  // see Program::nextSerial

    // ---- members ----
    bool Pravilno = false;
    Color BackCol = 0;
    int Ot1 = 0, Ot2 = 0, Ot3 = 0, Ot4 = 0;
    std::int16_t Chislo = 0;
    std::uint8_t Vrema = 0;

    // ---- controls ----
    bool Visible = false;
    Cursor MousePointer = Cursor::Arrow;
    Control Text1;                 // the task, typed in
    std::array<Control, 4> Item;   // Command2 to Command5: items A to D
    std::array<Control, 4> Mark;   // Label1 to Label4: marks of A to D
    Control Command1;              // "Хорошо"
    Control Command6;              // "Сброс"
    Control Label5;                // "Какой у тебя пол:"
    Control Option1, Option2;      // "Мужской", "Женский" (value 1 = selected)
    Control ProgressBar1, Label6;  // the round's clock

    // Item button of variant n (1 = A ... 4 = D): Command2 to Command5.
    Control& itemButton(int n) { return Item[n - 1]; }

    // ---- handlers ----
    // Window load: the task box takes the look of the main window's question box.
    void Form_Load();
    // The gender choice: endings of the host's phrases in the main window.
    void Option1_Click();
    void Option2_Click();

  private:
    // 1 male, 2 female: the option and the endings of the host's phrases.
    void setGender(int polMW);

    Program& program_;
};

inline constexpr Color kItemNeutral = 0x00C0E0FF;
inline constexpr Color kFormBlue = 0x00FF0000;

}  // namespace core
