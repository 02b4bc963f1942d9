#pragma once

#include <cstdint>
#include <string>

#include "core/Control.h"

namespace core {

class Program;

// Model of the leaderboard window: the fifty results in four columns, a scroll bar, the
// highlight row of a new entry and the button that resets the table.
class Form5 {
  public:
    explicit Form5(Program& program);

    const std::uint64_t serial;  // see Program::nextSerial
    std::string Caption = "Таблица лидеров";

  private:
    Program& program_;
};

}  // namespace core
