#pragma once
// One effect row of a skill as the resolver runs it on the targets of one skill use. The
// classes of the effect kinds derive from `action_t` and add the mix-ins they need; the
// resolution protocol (resolution.h) asks for them by type.
#include "battle/logic/commands/turn_command.h"
#include "battle/stratum/grid.h"
#include "battle/logic/commands/unit_state.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::data {
struct item_t;
}

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::act {
class action_t;
class subject_t;
} // namespace orvane::battle::act

namespace orvane::battle::logic {

// The items the actions of one resolution made known; the resolver reports them afterwards.
using identified_items_t = std::set<std::shared_ptr<data::item_t>>;
// The target snapshots of one resolution; after-compute hooks may append to it.
using unit_states_t = std::vector<std::unique_ptr<unit_state_t>>;

// What every action of one resolution shares: the order of the skill use, the acting unit's
// snapshot, the identified items, the command and its leading row (of kind 1, else null).
struct action_context_t {
    act::action_t* order = nullptr;
    unit_state_t* actor = nullptr;
    identified_items_t* identified_items = nullptr;
    const turn_command_t* command = nullptr;
    const info::skillinf_t* leading_row = nullptr;
};

class action_t {
public:
    action_t(const action_context_t& context, const info::skillinf_t& row);
    action_t(const action_t&) = delete;
    action_t& operator=(const action_t&) = delete;
    virtual ~action_t() = default;

    // Carries the effect out on one target; the base has none.
    virtual bool run(act::subject_t& subject, unit_state_t& target);
    // The resolver's entry per target: `run` unless a class needs the whole target list.
    virtual bool execute(act::subject_t& subject, unit_state_t& target, unit_states_t& targets);

    system_t* system; // of the acting unit
    act::action_t* order;
    unit_state_t* actor;
    const turn_command_t* command;
    const info::skillinf_t* row;
    const info::skillinf_t* leading_row;
    identified_items_t* identified_items;
    // Per-target results by unit id, so that the hit test and the effect see the same roll.
    std::map<std::int32_t, std::int32_t> memo;
};

// Answers the resolver's hit test for rows that need one.
class has_is_hit_t {
public:
    virtual ~has_is_hit_t() = default;
    virtual bool is_hit(unit_state_t& target) = 0;

    // Per-target answers, so that the same target is answered the same way twice.
    std::map<const unit::unit_t*, std::int32_t> hit_memo;
};

// Acts once on the whole target list before the targets are visited.
class has_global_before_compute_t {
public:
    virtual ~has_global_before_compute_t() = default;
    // True when it had an effect.
    virtual bool global_before_compute(unit_states_t& targets) = 0;
    // Whether its answer counts towards the order's effect state.
    virtual bool marks_effect() const { return true; }
};

// Acts once after the targets were visited; `stage` is 1 when no target reached the actions, else 2.
class has_global_after_compute_t {
public:
    virtual ~has_global_after_compute_t() = default;
    virtual void global_after_compute(unit_states_t& targets, std::int32_t stage) = 0;
};

// Whether the target stands alone on a shelter: a one-cell unit on a cell with a trap of trap
// kind 5. Cached in the snapshot with the unit's position.
bool standing_on_shelter(unit_state_t& target);
// The uncached test of a box.
bool box_on_shelter(system_t& system, const stratum::cell_box& box);

// The order's subject of the unit, appended when it has none yet.
act::subject_t& find_or_add_subject(act::action_t& order, const unit::unit_t& unit);

} // namespace orvane::battle::logic
