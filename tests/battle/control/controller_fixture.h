#pragma once
// A small floor with its controller for the floor-controller tests: the player p and the enemy
// e, a recording presentation, a turn port that records the moves and the step consequences,
// and an input record of an active window.
#include "battle/act/order.h"
#include "battle/control/main.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/turn/turn_rules.h"
#include "core/fake_ports.h"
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

    std::vector<std::string> calls;
    std::function<void(battle::order_list_t&)> on_move;
    std::function<void(battle::order_list_t&)> on_arrival;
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

class ControllerTest : public RuleTest {
protected:
    void SetUp() override;
    void TearDown() override;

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

    recording_turn_rules_t rules;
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
