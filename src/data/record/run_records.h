#pragma once
// The records of the running game: the party, the dungeon run, captures and map events, the
// latest battle result and the shortcuts.
#include "data/record/record_sections.h"

#include <cstdint>
#include <vector>

namespace orvane::data {

// Reading keeps the stored bytes; the change accessors set the changed mark.
const party_record_t& party_record();
party_record_t& change_party_record();
// SP within [0, variable 14]; satiety within [0, its maximum].
std::int32_t party_sp();
std::int32_t party_sp_max();
std::int32_t party_satiety();
std::int32_t party_satiety_max();
void set_sp(std::int32_t value);
void set_satiety(std::int32_t value);
// Within [0, the DP cap].
void set_float_gauge(float value);
// A member's HP: 0.0 for id 0, DBL_MAX (full) for a member without an entry.
double party_member_state(std::int32_t id);
void set_party_member_state(std::int32_t id, double hp);

// The dungeon run's record; a fresh one seeds its streams from variables 8-11.
const dungeon_record_t& dungeon_record();
dungeon_record_t& change_dungeon_record();
// Records a reward item unless its kind is already marked; true when it recorded it.
bool add_reward_item(std::int32_t item_id);

const capture_record_t& capture_record();
capture_record_t& change_capture_record();

const latest_result_t& unpack_latest_result();
latest_result_t& change_latest_result();
void reset_battle_result();
// The stored form of the latest result (encoded first when stale), and its restore: the bytes
// are taken as current and decoded on next use.
std::vector<std::uint8_t> encoded_battle_result();
void restore_battle_result(std::vector<std::uint8_t> bytes);

const shortcuts_t& unpack_shortcuts();
struct shortcut_context_t {
    std::int32_t kind = 0; // 0: both rows
    std::int32_t row = 0;  // 0: member 10, 1: member 20
    std::int32_t index = 0;
};
// False for an index outside 0-9 or a row outside 0-1.
bool set_shortcut(const shortcut_context_t& context, const shortcut_t& entry);
// The first entry holding the item, or -1.
std::int32_t find_shortcut_item(std::uint32_t id);

} // namespace orvane::data
