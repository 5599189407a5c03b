#pragma once
// Lookups over the game data tables. A missing row answers null (or an empty list), never an
// error.
#include "data/tables/tables.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orvane::info {

const unitinf_t* find_unitinf(std::int32_t id);
// The first row at or after the id (some callers need the exact id: find_skillinf_by_key).
const skillinf_t* find_skillinf(std::int32_t id);
const skillinf_t* find_skillinf_by_key(std::int32_t id);
// Every row of one skill, in file order.
std::span<const skillinf_t> skill_rows(std::int32_t id);
const conditioninf_t* find_condition(std::int32_t id);
const growinf_t* find_grow(std::int32_t id);
const captureinf_t* find_capture_form(std::int32_t unit_kind);
const masterinf_t* find_master(std::int32_t unit_id);
std::span<const passiveinf_t> passive_rows(std::int32_t id);
// The first row when no row has the id; null only for an empty table.
const difficultyinf_t* find_difficulty(std::int32_t id);
const floorinf_t* find_floor(std::int32_t id);
// Ids 0x25000000-0x25FFFFFF are serials: the first row, in table order, with that serial.
const floorinf_t* find_floor_by_serial(std::int32_t id);
// The first row whose id is greater, or null at the end.
const floorinf_t* floor_upper_bound(std::int32_t id);

// The experience threshold of a level: 0 below level 1, INT_MAX past the table.
std::int32_t exp_for_level(std::int32_t level);
// A piecewise-linear curve at the level as a fraction (percent / 100), never below 0; 0 outside
// every segment.
double curve_percent(std::span<const curve_segment_t> curve, std::int32_t level);
// The offsets of the first depth entry whose limit is not below the value; `fallback` once a zero
// limit or the end of the entries comes first.
const std::int8_t* find_threshold(std::int32_t value, std::span<const depth_entry_t> entries,
                                  const std::int8_t* fallback);
// The same over a level-bonus table: the bonus of the first entry whose floor level is not below
// the value (a copy: the packed row's member has no alignment to point at).
std::int16_t find_threshold(std::int32_t value, std::span<const level_bonus_entry_t> entries, std::int16_t fallback);
// The unit's master entries whose [lo, hi) range holds the level, or, for rank entries, whose
// rank (hi) is at most `rank`; in row order.
std::vector<const master_entry_t*> master_entries_in_range(std::int32_t unit_id, std::int32_t level,
                                                           std::int32_t rank);
// The race's basic skill at the level: the first entry with a skill whose [lo, hi) holds it;
// 0 without a row or entry.
std::int32_t basic_skill_at_level(std::int32_t race_id, std::int32_t level);
// The skill that supersedes the id, 0 when none does.
std::int32_t superseding_skill(std::int32_t skill_id);

struct passive_pick_t {
    const passiveinf_t* row;
    std::int32_t value;
    bool flag;
};
// Appends the level-granted passive rows of the kind whose [param_lo, param_hi) holds the level.
void select_passive_rows(std::int32_t kind, std::int32_t level, bool flag, std::vector<passive_pick_t>& out);

// Unit kind -> the skill keys enabled for it.
using map_of_sets_t = std::unordered_map<std::int32_t, std::unordered_set<std::int32_t>>;
// Fills the map from the level-granted rows of kind 145 at the level (source id -> target id);
// does nothing unless more than one player is present.
void apply_level_passives(std::int32_t level, map_of_sets_t& map);
bool map_of_sets_contains(const map_of_sets_t& map, std::int32_t a, std::int32_t b);

// Item category 1..13 of an item row.
int item_category(const unitinf_t& row);
std::int32_t stack_init(const unitinf_t& row);
std::int32_t stack_limit(const unitinf_t& row);
// Bytes 68-71 as one word.
std::uint32_t static_flags(const unitinf_t& row);
// Whether a row with this target-class mask may act on a unit with these flag bytes.
bool flags_match(std::uint8_t mask, std::uint8_t unit_flags);
bool flags_match(std::uint8_t mask, std::uint8_t party_flags, std::uint8_t enemy_flags);

} // namespace orvane::info
