#pragma once
// The rules as the turn-step tests see them: every call the step makes is logged as one line
// naming the units by their fixture letters, and every answer comes from a script of answers per
// call (used in order; an exhausted or missing script answers "nothing happened"). The step's own
// helpers (the units' cells and moves, the facing search, the pick-up orders and the player's
// sight) run for real over the questions below them, which are scripted and logged here.
#include "battle/act/playback/order.h"
#include "battle/turn/step/turn_rules.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvane::test {

// An order the fake appends for a call, naming the call.
class marker_t : public battle::act::toppable_t {
public:
    explicit marker_t(std::string note) : note(std::move(note)) {}
    battle::command_chain_ptr apply(battle::presentation_t&, battle::command_chain_ptr chain) override { return chain; }
    std::string note;
};

struct scripted_answer_t {
    scripted_answer_t(std::int32_t code = 0, std::int32_t orders = 0, std::function<void()> effect = {})
        : code(code), orders(orders), effect(std::move(effect))
    {
    }
    std::int32_t code;   // the call's answer (for "pick_up": the turn ends)
    std::int32_t orders; // marker orders appended first
    std::function<void()> effect; // run before the answer (may throw)
    std::function<void(battle::order_list_t&)> append; // orders of its own, after the markers
    std::vector<std::shared_ptr<battle::unit::lower_t>> picked_up; // for "pick_up"
};

class scripted_rules_t : public battle::turn_rules_t {
public:
    // Installs itself for its lifetime.
    scripted_rules_t();
    ~scripted_rules_t() override;
    scripted_rules_t(const scripted_rules_t&) = delete;
    scripted_rules_t& operator=(const scripted_rules_t&) = delete;

    // Keys: "ai X", "resolve X", "skill X", "flags X", "capture", "scoped", "react", "pick_up",
    // "spawn", "alert", "anacoustic", "poison_rain", "repeat"; X a unit's letter.
    // Replaces what is left of the key's script.
    void script(const std::string& key, std::vector<scripted_answer_t> answers);
    // The facings from which the unit's skills reach their targets; a unit not named here
    // reaches from every facing.
    void reach_from(char letter, std::set<std::int32_t> facings);
    void name(const battle::unit::unit_t& unit, char letter);
    std::string name_of(const battle::unit::unit_t* unit) const;

    std::vector<std::string> calls;

