#pragma once

#include <cstdint>

#include "core/Clock.h"

namespace core {

// The random source: r uniform in [0, 1).
class Random {
  public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Mixes the clock into the state. Part of the old state is kept, so two reseeds within
    // one tick of the clock still lead to different draws.
    virtual void reseed() = 0;
};

// A choice among k (k >= 1) from r in [0, 1): the whole part of r * k, plus 1; always 1 to k.
int chooseAmong(double r, int k);

// splitmix64 over a 64-bit state; good enough for a game and cheap to reseed.
class SystemRandom final : public Random {
  public:
    explicit SystemRandom(const Clock& clock);
    double next() override;
    void reseed() override;

  private:
    std::uint64_t step();

    const Clock& clock_;
    std::uint64_t state_;
};

}  // namespace core
