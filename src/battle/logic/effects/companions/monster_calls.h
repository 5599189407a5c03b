#pragma once
// Effects that put new enemies on the floor when a skill hits: the call of floor enemies around
// the target (kind 13) and the computer's summons of chosen kinds around the player and the
// summoned companions (41). The arrivals are announced together, once per use.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::unit {
class npc_unit_t;
}

namespace orvane::battle::logic {

// Battle text of anything that arrived by a call or a summon.
inline constexpr std::int32_t arrival_text = 114;

// The unit row of a kind the row summons, or null with one line for an id that names no unit.
const info::unitinf_t* summonable_row(const info::skillinf_t& row, std::int32_t id);

// The base of the effects that put enemies on the floor.
class base_call_t : public action_t {
public:
    using action_t::action_t;

protected:
    // The subject was hit and the target stands, not inert by its row.
    static bool target_accepts(const act::subject_t& subject, const unit_state_t& target);
    // The acting unit when it is computer-controlled; the rows that need its streams belong to
    // enemy skills and do nothing on anyone else's.
    unit::npc_unit_t* summoner() const;
    // The player sees the new units as its sight decides; computer-controlled ones act no more
    // this turn unless `may_act`. Each new unit's actor comes in the appearance style (fading in
    // when the player's sight hides the unit), `extra` released as it comes. False for none; the
    // caller then tells no line.
    bool announce_arrivals(const std::vector<std::shared_ptr<unit::unit_t>>& units, bool may_act,
                           std::int32_t style, std::uint8_t flag, std::shared_ptr<void> extra);
    // The line of the calls and summons that anything arrived.
    void tell_arrivals();
};

// Row: how many (param), whether they may act this turn (first value), the placement rate
// (first real) handed to the floor's summoning.
class call_t final : public base_call_t {
public:
    using base_call_t::base_call_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Row: the kind source (param: a unit id; 0 the floor's enemies; -1 the skill's "deliverable"
// tier of the summoner's use count; -2 its tiers in turn), the level (first value; 0 or less an
// offset to the floor's), how many (second), the judge's limit (third), the distance of the
// cells from the anchors (fourth) and the level factor (first real). A summoner that is not
// computer-controlled summons nothing.
class e_summon_t final : public base_call_t {
public:
    using base_call_t::base_call_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// 0 (use) unless more living enemies, not inert by their rows, stand on the floor than the
// row's limit (2147483647 or unset: none), then 2.
std::int32_t judge_e_summon(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
