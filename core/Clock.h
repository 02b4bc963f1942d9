#pragma once

#include <cstdint>

namespace core {

struct LocalTime {
    int year = 2000;  // four digits
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The system clock and calendar.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
    // A steady, fine-grained count (nanoseconds) for reseeding the random source.
    virtual std::int64_t ticks() const = 0;
};

class SystemClock final : public Clock {
  public:
    LocalTime now() const override;
    std::int64_t ticks() const override;
};

}  // namespace core
