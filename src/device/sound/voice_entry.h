#pragma once
// One voice request as voice commands carry it: whose voice (the unit kind), and which line.
#include <cstdint>

namespace orvane::sound {

struct voice_t {
    std::int32_t kind = 0;
    std::int32_t variant = 0; // always 0 from the battle's requests
    std::int32_t voice = 0;

    bool operator==(const voice_t&) const = default;
};

} // namespace orvane::sound
