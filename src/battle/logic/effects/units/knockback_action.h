#pragma once
// The knock-back (kind 21): once every target of a skill use was visited, each hit target flies
// back cell by cell. A unit in its way is pushed and takes over the rest of the flight, so that
// units pile up; a unit that meets a wall or a unit that will not move crashes and loses a share
// of its maximum hit points. Moves are written into the units at once; the order gets the new
// boxes and facings, one pile-up record per pushed unit and one crash record per crash.
#include "battle/logic/actions/action.h"
#include "battle/presentation/presentation_records.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle::act {
class pileup_t;
class pre_unit_t;
struct crash_t;
} // namespace orvane::battle::act

namespace orvane::battle::logic {

// The units that fell during one knock-back, by id; shared by every target of the use.
using dead_set_t = std::map<std::int32_t, std::shared_ptr<unit::unit_t>>;

// What one flight leaves behind, by unit id.
struct flight_t {
    std::map<std::int32_t, std::shared_ptr<unit::unit_t>> involved; // moved, or still flying when it stopped
    std::map<std::int32_t, stratum::cell_box> starts;               // the box at a unit's first move
    // The unit that stopped a unit, or null for a wall.
    std::map<std::int32_t, std::shared_ptr<unit::unit_t>> crashes;
};

// -1 inert, 1 pinned or unmovable (passive kind 136), else 0.
std::int32_t knockback_resistance(const unit::unit_t& unit);

// While it lives, the fallen units stand again at 1 HP, back in the unit map when they had left
// it, so that a flight pushes their bodies; afterwards they get their HP back and leave again.
class revive_guard_t {
public:
    revive_guard_t(system_t& system, const dead_set_t& dead);
    revive_guard_t(const revive_guard_t&) = delete;
    revive_guard_t& operator=(const revive_guard_t&) = delete;
    ~revive_guard_t();

private:
    struct revived_t {
        std::shared_ptr<unit::unit_t> unit;
        double hp;
        bool put_back;
    };
    system_t& system_;
    std::vector<revived_t> revived_;
};

// Flies the target away from the acting unit (row param 0: from centre to centre; otherwise in
// the acting unit's facing) for the row's distance (first value, at least 1 cell). Answers the
// direction, -1 when the two centres meet; `moved` (when given) is set when any unit moved.
std::int32_t simulate_knockback(unit::unit_t& target, const unit::unit_t& actor, const info::skillinf_t& row,
                                flight_t& flight, const dead_set_t& dead, bool* moved);

// What a crash is told through.
struct crash_context_t {
    action_t& action;
    act::subject_t& subject; // the knocked target's
    dead_set_t& dead;
    std::int32_t facing;
    act::pre_unit_t* front = nullptr; // takes the voice of a final crash that has no pile-up record
};

// The unit loses its crash share of its maximum HP (at least 1), told with text 23; a unit that
// falls joins the dead set and, when it speaks, cries out on its subject or pile-up record.
std::unique_ptr<act::crash_t> crash_damage(crash_context_t& context, const std::shared_ptr<act::pileup_t>& pileup,
                                           const std::shared_ptr<unit::unit_t>& unit, const cell_area_t& before,
                                           bool knocked, bool final);

// Row: direction mode (param), distance (first value), turn the targets round at the end (second
// value, non-zero).
class knockback_t final : public action_t, public has_global_after_compute_t {
public:
    using action_t::action_t;

    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;

    // Knocks one hit target back and records the flight; false when it was left alone.
    bool knock_back_target(act::subject_t& subject, unit_state_t& target, dead_set_t& dead);
};

// A companion holds back (1) when the knock-back would move a unit out of the player's basic
// reach while the player would want it there; otherwise 0. Moves nobody.
std::int32_t judge_knockback(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
