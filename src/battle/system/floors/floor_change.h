#pragma once
// Which floor comes next. The current floor lives in the game variables (data::var_floor_word:
// number, type, flags; data::var_floor_id; data::var_floor_level); a new system loads it from
// there.
#include <cstddef>
#include <cstdint>

namespace orvane::info {
struct floorinf_t;
}

namespace orvane::battle {

inline constexpr std::size_t monster_request_variable = 22;
inline constexpr std::size_t jump_request_variable = 33; // floor id + 1, 0 none
inline constexpr std::size_t weather_seen_variable = 36; // bit 1 rain, bit 2 snow

// Byte 2 of the floor word.
enum floor_type_t : std::uint32_t {
    normal_floor = 0,
    monster_floor = 1,
    rest_floor = 2,
    boss_floor = 3,
    event_floor = 4,
    rescue_floor = 5,
};
// Byte 3 of the floor word.
inline constexpr std::uint32_t pre_boss_flag = 0x02;
inline constexpr std::uint32_t no_rest_flag = 0x04;
inline constexpr std::uint32_t fixed_layout_flag = 0x20;

inline std::uint32_t floor_type_of(std::uint32_t word) { return word >> 16 & 0xFF; }
inline std::uint32_t floor_flags_of(std::uint32_t word) { return word >> 24; }
inline std::uint32_t with_floor_type(std::uint32_t word, std::uint32_t type)
{
    return (word & 0xFF00FFFF) | (type & 0xFF) << 16;
}

// Records the floor of the row as the current one: a boss floor without the no-rest flag is
// preceded by a rest floor, except in a maze-like run. Always true.
bool set_current_floor(const info::floorinf_t& row);
// Decides the next floor after the current one and records it: the boss floor after its rest
// floor, a monster floor or the event floor in place of the current one when asked, else the
// next row of the table (or of the jump request). False when no floor is current or no row
// follows.
bool next_floor(bool skip_boss, bool extra_floor, bool to_event);

} // namespace orvane::battle
