#pragma once
// Levels and experience of the player and the valets.
#include "data/record/record_sections.h"

#include <cstdint>

namespace orvane::data {

struct level_result_t {
    std::int32_t code = 0; // 2 new best, 1 up, -1 down, 0 same
    std::int32_t old_level = 0;
    std::int32_t new_level = 0;
};

enum class level_mode_t { keep_experience = 0, zero_experience = 1 };

// A cap <= 0 resets to level 1 with no experience; otherwise the level becomes min(level, cap)
// (at least 1), the experience is clamped into the new level's band (zeroed first in
// zero_experience mode) and the best level raised.
level_result_t set_level(level_record_t& record, std::int32_t level, std::int32_t cap,
                         level_mode_t mode = level_mode_t::keep_experience);
// The experience into its level's band [E(level), max(E(level), E(level + 1) - 1)], and the best
// level at least the level.
void settle_experience(level_record_t& record);
// Stores max(experience, 0) and takes the level the level table gives it, under the cap.
level_result_t set_experience(level_record_t& record, std::int32_t experience, std::int32_t cap);
// The level an amount of experience reaches: rows whose threshold it meets, less one, at least 1.
std::int32_t level_for_experience(std::int32_t experience);
// Kind 0: btConfig 6 (100); kind 2: 32767; others: btConfig 8 (100).
std::int32_t max_level(std::int32_t kind);

// The player's level record.
const level_record_t& player_level_record();
level_record_t& change_player_level_record();

} // namespace orvane::data
