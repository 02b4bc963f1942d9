#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

// Cuts a fuzzer's input into the pieces a target needs: small numbers first, the bytes of
// files after them. Reading past the end gives zeros and empty pieces, so every input is
// usable and a short one simply means "no more".
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t u8() {
        if (rest_.empty())
            return 0;
        const auto v = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return v;
    }
    std::uint16_t u16() {
        const std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    // The next n bytes (fewer at the end).
    std::string_view bytes(std::size_t n) {
        const std::string_view part = rest_.substr(0, n);
        rest_.remove_prefix(part.size());
        return part;
    }
    // A piece whose length comes first, in two bytes.
    std::string_view piece() { return bytes(u16()); }
    std::string_view rest() { return bytes(rest_.size()); }

  private:
    std::string_view rest_;
};

}  // namespace fuzzing
