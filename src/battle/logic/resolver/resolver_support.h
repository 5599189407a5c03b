#pragma once
// Small computations the resolver's target choice and bookkeeping share.
#include "battle/act/playback/reaction_records.h"
#include "battle/logic/ranges/target_entry.h"
#include "battle/logic/resolver/resolution.h"
#include "foundation/runtime/random.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace orvane::battle::logic {

// The Chebyshev distance of two cells.
std::int32_t cell_distance(stratum::cell_pos a, stratum::cell_pos b);
// The first unit whose box shares a cell with the box; null entries never match.
unit::unit_t* first_unit_overlapping(std::span<const std::shared_ptr<unit::unit_t>> units, const stratum::cell_box& box);

// The first entry with the most units; null for no entries.
const target_entry_t* entry_with_most_units(std::span<const target_entry_t> entries);
// A valid unit is one whose row does not mark it as no valid target (byte 70 bit 1).
bool is_valid_target_unit(const unit::unit_t* unit);
const target_entry_t* first_entry_without_valid_unit(std::span<const target_entry_t> entries);
const target_entry_t* first_entry_with_valid_unit(std::span<const target_entry_t> entries);
// Keeps the order of the entries that stay.
void drop_entries_without_valid_unit(std::vector<target_entry_t>& entries);

// The first action whose row may not be skipped (bit 2 of its byte 32 clear); null for none.
action_t* first_unskippable_action(const action_list_t& actions);
// The last of the order's subjects for the unit; null for none.
act::subject_t* last_subject_for_unit(act::action_t& order, const unit::unit_t& unit);
// A snapshot of each unit, appended.
void snapshot_units(std::span<const std::shared_ptr<unit::unit_t>> units, unit_states_t& states);

// Shuffles the candidates with the one-word generator the caller hands over (31-bit outputs,
// an index drawn by rejection); fewer than two candidates draw nothing.
template <class T>
void shuffle_follow_up_candidates(std::vector<T>& candidates, Xorshift::xorshift_t<32>& generator)
{
    shuffle_forward(generator, std::span<T>(candidates));
}

// The one-shot memory test of a computer-controlled unit: true in mode 0 and for other units;
// else whether the id was used (mode > 0) or not (mode < 0), noting that the memory was read.
bool ai_used_check(unit::unit_t& unit, std::int32_t id, std::int32_t mode);

// The record of a thrown object from `flight`, which holds every field but the landing; the
// message stays empty. `make_throw_record` lands on the landing cell (mode 0),
// `make_throw_record_at` on the flight cell with the landing mode given.
std::unique_ptr<act::throw_t> make_throw_record(act::throw_t flight, stratum::cell_pos landing);
std::unique_ptr<act::throw_t> make_throw_record_at(act::throw_t flight, std::int32_t landing_mode);

} // namespace orvane::battle::logic
