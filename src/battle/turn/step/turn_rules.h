#pragma once
// What the turn step asks of the battle rules and of the floor's later turn parts: the AI, the
// resolver, the move reactions, the cycle starts and upkeeps, sight, spawning, the floor-wide
// countdowns and the floor controller. Each answer comes through this port; the defaults do
// nothing and answer "nothing happened" until the parts that own them install theirs, and the
// tests install a scripted one.
#include "battle/logic/orders/sight_results.h"
#include "battle/presentation/command_chain.h"
#include "battle/logic/commands/turn_step_records.h"
#include "battle/stratum/grid.h"
#include "battle/unit/unit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace orvane::info {
struct floorinf_t;
}

namespace orvane::battle {

class system_t;
struct repeat_request_t;
struct turn_command_t;

namespace act {
class order_t;
class action_t;
} // namespace act

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// What the pick-up under the player did.
struct pick_up_result_t {
    std::vector<std::shared_ptr<unit::lower_t>> left_lying;
    std::vector<std::shared_ptr<unit::lower_t>> picked_up;
    bool blocked = false; // the turn ends here
};

// The floor-wide states the turn step counts down once per full turn.
enum class field_state_kind { alert, anacoustic, poison_rain };

// The two handlers the step gives the player's sight refresh after the passes: one per unit
// whose sight scope is made, and one for the sight batch the refresh leaves.
struct sight_handlers_t {
    std::function<void(unit::unit_t& unit, std::int32_t radius, std::weak_ptr<void> token, std::int32_t flag)> scope;
    std::function<void(logic::scoped_t&& batch)> sight_batch;
};

class turn_rules_t {
public:
    virtual ~turn_rules_t() = default;

    // The units' cells: a refresh re-takes them only when the unit map changed since
    // (`cell_snapshot.h`).
    virtual void refresh_snapshot(system_t& system, logic::cell_snapshot_t& snapshot);
    virtual logic::moves_t collect_moves(system_t& system, logic::cell_snapshot_t& snapshot);

    // The AI of an enemy, a valet or the player proxy: > 0 acted, < 0 passed, 0 neither; 2 asks
    // for a second activation.
    virtual std::int32_t dispatch_unit_ai(order_list_t& /*orders*/, std::shared_ptr<act::action_t>& /*action*/,
                                          unit::unit_t& /*unit*/, std::int32_t /*phase*/, unit::unit_t* /*acting*/,
                                          std::int32_t /*kind*/, std::int32_t /*third*/, std::int32_t /*fourth*/,
                                          bool /*reaction_hint*/)
    {
        return 0;
    }
    // Takes the dungeon record's pending capture entry, when there is one, and answers the unit
    // it yields.
    virtual std::shared_ptr<unit::unit_t> take_pending_capture(system_t& /*system*/, order_list_t& /*orders*/)
    {
        return {};
    }

