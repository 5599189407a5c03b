#pragma once
// Random streams kept in the game record, so a saved game repeats its draws.
#include "foundation/runtime/random.h"

#include <cstdint>

namespace orvane::data {

// The xorshift64 stream of a key, made on first use from variables 8-11 (each XOR the key).
// Taking it marks the streams changed, so take it again for each run of draws rather than
// keeping the reference across a save.
Xorshift::xorshift_t<64>& random_stream_for(std::int32_t key);
// A uniform double in [0, 1), advancing the stream.
double uniform01(Xorshift::xorshift_t<64>& stream);
// Four draws of the program-wide generator into variables 8-11; drops the dungeon record.
bool reset_game_data();
// A uniform integer between the bounds (either order) from the one-word generator.
std::int32_t uniform_int_draw(std::int32_t lo, std::int32_t hi);

} // namespace orvane::data
