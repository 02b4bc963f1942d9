#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// Building blocks for the game's sound effects. Every signal is mono at kSampleRate, as plain
// doubles; amplitudes may exceed 1 while a sound is being put together, `finished` brings the
// result back to a fixed peak at the very end.
namespace wavsynth {

inline constexpr int kSampleRate = 22050;

using Signal = std::vector<double>;

// A value over time (seconds from the start of the signal it shapes): a pitch, a cutoff, a gain.
using Curve = std::function<double(double)>;

enum class Wave { Sine, Square, Saw, Triangle };

// Small fixed-seed generator: the same seed gives the same sounds on every machine, which
// std::uniform_real_distribution does not promise.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
    std::uint32_t next();
    double uniform(double lo, double hi);

  private:
    std::uint32_t state_;
};

std::size_t sampleCount(double seconds);
double durationOf(const Signal& s);

// Frequency of a note name such as "A4", "C#5" or "Bb3" (equal temperament, A4 = 440 Hz).
double pitch(std::string_view name);

Curve steady(double value);
// Exponential glide: equal steps in pitch per unit time, which is how a fall sounds even.
Curve glide(double from, double to, double seconds);
// Alternates between two values, `rate` switches per second.
Curve trill(double a, double b, double rate);

Signal silence(double seconds);
Signal tone(Wave wave, double seconds, const Curve& hz);
Signal noise(double seconds, std::uint32_t seed);

struct Adsr {
    double attack;
    double decay;
    double sustain;
    double release;
};

// Attack from the start, release over the last `release` seconds of the signal.
Signal shaped(Signal s, const Adsr& env);
// Exponential decay, halving every `halfLife` seconds: plucks, bells, hits.
Signal decaying(Signal s, double halfLife);
Signal modulated(Signal s, const Curve& gain);
Signal scaled(Signal s, double gain);

// Resonant filters; `damping` near 0 rings, near 1.4 is flat.
Signal lowPass(Signal s, const Curve& cutoffHz, double damping = 1.0);
Signal bandPass(Signal s, const Curve& centreHz, double damping = 0.7);

// Feed-forward repeats, each `feedback` times quieter; the signal grows by the tail.
Signal echo(Signal s, double delay, double feedback, int repeats);
// A handful of feedback combs at unrelated delays, dying away to -60 dB over `tail` seconds.
Signal reverb(Signal s, double tail, double wet);

// Adds src into dst starting at `at` seconds, growing dst as needed.
void mixInto(Signal& dst, const Signal& src, double at, double gain = 1.0);

struct Note {
    std::string_view pitch;
    double at;
    double length;
    double gain = 1.0;
};
using Voice = std::function<Signal(double hz, double seconds)>;
Signal play(const Voice& voice, std::span<const Note> notes);

// Raised-cosine fades of `fade` seconds at both ends, then the peak scaled to `peak`.
Signal finished(Signal s, double fade, double peak);
double peakOf(const Signal& s);

}  // namespace wavsynth