    // The resolver: non-zero when the command was carried out.
    virtual std::int32_t resolve_action(unit::unit_t& /*unit*/, turn_command_t& /*command*/, order_list_t& /*orders*/,
                                        std::shared_ptr<act::action_t>& /*action*/, logic::FLICK_WEAPON* /*flick*/,
                                        const logic::action_flags_t* /*flags*/, std::uint8_t /*mode*/)
    {
        return 0;
    }
    // The skill of a trap (the skill row of the trap row's id) worked on the unit that met it;
    // `takes_effect` false when the trap was avoided. The rules' answer: negative stops the
    // follow-ups of the turn; 0 until the rules install theirs.
    virtual std::int32_t run_trap_skill(order_list_t& /*orders*/, unit::lower_t& /*trap*/, unit::unit_t& /*met_by*/,
                                        const info::skillinf_t& /*skill*/, bool /*takes_effect*/)
    {
        return 0;
    }
    virtual logic::action_flags_t random_action_flags(unit::unit_t& /*unit*/, const turn_command_t& /*command*/)
    {
        return {};
    }
    // With `repeat`, a repeat request the resolution leaves is handed back there.
    virtual std::int32_t run_skill_command(order_list_t& /*orders*/, unit::unit_t& /*unit*/, turn_command_t& /*command*/,
                                           const logic::action_flags_t* /*flags*/,
                                           std::unique_ptr<repeat_request_t>* /*repeat*/, bool /*turned*/)
    {
        return 0;
    }
    virtual void begin_cycle(unit::unit_t& /*unit*/) {}
    virtual void use_item(order_list_t& /*orders*/, unit::unit_t& /*unit*/) {}
    // The facing search (`facing_search.h`), over the two skill questions below.
    virtual logic::facing_choice_t find_facing(unit::unit_t& actor, unit::unit_t& target, const info::skillinf_t* row,
                                               bool force);
    // Whether the unit may use the skill now, and whether the skill reaches the target from the
    // facing: no until the rules install theirs.
    virtual bool can_use_skill(unit::unit_t& /*unit*/, const info::skillinf_t& /*row*/) { return false; }
    virtual bool skill_reaches(unit::unit_t& /*actor*/, unit::unit_t& /*target*/, const info::skillinf_t& /*row*/,
                               std::int32_t /*facing*/)
    {
        return false;
    }

    // Reactions to units that changed cell, on the action or into the list: 1 when the player
    // was among them, -1 when the player's sight must be refreshed, 0 otherwise. Nothing until
    // the turn flow installs the rules' `move_consequences.h`.
    virtual std::int32_t run_scoped(act::action_t& /*action*/, const logic::moves_t& /*moves*/, bool /*placed*/,
                                    std::int32_t /*flag*/)
    {
        return 0;
    }
    virtual std::int32_t react_to_moves(order_list_t& /*orders*/, const logic::moves_t& /*moves*/, bool /*placed*/,
                                        std::int32_t /*flag*/)
    {
        return 0;
    }
    // The cell reactions of an enemy or companion that moved, on the action (with the cell it
    // stands on now) or into the list (`npc_steps.h`).
    virtual void run_cell_reaction(act::action_t& action, unit::unit_t& unit, std::int32_t cell,
                                   std::int32_t old_cell);
    virtual void run_cell_reactions(order_list_t& orders, unit::unit_t& unit, std::int32_t old_cell);
    // What follows the player moved during an action (`player_steps.h`).
    virtual void on_player_relocated(act::action_t& action, unit::unit_t& player, std::int32_t new_cell,
                                     std::int32_t old_cell);
    // The pick-up at the player's cell with its orders (`pick_up_orders.h`): true when it asks to
    // end the turn.
    virtual bool pick_up_at_player_cell(order_list_t& orders, unit::unit_t& unit);
    // Takes what lies under the player (`floor_item_taking.h`).
    virtual pick_up_result_t pick_up_items_under(unit::unit_t& player);

    // The cycle starts and the upkeep of a unit whose cycle start is deferred (`unit_upkeep.h`,
    // `vital_upkeep.h`); the settlements apply the record and hide a unit that died.
    virtual void begin_valet_cycle(unit::unit_t& valet, order_list_t& orders, unit::unit_t* acting,
                                   std::int32_t phase, bool full);
    virtual void begin_enemy_cycle(unit::unit_t& enemy, order_list_t& orders, unit::unit_t* acting,
                                   std::int32_t phase);
    virtual void apply_upkeep(unit::unit_t& unit, order_list_t& orders, unit::unit_t* acting,
                              logic::upkeep_t& record, std::uint32_t parts, bool skip);
    virtual void settle_valet_upkeep(order_list_t& orders, unit::unit_t& unit, logic::upkeep_t& record,
                                     unit::unit_t* acting);
    virtual void settle_enemy_upkeep(order_list_t& orders, unit::unit_t& unit, logic::upkeep_t& record,
                                     unit::unit_t* acting);
    // Whether a listener of the battle wakes the sleeping enemy beside it, and whether one
    // answers for an enemy about to fall asleep in the room: no until the rules install theirs.
    virtual bool wake_by_listeners(unit::unit_t& /*enemy*/) { return false; }
    virtual bool any_listener_answers(unit::unit_t& /*enemy*/, std::int32_t /*room*/, unit::sight_t /*sight*/)
    {
        return false;
    }

