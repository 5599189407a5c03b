#pragma once
#include "foundation/runtime/random.h"

namespace orvane::test {

// A 64-bit state from the value, advanced by the steps.
inline Xorshift::xorshift_t<64> advanced_state(std::uint64_t value, std::uint64_t steps)
{
    Xorshift::xorshift_t<64> state(value);
    state.discard(steps);
    return state;
}

} // namespace orvane::test
