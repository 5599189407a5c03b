#pragma once
// The controllers that remember, across turns and saves, how a unit has been moving and acting:
// the generic one of units that are neither player nor npc, the AI memory of an npc and the
// player's. Units hold them by shared pointer and hand them on to a unit that continues them (a
// transformation). Most fields belong to the rules that read and write them; this file fixes
// their form and their fresh values.
#include "battle/logic/commands/hostile_act.h"
#include "foundation/runtime/random.h"

#include <array>
#include <cstdint>
#include <map>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::battle::logic {

using cell_trail_t = std::deque<std::int32_t>; // cell indices (y * width + x), most recent first

inline constexpr std::size_t trail_length = 8;
inline constexpr std::size_t exit_memory_length = 5;
// No cell, in the unsigned cell fields.
inline constexpr std::uint32_t no_cell_index = 0xFFFFFFFF;
inline constexpr std::uint32_t fresh_trail_reset_at = 0xFFFF8000;
// What a saved random state that cannot be read starts from.
inline constexpr std::uint64_t lost_random_state = 0x0139408D00000000ull;

// The skill choice's record of its chance draws; the skill choice defines it.
struct draw_record_t;

class log_t {
public:
    log_t() = default;
    log_t(const log_t&) = delete;
    log_t& operator=(const log_t&) = delete;
    virtual ~log_t() = default;

    // At the start of each of the unit's turns.
    virtual void new_turn() { moved = false; }

    bool moved = false;
    // Set at the start of each turn; false only before the unit's first turn.
    bool step_flag = false;
    std::int32_t mark = 0; // kept while the unit has passive kind 28
    std::int32_t trail_reset_turn = -1;
    std::uint32_t trail_reset_at = fresh_trail_reset_at;
    cell_trail_t trail; // at most 8; -1 at the front marks a break
    // The random ranges' state: the unit's seed advanced 4 steps, made on first use.
    std::shared_ptr<Xorshift::xorshift_t<64>> area_random;
    std::int32_t tally = 0; // on a floor object: 1 on, -1 off, 0 not yet known
    std::int32_t aura_switch = 0; // above 0 the unit's aura shows, below 0 not, 0 the rules decide
    // While the unit is slowed: its slowed state on every second condition tick, 0 between.
    std::int32_t slow_phase = 0;
};

class pc_t : public log_t {
public:
    std::shared_ptr<std::uint32_t> sight_handle; // holds the sight radius it was made for
    bool alternate_turn = false;
    std::int32_t blind_mark = 0;
    std::set<std::int32_t> seen_ids;
    std::uint32_t left_room_cell = no_cell_index;
    const info::skillinf_t* command_row = nullptr;
    std::uint32_t command_id = 0;
    std::unique_ptr<std::set<std::int32_t>> one_shot_ids;
    // Kept alive with the player's actor once the unit leaves the floor.
    std::shared_ptr<void> attachment;
};

// The unit-table row a unit changes into under its kind-84 passives, and the state of the
// chance draws of that change.
struct morph_t {
    Xorshift::xorshift_t<64> state;
    std::int32_t unit_id = 0;
    bool operator==(const morph_t& other) const
    {
        return state.words == other.state.words && unit_id == other.unit_id;
    }
};

class ai_t : public log_t {
public:
    // Fresh: every state zero (a loaded controller starts so).
    ai_t() = default;
    // From a unit's seed: random_0..3 the seed advanced 0..3 steps.
    ai_t(const Xorshift::xorshift_t<64>& seed, std::int32_t capture_mark_1, std::int32_t capture_mark_2);

    // Also clears the turn holds and the hug start.
    void new_turn() override;

    cell_trail_t exit_memory; // at most 5
    std::uint32_t destination = no_cell_index;
    Xorshift::xorshift_t<64> random_0;
    Xorshift::xorshift_t<64> random_1;
    Xorshift::xorshift_t<64> random_2;
    Xorshift::xorshift_t<64> random_3;
    std::optional<Xorshift::xorshift_t<64>> spare_random;
    bool turn_hold_1 = false;
    bool turn_hold_2 = false;
    bool turn_hold_3 = false;
    bool turn_hold_4 = false;
    bool player_relocated = false;
    bool was_robbed = false;
    bool hug_begun = false;
    bool effect_hold = false;
    std::int32_t counter_a = 0;
    std::int32_t counter_b = 0;
    std::int32_t counter_c = 0;
    std::int32_t counter_d = 0;
    std::int32_t counter_e = 0;
    std::int32_t flee_turns = 0;
    std::int32_t points = 0;
    std::int32_t chain_depth = 0;
    std::optional<morph_t> morph;
    std::int32_t countdown = 0;
    std::uint32_t value_a = 0;
    std::int32_t combine_count = 0;
    std::uint32_t combine_turn = 0;
    std::int32_t capture_mark_1 = 0;
    std::int32_t capture_mark_2 = 0;
    std::uint32_t add_trap_count = 0;
    std::uint32_t summon_count = 0;
    std::uint32_t hidden_since = 0;
    bool hidden = false;
    cell_trail_t gate_queue;
    bool known_ids_on = false;
    std::set<std::int32_t> known_ids;
    std::uint32_t hit_skill_flags = 0;
    std::shared_ptr<draw_record_t> draw_record;
    // The passive candidate rules' gates (the second counts for a unit with party bits) and
    // their chance decisions, made once per passive id while the unit lives; not saved.
    std::array<std::uint8_t, 2> candidate_gates{};
    std::map<std::int32_t, bool> candidate_chances;
    hostile_act_t hostile_act; // the latest alarm the unit heard or answered; not saved
};

// The capture record's own stamp and its per-race table's stamp (the record made on first use):
// what a unit's capture marks are compared with.
std::pair<std::int32_t, std::int32_t> capture_stamps();

// Puts the cell at the front of the trail: once, after a break marker is dropped, the oldest
// beyond `maximum` falling off. The front cell again or -1 change nothing; an empty trail takes
// any cell, even -1.
void record_trail(cell_trail_t& trail, std::int32_t cell, std::size_t maximum);

} // namespace orvane::battle::logic