    // The pass order's searches over the tracked units.
    virtual bool reaches_in_one_step(unit::unit_t& /*unit*/, unit::unit_t& /*target*/) { return false; }
    virtual bool tracked_on_cell(system_t& /*system*/, unit::unit_t& /*unit*/) { return false; }
    virtual bool tracked_reaches(system_t& /*system*/, unit::unit_t& /*unit*/) { return false; }
    // Each unit's smallest path distance to a tracked unit; INT_MAX for none.
    virtual std::pair<std::int32_t, std::int32_t> tracked_path_distances(system_t& /*system*/, unit::unit_t& /*a*/,
                                                                          unit::unit_t& /*b*/);

    // The player's sight at a cell: on the action while one is presented, else into the list
    // (`player_sight.h`).
    virtual void refresh_sight_with_value(act::action_t& action, unit::unit_t& player, std::int32_t cell,
                                          unit::sight_t sight, std::int32_t scope_flag, std::int32_t recheck);
    virtual void refresh_sight_with_actor(order_list_t& orders, unit::unit_t& player, std::int32_t cell,
                                          unit::sight_t sight, std::int32_t scope_flag, std::int32_t recheck);
    virtual void refresh_player_sight(unit::unit_t& player, std::int32_t cell, unit::sight_t sight,
                                      std::int32_t scope_flag, std::int32_t recheck, const sight_handlers_t& handlers);
    virtual void emit_scope_order(order_list_t& /*orders*/, unit::unit_t& /*unit*/, std::int32_t /*radius*/,
                                  std::weak_ptr<void> /*token*/, std::int32_t /*flag*/)
    {
    }
    // What the player sees: the whole room (the controller's one-shot ids seen once and then
    // dropped), or everything within the radius; what ended or left the sight goes into
    // `results`. Nothing is marked until the rules install theirs.
    virtual void update_sight(system_t& /*system*/, unit::unit_t& /*player*/, std::int32_t /*radius*/,
                              std::unique_ptr<std::set<std::int32_t>>& /*one_shot*/, std::int32_t /*room*/,
                              logic::scoped_t& /*results*/)
    {
    }
    virtual void update_sight_all(system_t& /*system*/, unit::unit_t& /*player*/, std::int32_t /*radius*/,
                                  logic::scoped_t& /*results*/)
    {
    }
    // One unit in the player's sight after it moved: by the radius of the player's sight token,
    // or shown and seen as the caller decided (the player sees its room).
    virtual void update_sight_of(unit::unit_t& /*player*/, unit::unit_t& /*unit*/, std::int32_t /*radius*/,
                                 logic::scoped_t& /*results*/)
    {
    }
    virtual void update_sight_one(unit::unit_t& /*unit*/, bool /*seen*/, logic::scoped_t& /*results*/) {}
    // The sight batch as orders of the viewer (`mode` 0: beside its chain), or as suborders of
    // the action; `blind_level` 2 for limited sight, 1 for unlimited; `force` sends the marked
    // units even when unchanged (`logic/sight_batch.h`).
    virtual void emit_sight_loss(order_list_t& /*orders*/, const unit::unit_t& /*viewer*/,
                                 logic::scoped_t& /*results*/, std::uint8_t /*mode*/, std::int32_t /*blind_level*/,
                                 bool /*force*/)
    {
    }
    virtual void emit_discard_orders(act::action_t& /*action*/, logic::scoped_t& /*results*/,
                                     std::uint8_t /*hide_option*/, std::int32_t /*blind_level*/, bool /*force*/)
    {
    }
    // The same for a group of units (no subject unit).
    virtual void emit_sight_loss_orders(order_list_t& /*orders*/, logic::scoped_t& /*batch*/,
                                        const std::vector<std::int32_t>& /*subjects*/, std::uint8_t /*mode*/,
                                        std::int32_t /*blind_level*/, bool /*force*/)
    {
    }

