#pragma once
// An enemy's persistent state: level, HP, stored passives, carried items and stored amount. It
// travels in a save as one encoded byte string, decoded when the enemy is first asked for it and
// encoded again only after a change.
#include "data/items/item_slot.h"
#include "data/record/level_record.h"
#include "data/rules/passives.h"

#include <cfloat>
#include <cstdint>
#include <deque>
#include <vector>

namespace orvane::battle::unit {

struct unit_state_t {
    data::level_record_t levels;
    std::int32_t level_mark = 1; // moves with every level change by the same difference
    double hp = DBL_MAX;          // DBL_MAX: full
    data::stored_passive_map_t passives;
    std::deque<data::item_t> carried; // newest first
    std::int32_t stored_amount = 0;
    bool stored_set = false;
    std::int32_t transformed_race = 0; // 0 while the race is the base race
};

// The default record: level 1 with its experience band, full HP.
unit_state_t default_unit_state();

// Reads the saved array into the record; a missing or unreadable element keeps what the record
// holds. Legacy forms: a single carried item id, and no level mark.
void decode_unit_state(unit_state_t& state, const ovd::value_t& saved);
std::vector<std::uint8_t> encode_unit_state(const unit_state_t& state);

class state_holder_t {
public:
    // The record, decoded from the saved bytes on first use.
    unit_state_t& get();
    // For a change: the bytes must be encoded again.
    unit_state_t& change()
    {
        unit_state_t& state = get();
        bytes_valid = false;
        return state;
    }
    // The saved bytes, encoded again when the record changed.
    const std::vector<std::uint8_t>& saved_bytes();

    unit_state_t record;
    bool built = false;
    std::vector<std::uint8_t> bytes;
    bool bytes_valid = false;
};

} // namespace orvane::battle::unit
