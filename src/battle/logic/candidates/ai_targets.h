#pragma once
// How a computer-controlled unit aims a skill: extra candidate skills of its passives, which
// units count as targets, the passive target rules, the pickers that keep the directions hitting
// a preferred kind of unit, the choice of one target among several and the follow-up skill.
#include "battle/logic/candidates/passive_candidates.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/ranges/target_tests.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::info {
struct passiveinf_t;
struct skillinf_t;
} // namespace orvane::info
namespace orvane::battle {
class system_t;
}

namespace orvane::battle::logic {

// The side bytes of a unit as the skill choice reads them.
namespace ai_side {
bool player(const unit::unit_t& unit);      // party bit 0
bool companion(const unit::unit_t& unit);   // party bit 1
bool strong_foe(const unit::unit_t& unit);  // side bit 9
std::uint32_t party(const unit::unit_t& unit); // the low byte
std::uint32_t foe(const unit::unit_t& unit);   // the second byte
} // namespace ai_side

// What a unit's skill choice asks of a warp that carries it (the warp's own locator restricts
// it); this default accepts everything and restricts nothing.
class warp_locator_t {
public:
    virtual ~warp_locator_t() = default;
    // With the check flag clear the locator must accept the unit.
    virtual bool check_flag() const { return false; }
    virtual bool restrict_flag() const { return false; }
    virtual bool accepts(unit::unit_t& /*unit*/) { return true; }
    virtual void record_start(unit::unit_t& /*unit*/) {}
    virtual bool accepts_row(const info::skillinf_t& /*row*/) { return true; }
    // The one direction of a restricting locator.
    virtual std::int32_t direction() const { return -1; }
};

// A direction in which the skill could be used, its targets and cells; `matched` is what a
// picker or the target choice settled on.
struct aim_option_t {
    std::int32_t direction = 0;
    shared_units_t targets;
    cell_list_t cells;
    std::shared_ptr<unit::unit_t> matched;
};
using aim_options_t = std::vector<aim_option_t>;

// One skill's aiming: the user, the row, the switches worked out once per skill and the units
// the choice must not count (sorted by address).
struct aim_t {
    unit::unit_t& user;
    const info::skillinf_t& row;
    warp_locator_t& locator;
    bool has26 = false;
    bool blind = false;
    bool k121 = false;
    std::vector<const unit::unit_t*> excluded;
    // The effect rows' answers, each asked once per target while the skill is aimed.
    mutable std::map<const info::skillinf_t*, applicability_cache_t> effect_answers;

    bool is_excluded_target(const unit::unit_t* unit) const;
};

// One kind-123 row: replaces or removes candidates when its mode applies; the added key goes to
// `extras`.
void extra_skill_entries(const info::passiveinf_t& row, system_t& system, std::vector<skill_candidate_t>& candidates,
                         std::vector<skill_candidate_t>& extras);

bool skill_target_filter(const aim_t& aim, const unit::unit_t& target);
bool skill_target_filter_in_sight(const aim_t& aim, const unit::unit_t& target);
// A kind-121 entry of the user for the skill lists the target's current unit row.
bool check_passive_kind121(const unit::unit_t& user, std::int32_t skill_id, const unit::unit_t& target);
// Removes the kind-121 targets of each option and their cells.
void drop_kind121_targets(const aim_t& aim, aim_options_t& options);
// Removes the targets that the user's rules of the kind (116 or 130) for the skill select, and
// their cells.
void passive_target_rule(const aim_t& aim, aim_options_t& options, std::int32_t kind);
// Whether no effect row of the skill judges the target not suitable.
bool targets_accepted_by_effects(const aim_t& aim, unit::unit_t& target);

// The pickers keep the options with a qualifying target (the option's `matched`).
aim_options_t pick_hold_partner(const aim_t& aim, const aim_options_t& options);
aim_options_t pick_player(const aim_t& aim, const aim_options_t& options);
aim_options_t pick_companion(const aim_t& aim, const aim_options_t& options);
aim_options_t pick_npc_target(const aim_t& aim, const aim_options_t& options);
aim_options_t pick_any_target(const aim_t& aim, const aim_options_t& options);
aim_options_t pick_flagged_target(const aim_t& aim, const aim_options_t& options);

// Kin before others, then the nearest or a draw on the user's `random_1`; null for none.
std::shared_ptr<unit::unit_t> choose_target(const aim_t& aim, const shared_units_t& entries);
std::shared_ptr<unit::unit_t> pick_target_by_reach(const aim_t& aim, const shared_units_t& entries, bool nearest_allowed);
// The kin class of a unit row id: id / 10, ids of 300 and more taken 200 lower.
std::int32_t kin_class(std::int32_t unit_row_id);
// The skill's reach is a projectile's.
bool range_row_flag(const info::skillinf_t& row);
// The follow-up skill of a row with a kind-50 effect row; a choice between two draws on the
// user's own `random_2`. Null for none.
const info::skillinf_t* pick_follow_up(unit::unit_t& user, const info::skillinf_t& row);

} // namespace orvane::battle::logic