    // The periodic spawn (`run_periodic_spawn`): appends the new units' orders; true when a unit
    // was made.
    virtual bool spawn_check(system_t& system, const std::weak_ptr<unit::unit_t>& current, order_list_t& orders);
    // New enemies from the floor's race table around `position` (unset: anywhere on the floor),
    // the search starting in `direction`, under the floor's cap and without mutants; the units
    // that came (`summoning.h`).
    virtual std::vector<std::shared_ptr<unit::unit_t>> summon_units(system_t& system, stratum::cell_pos position,
                                                                    std::int32_t direction, std::int32_t count);
    // Traps put on free room cells of the floor (`reference` null: the floor's trap reference
    // row); every trap's actor is tied to `owner`, so that one discard of it ends them on
    // screen. The number made (`initial_traps.h`).
    virtual std::int32_t add_initial_traps(system_t& system, const info::floorinf_t* reference, std::int32_t count,
                                           bool exclude_heavy, bool with_fixed, bool flagged_only,
                                           command_chain_ptr owner);
    // One countdown of a floor-wide state of the system: true when it ended now.
    virtual bool tick_field_state(field_state_kind kind, system_t& system, const std::weak_ptr<unit::unit_t>& current,
                                  order_list_t& orders);
    // The condition and aura orders of the floor's units after anacoustic (`logged` false) or
    // poison rain (`logged` true) ended; `current` empty when the current actor is gone.
    virtual void condition_orders(system_t& /*system*/, order_list_t& /*orders*/, unit::unit_t* /*current*/,
                                  bool /*logged*/)
    {
    }

    // A removed npc hidden or discarded with the unit linked to it, and the hide-after-death
    // orders of a unit with its kind value.
    virtual void discard_npc(order_list_t& /*orders*/, unit::unit_t& /*unit*/, unit::unit_t* /*acting*/) {}
    virtual void make_dead_to_hide_list(order_list_t& /*orders*/, unit::unit_t& /*unit*/, unit::unit_t* /*player*/,
                                        std::int32_t /*kind*/)
    {
    }
    // Whether the recorded death of the unit stands; the turn flow keeps no rule that could
    // overturn one yet.
    virtual bool confirm_unit_death(unit::unit_t& /*unit*/, const logic::death_record_t& /*record*/) { return true; }

    // Whether the floor controller holds a repeat request (`system_t::has_repeat_request`).
    virtual bool has_repeat_request(system_t& system);
    // What follows the player standing on a new cell (marks, trails, reach reactions, hiders,
    // sight), as turn orders (`player_steps.h`).
    virtual void on_player_moved(order_list_t& orders, unit::unit_t& player, std::int32_t new_cell,
                                 std::int32_t old_cell, bool unchained, bool recheck);
    // Whether the unit's basic skill covers the area from where the unit stands: no until the
    // rules install theirs.
    virtual bool basic_skill_reaches(unit::unit_t& /*unit*/, const stratum::cell_box& /*area*/) { return false; }
    // Starts a rules round for the floor's current player unit before a player command; nothing
    // until the rules install theirs.
    virtual void begin_player_round(system_t& /*system*/) {}
    // The player's step in the direction (0..8) with its orders: the rules' step order, its
    // notices switched off by the fast-turn option.
    virtual void move_unit(order_list_t& orders, unit::unit_t& unit, std::int32_t direction);
};

// The installed port, or the defaults.
turn_rules_t& turn_rules();
// Null puts the defaults back.
void install_turn_rules(turn_rules_t* rules);

} // namespace orvane::battle
