#include "battle/control/controller_fixture.h"

#include "battle/act/playback/log.h"
#include "battle/control/floor_start.h"
#include "battle/control/main.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "support/temp_folder.h"
#include "foundation/log/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class FirstPass : public ControllerTest {
protected:
    void start_pending() { system().pending_start = std::make_shared<int>(0); }
};

TEST_F(FirstPass, OrdersOfSeveralSecondsEndWithinTheCall)
{
    start_pending();
    rules.on_arrival = [](battle::order_list_t& orders) { orders.push_back(std::make_shared<waiting_order_t>(1.6)); };
    const std::uint64_t key = battle::act::log_sequence;
    mark_calls();
    battle::on_initialized(system());
    // The floor's start goes into the command container ahead of the pass.
    const Lines shown_calls = calls_since_mark();
    ASSERT_GE(shown_calls.size(), 2u);
    EXPECT_EQ(Lines(shown_calls.begin(), shown_calls.begin() + 2), (Lines{"#1 callback 1", "#1 into second"}));
    EXPECT_TRUE(shown().playback_idle());
    EXPECT_EQ(presentation.calls_of("advance_playback"), Lines(4, "advance_playback 0.5"));
    EXPECT_EQ(battle::act::log_sequence, key + 1);
    const stratum::grid_no cell = stratum::to_grid_no({player().area.x0, player().area.y0});
    EXPECT_EQ(rules.calls, Lines{"moved " + std::to_string(cell) + " -1 1 0"});
    EXPECT_TRUE(system().initialized);
    EXPECT_EQ(system().pending_start, nullptr);
}

// A restored floor's marked units are marked on their actors before the pass, with the map's
// reveal flag; a fresh floor has none to mark.
TEST_F(FirstPass, ARestoredFloorsMarksReachTheActorsBeforeThePass)
{
    start_pending();
    battle::on_initialized(system());
    EXPECT_TRUE(presentation.calls_of("refresh_party_marks").empty());

    data::change_dungeon_record().display_flags = 0x3;
    system().restored_markers = std::make_unique<std::set<std::uint32_t>>(std::set<std::uint32_t>{7, 3});
    start_pending();
    mark_calls();
    battle::on_initialized(system());
    data::change_dungeon_record().display_flags = 0;
    const Lines shown_calls = calls_since_mark();
    ASSERT_GE(shown_calls.size(), 3u);
    EXPECT_EQ(shown_calls[2], "refresh_party_marks [3 7] 1");
    EXPECT_EQ(rules.calls.size(), 2u) << "the pass follows";
}

TEST_F(FirstPass, ASecondCallOnlySetsTheFlag)
{
    start_pending();
    battle::on_initialized(system());
    system().initialized = false;
    rules.calls.clear();
    battle::on_initialized(system());
    EXPECT_TRUE(rules.calls.empty());
    EXPECT_EQ(shown().callbacks.size(), 1u);
    EXPECT_TRUE(system().initialized);
}

TEST_F(FirstPass, WithoutAPlayerNothingIsShownButTheStartIsTaken)
{
    system().units.erase(std::uint32_t(player().unit_id));
    system().player_cache.reset();
    start_pending();
    battle::on_initialized(system());
    EXPECT_TRUE(rules.calls.empty());
    EXPECT_TRUE(shown().callbacks.empty());
    EXPECT_EQ(system().pending_start, nullptr);
    EXPECT_TRUE(system().initialized);
}

TEST_F(FirstPass, ACommandThatNeverEndsStopsTheDrainWithAWarning)
{
    start_pending();
    rules.on_arrival = [](battle::order_list_t& orders) { orders.push_back(std::make_shared<endless_order_t>()); };
    log_start();
    battle::on_initialized(system());
    EXPECT_FALSE(shown().playback_idle());
    EXPECT_EQ(presentation.calls_of("advance_playback").size(), 1200u);
    EXPECT_EQ(read_file_bytes(log_file_path()),
              "battle\\main(1): warning: on_initialized. the first presentation did not end within 600 s; the floor "
              "starts without waiting for it\r\n");
    EXPECT_TRUE(system().initialized);
}

// Installed, the battle's floor start runs the first pass and makes one controller per floor.
TEST_F(FirstPass, TheInstalledStartRunsTheFirstPassAndMakesTheController)
{
    battle::install_floor_start_controller();
    struct default_back_t {
        ~default_back_t() { battle::install_floor_start_port(nullptr); }
    } default_back;
    start_pending();
    battle::floor_start_port().on_initialized(system());
    EXPECT_TRUE(system().initialized);
    EXPECT_EQ(system().pending_start, nullptr);
    const auto player_unit = battle::get_player_unit(system());
    ASSERT_NE(player_unit, nullptr);
    battle::floor_start_port().start_controller(system(), player_unit);
    made = battle::floor_controller(system());
    ASSERT_FALSE(made.expired());
    battle::floor_start_port().start_controller(system(), player_unit);
    EXPECT_EQ(battle::floor_controller(system()), made.lock());
}

} // namespace
