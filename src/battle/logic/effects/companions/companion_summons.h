#pragma once
// The player's companions brought onto the floor by a skill: the chosen one (kind 12), a
// summoned one called or sent back (75), and several away ones recalled at random (71). They
// act once per skill use, before the targets are visited; every companion fielded becomes a
// target of the use. A tracked companion with passive kind 131 stays whatever they do.
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/actions/action.h"
#include "battle/stratum/grid.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle::unit {
class valet_unit_t;
}

namespace orvane::battle::logic {

struct companion_field_t {
    std::int32_t kind = 0;
    std::int32_t skill_id = 0;
    std::optional<stratum::cell_box> centre; // none: the first living tracked companion's box
    std::optional<stratum::cell_pos> preferred;
    std::int32_t mode = 0;          // the join line: 0 plain, 1 replacing, 2 the summon's own
    std::int32_t replaced_kind = 0; // 1: the companion comes back in line
};

// A companion put on the floor as arrived (it acts no more this turn), with the handle its
// arrival presentation waits for; empty when it cannot be fielded.
struct arriving_companion_t {
    std::shared_ptr<unit::valet_unit_t> unit;
    std::shared_ptr<void> handle;
};
arriving_companion_t spawn_companion(system_t& system, const companion_field_t& field);
// What the companion's panel shows.
act::valet_cockpit_t cockpit_of(const unit::valet_unit_t& valet);

// Fields the companion with its panel and join line as suborders of the order, marks it as
// arrived (it acts no more this turn) and appends its snapshot to `targets` (`out` then points
// to it). Null when it cannot be fielded.
std::shared_ptr<unit::unit_t> field_companion(system_t& system, act::action_t& order, unit_states_t& targets,
                                              const companion_field_t& field, unit_state_t** out = nullptr);

// Battle texts: a companion left the floor; a companion joined by a summon or a delivery.
inline constexpr std::int32_t companion_left_text = 289;
inline constexpr std::int32_t summon_join_text = 300;

// The join line of a fielded companion: battle text `text` with the unit and the replaced kind's
// name (none for kind 0).
string_t join_line(std::int32_t text, std::int32_t replaced_kind, const unit::unit_t& unit);

// Takes the companions off the floor (0 HP, out of the unit map, their holds released), each
// with battle text 289 unless `quiet`. A unit whose subject is excluded stays.
void dismiss_companions(system_t& system, act::action_t& order,
                        const std::vector<std::shared_ptr<unit::unit_t>>& units, bool quiet);

// Fields the companion kind the command chose, after dismissing the others.
class summon_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the kind (value 0 = param; -1 a kind listed by the passive of value 1 that is not on the
// floor), the passive id that lists them and is given as a condition (first value), the
// player's level with the summon's own join line (second value). A living summoned companion
// out is sent back instead.
class s_summon_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: how many (param), the condition given (first value) for the turns of the second. Away
// companions in random order, one of each family.
class r_summon_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

} // namespace orvane::battle::logic
