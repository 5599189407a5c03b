#pragma once
// A small floor with its controller for the floor-controller tests: the player p and the enemy
// e, a recording presentation, a turn port that records the moves and the step consequences,
// and an input record of an active window.
#include "battle/act/playback/order.h"
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/turn/step/turn_rules.h"
#include "core/fake_ports.h"
#include "core/input_info.h"
#include "core/inputter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

// Records the calls the controller makes of the turn port; `on_move` and `on_arrival` append
// the orders a test wants played.
class recording_turn_rules_t : public battle::turn_rules_t {
public:
    void move_unit(battle::order_list_t& orders, battle::unit::unit_t& unit, std::int32_t direction) override;
    void on_player_moved(battle::order_list_t& orders, battle::unit::unit_t& player, std::int32_t new_cell,
                         std::int32_t old_cell, bool unchained, bool recheck) override;
    void begin_player_round(battle::system_t& system) override;
    // "cycle <race>" and "skill <race>"; `on_skill` appends the orders and the repeat request.
    void begin_cycle(battle::unit::unit_t& unit) override;
    std::int32_t run_skill_command(battle::order_list_t& orders, battle::unit::unit_t& unit,
                                   battle::turn_command_t& command, const battle::logic::action_flags_t* flags,
                                   std::unique_ptr<battle::repeat_request_t>* repeat, bool turned) override;

    // Hands every resolved command to `on_resolve`; resolves nothing.
    std::int32_t resolve_action(battle::unit::unit_t& unit, battle::turn_command_t& command,
                                battle::order_list_t& orders, std::shared_ptr<battle::act::action_t>& action,
                                battle::logic::FLICK_WEAPON* flick, const battle::logic::action_flags_t* flags,
                                std::uint8_t mode) override;

    std::vector<std::string> calls;
    std::function<void(battle::unit::unit_t&, battle::turn_command_t&)> on_resolve;
    std::function<void(battle::order_list_t&)> on_move;
    std::function<void(battle::order_list_t&)> on_arrival;
    std::function<void(battle::order_list_t&, std::unique_ptr<battle::repeat_request_t>&)> on_skill;
};

// An order whose playback is one wait of the main container.
class waiting_order_t : public battle::act::order_t {
public:
    explicit waiting_order_t(double seconds) : seconds(seconds) {}
    void play(battle::act::play_context_t& context) override;

    double seconds;
};

// An order that keeps the main container busy until the test finishes its command.
class endless_order_t : public battle::act::order_t {
public:
    void play(battle::act::play_context_t& context) override;
};

// DirectInput codes of the keys the tests press (default bindings in the comments).
namespace dik {
inline constexpr std::uint8_t escape = 0x01;
inline constexpr std::uint8_t tab = 0x0F;        // the turn modifier and auto-aim
inline constexpr std::uint8_t enter = 0x1C;      // confirm: the basic skill
inline constexpr std::uint8_t left_shift = 0x2A; // the diagonal key
inline constexpr std::uint8_t z = 0x2C;          // the next leader
inline constexpr std::uint8_t c = 0x2E;          // radar back
inline constexpr std::uint8_t space = 0x39;      // stand still and menu, shared
inline constexpr std::uint8_t f2 = 0x3C;
inline constexpr std::uint8_t home = 0xC7;       // radar back
inline constexpr std::uint8_t page_up = 0xC9;    // log view back
inline constexpr std::uint8_t end = 0xCF;        // radar forward
inline constexpr std::uint8_t page_down = 0xD1;  // log view forward
} // namespace dik

// The controller's port with scripted answers; every call is recorded in `calls`.
class scripted_control_port_t : public battle::control_port_t {
public:
    scripted_control_port_t() { battle::install_control_port(this); }
    ~scripted_control_port_t() override { battle::install_control_port(nullptr); }

    std::int32_t step_direction(battle::unit::unit_t& player, std::int32_t direction, float angle) override;
    std::shared_ptr<battle::unit::unit_t> unit_in_attack_reach(battle::system_t& system, battle::unit::unit_t& player,
                                                               std::int32_t direction,
                                                               battle::unit_relation relation) override;
    std::shared_ptr<battle::unit::unit_t> aimed_unit(battle::system_t& system, battle::unit::unit_t& player,
                                                     stratum::cell_pos cell) override;
    bool can_act_freely(battle::unit::unit_t&) override { return free_to_step; }
    bool can_afford_skill(battle::unit::unit_t& unit, const info::skillinf_t& row) override;
    bool skill_usable(battle::unit::unit_t& unit, const info::skillinf_t& row) override;
    void step_follow_up(battle::main_t& controller, const inputter::state_t& input) override;
    std::int32_t action_block_reason(battle::unit::unit_t&) override { return block_reason; }
    void write_save() override;
    std::shared_ptr<void> open_facility(battle::main_t& controller, std::int32_t kind, std::int32_t number) override;
    std::shared_ptr<void> open_log_view(std::int32_t delta) override;
    std::shared_ptr<void> open_manual() override;
    data::latest_result_t exit_result(battle::system_t&) override { return exits; }

    std::vector<std::string> calls;
    // Steps the rules allow (direction -> direction taken); none by default.
    std::map<std::int32_t, std::int32_t> steps;
    // Units in the basic attack's reach by relation and direction, and the unit aimed at a cell.
    std::map<std::pair<battle::unit_relation, std::int32_t>, std::shared_ptr<battle::unit::unit_t>> in_reach;
    std::shared_ptr<battle::unit::unit_t> aimed;
    // Whether the player may step, what blocks its skills (0 nothing), and whether skills are
    // affordable (and usable).
    bool free_to_step = true;
    std::int32_t block_reason = 0;
    bool affordable = true;
    std::function<void(battle::main_t&)> on_follow_up;
    // The result the floor's exits give (none by default).
    data::latest_result_t exits;
    // What the views opened hand back; the test closes one by releasing it.
    std::vector<std::shared_ptr<void>> opened;
};

class ControllerTest : public RuleTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The floor of the tests: by default the player p and the enemy e in one row.
    virtual fixture_floor_t build_floor();

    // The floor's controller, made on first use.
    battle::main_t& controller();
    battle::unit::unit_t& player() const { return floor.unit('p'); }
    // The follow-ups' part after a turn, until they come: the turn words taken as seen.
    void acknowledge_turn();
    // The presentation calls from here on, commands numbered from #1 again.
    void mark_calls();
    std::vector<std::string> calls_since_mark() const;
    // The texts of a btText group, in place of the loaded table.
    static void use_texts(std::int32_t group, const std::map<std::int32_t, std::string>& texts);

    // The labels of the system's queued script calls, oldest first.
    std::vector<std::string> queued_labels() const;
    // How many commands of that name the presentation made.
    long commands_named(const std::string& name) const;
    // One input step `seconds` after the last one; then the devices' state becomes the one
    // before.
    void step(double seconds = 0.0);
    // A step with the key going down; the key is up again afterwards.
    void tap(std::uint8_t key, double seconds = 0.0);

    recording_turn_rules_t rules;
    scripted_control_port_t port;
    fixture_floor_t floor;
    fake_input_port devices;
    fake_shell_port shell;
    inputter::state_t input;
    std::weak_ptr<battle::main_t> made;

private:
    std::size_t call_mark_ = 0;
    std::size_t command_mark_ = 0;
};

} // namespace orvane::test
