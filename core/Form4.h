#pragma once

#include <cstdint>
#include <string>

#include "core/Control.h"

namespace core {

class Program;

// Model of the name-entry window that ends every main game: its entry form asks for the name
// of a result that enters the leaderboard, its no-record form only tells the winnings.
class Form4 {
  public:
    enum class Kind { Entry, NoRecord };

    explicit Form4(Program& program);

    const std::uint64_t serial;  // see Program::nextSerial

    Kind kind = Kind::Entry;
    std::string Caption = "Ввод имени";
    Control Label1;  // the winnings message

    // "Твой выигрыш составляет <digits> рублей и это <Krutost>круто."
    static std::string winningsMessage(float dengi, const std::string& krutost);

  private:
    Program& program_;
};

}  // namespace core
