#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/Control.h"

namespace core {

class Program;

// Model of the name-entry window that ends every main game: its entry form asks for the name
// of a result that enters the leaderboard, its no-record form only tells the winnings.
// While it is open the main window is disabled.
class Form4 {
  public:
    enum class Kind { Entry, NoRecord };

    // The window's load: the capitalisation choice from the main window, which it disables.
    explicit Form4(Program& program);

    const std::uint64_t serial;  // see Program::nextSerial

    // Layout that the rules change, in pixels: the client height and the tops of the credit
    // lines (the no-record form is shorter, its credits higher up).
    static constexpr int kEntryHeight = 262;
    static constexpr int kNoRecordHeight = 172;
    static constexpr int kEntryCreditsTop = 226;
    static constexpr int kNoRecordCreditsTop = 136;
    static constexpr int kCreditLineHeight = 15;
    // Longest name the box takes, in characters.
    static constexpr std::size_t kNameLimit = 40;

    // ---- controls ----
    Kind kind = Kind::Entry;
    std::string Caption = "Ввод имени";
    Color BackColor;
    int Height = kEntryHeight;
    Control Label1;          // the winnings message
    Control Label2;          // "you enter the table"
    Control Frame1;          // holds Text1 and Check1
    Control Text1;           // the name
    Control Check1;          // capital first letter (value 1 = ticked)
    Control Command1;        // "Ввести"
    Control Command2;        // "Хорошо", the no-record form's only button
    Control Label3, Label4;  // credits

    // "Твой выигрыш составляет <digits> рублей и это <Krutost>круто."
    static std::string winningsMessage(float dengi, const std::string& krutost);
    // The text with its first letter made capital (Windows-1251 letters only); texts of fewer
    // than two characters come back unchanged.
    static std::string ZaglBuk(std::string_view Text);
    // Number of spaces in the text.
    static int ColSpace(std::string_view Text);
    // " H:MM DD.MM.YY", as the leaderboard stores the moment of an entry.
    static std::string timeDateText(const LocalTime& t);

    // ---- forms ----
    // The entry form, asking for the name (the result enters the table at Module1::Mesto).
    void showEntry(float dengi, const std::string& krutost);
    // The no-record form: the message and "Хорошо" only, in a shorter window.
    void showNoRecord(float dengi, const std::string& krutost);

    // ---- handlers ----
    // The name box changed. It keeps only characters the leaderboard file can store, and at
    // most kNameLimit of them, so the name shown is the name stored.
    void Text1_Change(std::string_view text);
    void Check1_Click(bool ticked);
    // "Ввести": stores the entry at Module1::Mesto, shows it in the leaderboard window and
    // closes this window.
    void Command1_Click();
    // "Хорошо" of the no-record form: back to the main window's start state.
    void Command2_Click();

  private:
    Program& program_;
};

}  // namespace core
