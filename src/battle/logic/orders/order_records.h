#pragma once
// Small records the order builders keep beside the orders.
#include <cstdint>

namespace orvane::battle::logic {

// One flag byte: bit 0 always set, bits 1 and 2 the two flags.
struct three_flags_t {
    three_flags_t(bool first, bool second) : bits(std::uint8_t(1 | first << 1 | second << 2)) {}

    std::uint8_t bits;
};

} // namespace orvane::battle::logic
