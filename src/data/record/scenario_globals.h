#pragma once
// Process-wide values kept beside the game record: the texts a save takes from the scenario state,
// the developer's saving switch, and the names of the dungeon modes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::data {

// The location text the dungeon's save requests store with a save (code page 932).
std::string& save_location_text();

// The label of the current save point: at most 63 bytes and a terminating NUL.
inline constexpr std::size_t saved_label_capacity = 64;
using saved_label_t = std::array<char, saved_label_capacity>;
saved_label_t& saved_label_buffer();
// Stores the text, cut before the 64th byte and never inside a two-byte character.
void set_saved_label(std::string_view text);

// The developer override that allows saving where a floor forbids it; off at start.
std::int32_t& saving_switch();

// "Normal", "Kaerazu", "_rouge", "Kodoku" for modes 0-3; other modes as their number.
std::string dungeon_mode_name(std::int32_t mode);

} // namespace orvane::data
