#pragma once
// The three callers of a defeat's settlement, which differ in where its presentation goes: the
// turn's order list, the running action's suborders, and the resolver's own variant for a unit
// taken off the field; with the orders that hide a dead unit or remove its actor, the record of
// the player's defeat and the smaller removal outcomes.
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/outcomes/defeat_settlement.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace orvane::battle {
class unit_map_t;
namespace act {
class action_t;
}
} // namespace orvane::battle

namespace orvane::battle::logic {

// The callback sets of the two report forms, installed by the outcome callbacks; until then a
// defeat still changes the game and its sets show nothing.
struct defeat_report_sets_t {
    std::function<defeat_callbacks_t(order_list_t& orders, unit::unit_t* killer, unit::unit_t& victim)> order_form;
    std::function<defeat_callbacks_t(act::action_t& action, std::optional<stratum::cell_pos> reference)>
        suborder_form;
};
defeat_report_sets_t& defeat_report_sets();
// Members that do nothing.
defeat_callbacks_t quiet_defeat_callbacks();

// The settlement as whole orders, then the order hiding the dead unit: no subject for
// `subject_flag` false and a cause other than 6.
void make_dead_to_hide_list(order_list_t& orders, unit::unit_t& victim, unit::unit_t* killer, std::int32_t cause,
                            std::int32_t mode, bool subject_flag);
// The settlement as suborders of the action.
void show_unit_defeated(act::action_t& action, unit::unit_t* killer, unit::unit_t& victim, unit::unit_t* actor,
                        std::int32_t cause, std::optional<stratum::cell_pos> reference);
// The resolver's variant for a unit it took off the field (mode: the subject's removal mode).
void show_defeat_rewards(act::action_t& action, unit::unit_t& acting, unit::unit_t& victim, std::int32_t mode);

// The hiding order in the subject form.
void push_dead_to_hide(order_list_t& orders, const unit::unit_t& unit, std::int32_t mode);
// A fallen unit remembered, then hidden; a darkness source gone lets the floor's darkness be
// looked at again (`acting`: the unit the darkness order waits for).
void make_dead_to_hide(order_list_t& orders, unit::unit_t& unit, std::int32_t mode, const unit::unit_t* acting);
// A unit with kind-134 passives enters the run's list of fallen units.
void remember_fallen_unit(const unit::unit_t& unit);
// The actor removed after half a second: the pair form with an acting unit.
void push_del_unit_actor(order_list_t& orders, const unit::unit_t* acting, const unit::unit_t& unit);

// Who defeated the player when no unit is left to say: its race and side bytes.
struct killer_description_t {
    std::int32_t race_id = 0;
    std::uint8_t ally_bits = 0;
    std::uint8_t hostile_bits = 0;
};
// The latest battle result, written for the first defeat of the player only.
void record_player_defeat(const unit::unit_t* killer, unit::unit_t& player, std::int32_t cause,
                          std::optional<killer_description_t> description);

// The companion leaves the party's active set.
void deactivate_companion(unit::unit_t& unit);

// (id, listed) of the listed ids and then the party's companions whose kinds are not summoned
// ones, in id order (a listed id keeps its entry), shuffled by a copy of the companion stream;
// the stored stream moves on one step.
std::vector<std::pair<std::int32_t, bool>> summon_candidates(const std::set<std::int32_t>& listed,
                                                             std::int32_t excluded);
// The same with the races of the floor's units listed.
std::vector<std::pair<std::int32_t, bool>> summon_candidates(const unit_map_t& units, std::int32_t excluded);
// The non-zero ids of the record.
void collect_id_set(const std::array<std::int32_t, 4>& ids, std::set<std::int32_t>& set);

} // namespace orvane::battle::logic