    std::int32_t dispatch_unit_ai(battle::order_list_t& orders, std::shared_ptr<battle::act::action_t>& action,
                                  battle::unit::unit_t& unit, std::int32_t phase, battle::unit::unit_t* acting,
                                  std::int32_t kind, std::int32_t third, std::int32_t fourth, bool hint) override;
    std::shared_ptr<battle::unit::unit_t> take_pending_capture(battle::system_t& system,
                                                               battle::order_list_t& orders) override;
    std::int32_t resolve_action(battle::unit::unit_t& unit, battle::turn_command_t& command,
                                battle::order_list_t& orders, std::shared_ptr<battle::act::action_t>& action,
                                battle::logic::FLICK_WEAPON* flick, const battle::logic::action_flags_t* flags,
                                std::uint8_t mode) override;
    battle::logic::action_flags_t random_action_flags(battle::unit::unit_t& unit,
                                                      const battle::turn_command_t& command) override;
    std::int32_t run_skill_command(battle::order_list_t& orders, battle::unit::unit_t& unit,
                                   battle::turn_command_t& command, const battle::logic::action_flags_t* flags,
                                   std::unique_ptr<battle::repeat_request_t>* repeat, bool turned) override;
    void begin_cycle(battle::unit::unit_t& unit) override;
    void use_item(battle::order_list_t& orders, battle::unit::unit_t& unit) override;
    bool can_use_skill(battle::unit::unit_t& unit, const info::skillinf_t& row) override;
    bool skill_reaches(battle::unit::unit_t& actor, battle::unit::unit_t& target, const info::skillinf_t& row,
                       std::int32_t facing) override;
    std::int32_t run_scoped(battle::act::action_t& action, const battle::logic::moves_t& moves, bool placed,
                            std::int32_t flag) override;
    std::int32_t react_to_moves(battle::order_list_t& orders, const battle::logic::moves_t& moves, bool placed,
                                std::int32_t flag) override;
    battle::pick_up_result_t pick_up_items_under(battle::unit::unit_t& player) override;
    void begin_valet_cycle(battle::unit::unit_t& valet, battle::order_list_t& orders, battle::unit::unit_t* acting,
                           std::int32_t phase, bool full) override;
    void begin_enemy_cycle(battle::unit::unit_t& enemy, battle::order_list_t& orders, battle::unit::unit_t* acting,
                           std::int32_t phase) override;
    void apply_upkeep(battle::unit::unit_t& unit, battle::order_list_t& orders, battle::unit::unit_t* acting,
                      battle::logic::upkeep_t& record, std::uint32_t parts, bool skip) override;
    void settle_valet_upkeep(battle::order_list_t& orders, battle::unit::unit_t& unit, battle::logic::upkeep_t& record,
                             battle::unit::unit_t* acting) override;
    void settle_enemy_upkeep(battle::order_list_t& orders, battle::unit::unit_t& unit, battle::logic::upkeep_t& record,
                             battle::unit::unit_t* acting) override;
    void update_sight(battle::system_t& system, battle::unit::unit_t& player, std::int32_t radius,
                      std::unique_ptr<std::set<std::int32_t>>& one_shot, std::int32_t room,
                      battle::logic::scoped_t& results) override;
    void update_sight_all(battle::system_t& system, battle::unit::unit_t& player, std::int32_t radius,
                          battle::logic::scoped_t& results) override;
    void emit_sight_loss(battle::order_list_t& orders, const battle::unit::unit_t& viewer,
                         battle::logic::scoped_t& results, std::uint8_t mode, std::int32_t blind_level,
                         bool force) override;
    void emit_discard_orders(battle::act::action_t& action, battle::logic::scoped_t& results, std::uint8_t hide_option,
                             std::int32_t blind_level, bool force) override;
    void emit_scope_order(battle::order_list_t& orders, battle::unit::unit_t& unit, std::int32_t radius,
                          std::weak_ptr<void> token, std::int32_t flag) override;
    void emit_sight_loss_orders(battle::order_list_t& orders, battle::logic::scoped_t& batch,
                                const std::vector<std::int32_t>& subjects, std::uint8_t mode, std::int32_t blind_level,
                                bool force) override;
    bool spawn_check(battle::system_t& system, const std::weak_ptr<battle::unit::unit_t>& current,
                     battle::order_list_t& orders) override;
    bool tick_field_state(battle::field_state_kind kind, battle::system_t& system,
                          const std::weak_ptr<battle::unit::unit_t>& current, battle::order_list_t& orders) override;
    void condition_orders(battle::system_t& system, battle::order_list_t& orders, battle::unit::unit_t* current,
                          bool logged) override;
    void discard_npc(battle::order_list_t& orders, battle::unit::unit_t& unit, battle::unit::unit_t* acting) override;
    void make_dead_to_hide_list(battle::order_list_t& orders, battle::unit::unit_t& unit, battle::unit::unit_t* player,
                                std::int32_t kind) override;
    bool has_repeat_request(battle::system_t& system) override;

private:
    // Takes the next answer of the key (a default one when none is left), appends its markers,
    // runs its effect.
    scripted_answer_t answer(const std::string& key, battle::order_list_t* orders);
    void log(std::string line) { calls.push_back(std::move(line)); }

    std::map<std::string, std::deque<scripted_answer_t>> scripts_;
    std::map<std::int32_t, char> letters_;
    std::map<char, std::weak_ptr<battle::unit::unit_t>> units_;
    std::map<char, std::set<std::int32_t>> reaching_;
};

} // namespace orvane::test
