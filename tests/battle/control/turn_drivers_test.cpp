#include "battle/control/controller_fixture.h"

#include "battle/act/playback/log.h"
#include "battle/act/orders/movement_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

// The program log's lines of the floor controller.
Lines log_lines()
{
    Lines lines;
    std::istringstream text(lines_starting_with(read_file_bytes(log_file_path()), "battle\\control"));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

namespace {

class TurnDrivers : public ControllerTest {
protected:
    battle::order_list_t orders;
};

TEST_F(TurnDrivers, EachDriverLeavesItsKindAndPlaysTheTurn)
{
    struct driver_case_t {
        const char* name;
        std::function<void()> drive;
        battle::drive_state_t state;
        bool refreshes;
    };
    const driver_case_t cases[] = {
        {"step", [this] { controller().drive_turn(orders, player(), false, input, 2); }, battle::drive_state_t::move,
         true},
        {"still", [this] { controller().drive_still_turn(orders, player(), false, input, 2); },
         battle::drive_state_t::still, true},
        {"unit command", [this] { controller().drive_unit_command(orders, player(), false, input); },
         battle::drive_state_t::unit_command, true},
        {"record",
         [this] {
             controller().drive_record_turn(
                 orders, player(), false, input,
                 std::make_shared<battle::turn_command_t>(nullptr, 0, std::weak_ptr<battle::unit::object_t>{}, 0));
         },
         battle::drive_state_t::record, true},
        {"command", [this] { controller().drive_command_turn(orders, player(), false, 1); },
         battle::drive_state_t::command, false},
    };
    for (const driver_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        input.fresh_input = true;
        controller().menu_latch = true;
        controller().follow_up_phase = 3;
        battle::save_pending = false;
        auto earlier = std::make_shared<battle::act::turnend_t>(false, false);
        orders = {earlier};
        const std::weak_ptr<battle::act::order_t> released = earlier;
        earlier.reset();
        rules.calls.clear();

        c.drive();
        EXPECT_EQ(controller().state, c.state);
        EXPECT_EQ(controller().follow_up_phase, 0);
        EXPECT_FALSE(controller().menu_latch);
        EXPECT_TRUE(battle::save_pending);
        EXPECT_EQ(rules.calls.front(), "round");
        // The vector holds this turn's orders only, its turn end last.
        EXPECT_TRUE(released.expired());
        ASSERT_FALSE(orders.empty());
        EXPECT_NE(dynamic_cast<battle::act::turnend_t*>(orders.back().get()), nullptr);
        // Every driver but the follow-ups' uses the input up.
        EXPECT_EQ(input.fresh_input, !c.refreshes);
        acknowledge_turn();
    }
}

TEST_F(TurnDrivers, AStepMovesOnlyForADirectionUpToEightAndLogsAnyOther)
{
    log_enabled = 1;
    log_start();
    const struct {
        std::int32_t direction;
        Lines calls;
        bool logged;
    } cases[] = {{0, {"round", "move 0"}, false},
                 {8, {"round", "move 8"}, false},
                 {9, {"round"}, true},
                 {-1, {"round"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        rules.calls.clear();
        std::uint32_t recorded = 0;
        rules.on_move = [&](battle::order_list_t&) { recorded = player().pc().command_id; };
        const std::size_t lines_before = log_lines().size();
        controller().drive_turn(orders, player(), false, input, c.direction);
        EXPECT_EQ(rules.calls, c.calls);
        if (c.direction == 0) {
            EXPECT_EQ(recorded, 0x10000081u) << "recorded before the move";
        }
        const Lines lines = log_lines();
        EXPECT_EQ(lines.size(), lines_before + (c.logged ? 1 : 0));
        if (c.logged && !lines.empty()) {
            EXPECT_NE(lines.back().find(std::to_string(c.direction) + ", which is no direction"), std::string::npos)
                << lines.back();
        }
        acknowledge_turn();
    }
}

TEST_F(TurnDrivers, AStillTurnAppendsTheStandstillFacingTheDirection)
{
    controller().drive_still_turn(orders, player(), false, input, 5);
    ASSERT_GE(orders.size(), 2u);
    const auto* still = dynamic_cast<const battle::act::still_t*>(orders.front().get());
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->unit, player().unit_id);
    EXPECT_EQ(still->direction, 5);
}

TEST_F(TurnDrivers, TwoTurnsInARowGetConsecutiveLogKeys)
{
    std::vector<std::uint64_t> keys;
    rules.on_move = [&](battle::order_list_t&) { keys.push_back(battle::act::log_sequence); };
    controller().drive_turn(orders, player(), false, input, 2);
    acknowledge_turn();
    controller().drive_turn(orders, player(), false, input, 2);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1], keys[0] + 1);
}

TEST_F(TurnDrivers, TheControllerIsReadyAgainOnceThePlaybackEndsAndTheTurnIsAcknowledged)
{
    controller().check_floor_events(input);
    ASSERT_TRUE(controller().ready);
    rules.on_move = [](battle::order_list_t& turn) { turn.push_back(std::make_shared<waiting_order_t>(1.0)); };
    controller().drive_turn(orders, player(), false, input, 2);
    EXPECT_FALSE(controller().ready);
    EXPECT_TRUE(controller().is_busy());
    EXPECT_EQ(system().fast_forward_factor(), 5.0);

    shown().advance_playback(1.0);
    input.fresh_input = true;
    controller().on_input(input);
    EXPECT_FALSE(controller().ready); // the follow-ups have not seen the turn yet
    acknowledge_turn();
    controller().on_input(input);
    EXPECT_TRUE(controller().ready);
    EXPECT_EQ(system().fast_forward_factor(), 1.0);
}

TEST_F(TurnDrivers, TheReleasingWrappersRunTheirDrivers)
{
    controller().drive_command_turn_and_release(player(), false, 0);
    EXPECT_EQ(controller().state, battle::drive_state_t::command);
    EXPECT_TRUE(input.fresh_input);

    controller().drive_record_turn_and_release(
        player(), false, input,
        std::make_shared<battle::turn_command_t>(nullptr, 0, std::weak_ptr<battle::unit::object_t>{}, 0));
    EXPECT_EQ(controller().state, battle::drive_state_t::record);
    EXPECT_FALSE(input.fresh_input);
}

TEST_F(TurnDrivers, TheCommandEpilogueUsesTheInputUpWithOrWithoutItsSound)
{
    for (const bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        shell.sounds.clear();
        input.fresh_input = true;
        controller().ready = false;
        controller().refresh_after(input, sound);
        EXPECT_FALSE(input.fresh_input);
        EXPECT_TRUE(controller().ready); // the floor events ran with the input
        EXPECT_EQ(shell.sounds, sound ? std::vector<std::string>{"se001"} : std::vector<std::string>{});
    }
}

} // namespace
