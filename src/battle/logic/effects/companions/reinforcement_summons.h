#pragma once
// Reinforcements an enemy brings when its skill hits: a ring of units round the summoner, the
// cells in front first (kind 73), and the floor topped up to a number of one kind near the
// player's side (77). Both are the computer's: their judges decide when it uses them.
#include "battle/logic/effects/companions/monster_calls.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <vector>

namespace orvane::battle::logic {

// Row: how many (param), the kinds taken from the floor row 0x80000000 (first value, at most
// 16; none: the floor's enemies), the conditions' turns (second), two conditions (third and
// fourth; 0 or unset: none), the judge's chances between 1/3 and 2/3 of the summoner's HP
// (first real) and below (second).
class y_summon_t final : public base_call_t {
public:
    using base_call_t::base_call_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Row: the kind (param), how many enemies the floor may hold (first value), the judge's
// threshold (second) and its chances with that many out (first real) and none (second).
class z_summon_t final : public base_call_t {
public:
    using base_call_t::base_call_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Once per reinforcement count: at once after a recall, else by the summoner's HP. Draws on its
// `random_3` when the chance is neither sure nor none.
bool y_summon_wanted(unit::unit_t& user, const info::skillinf_t& row);
// Surely with no minor enemy out, never with more than the threshold, else by the chance
// between the row's two, which the judge draws on `random_3`.
bool z_summon_wanted(unit::unit_t& user, const info::skillinf_t& row);
// 0 (use) when wanted, else 2.
std::int32_t judge_y_summon(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);
std::int32_t judge_z_summon(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

// The living enemies of the first foe bit, not inert by their rows.
std::int32_t count_minor_enemies(const system_t& battle);

// The unit's box widened by 3 on every side, its own cells included, appended.
void cells_around(std::vector<stratum::cell_pos>& cells, const unit::unit_t& unit);
// Sorted by (x, y), each cell once.
void sorted_unique(std::vector<stratum::cell_pos>& cells);

} // namespace orvane::battle::logic
