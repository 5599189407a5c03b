#include "battle/control/controller_fixture.h"

#include "battle/act/playback/log.h"
#include "battle/control/floor_start.h"
#include "battle/keys/key_config.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "core/frame_hit_record.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "foundation/settings/settings.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class FloorController : public ControllerTest {
protected:
    void TearDown() override
    {
        settings.btl_skip_enable = 0;
        ControllerTest::TearDown();
    }

    void open_on_floor_kind(std::uint32_t kind, const std::string& notice)
    {
        use_texts(battle::bt_text_message_group, {{6, notice}});
        system().floor_info = std::make_unique<battle::floor_info_t>();
        system().floor_info->floor_word = battle::with_floor_type(0, kind);
        controller();
    }
    // Puts the player out of the floor's units, as a defeat leaves it.
    void lose_the_player()
    {
        const auto player_id = std::uint32_t(player().unit_id);
        system().player_cache.reset();
        system().units.erase(player_id);
        floor.units.erase('p');
    }
    void remove_the_foe() { system().units.erase(std::uint32_t(floor.unit('e').unit_id)); }
};

struct factor_case_t {
    const char* name;
    bool skip_setting;
    bool with_controller;
    bool playing; // a command of the main container still runs
    bool turn_unacknowledged;
    double factor;
};

TEST_F(FloorController, FastForwardFactorFollowsTheSettingAndTheController)
{
    const factor_case_t cases[] = {
        {"waiting for the player", false, true, false, false, 1.0},
        {"skip setting while waiting", true, true, false, false, 5.0},
        {"no controller", false, false, false, false, 5.0},
        {"a turn playing", false, true, true, false, 5.0},
        {"turn not acknowledged", false, true, false, true, 5.0},
    };
    for (const factor_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        if (const auto live = made.lock())
            live->suicide();
        settings.btl_skip_enable = c.skip_setting ? 1 : 0;
        shown().commands.clear();
        acknowledge_turn();
        if (c.with_controller)
            controller();
        if (c.playing)
            shown().main_container()->push(shown().make_stopper());
        if (c.turn_unacknowledged)
            ++system().pc_turns;
        system().held_fast_forward = std::make_shared<int>(0);
        EXPECT_EQ(system().fast_forward_factor(), c.factor);
        // Normal speed lets go of whatever kept the floor fast.
        EXPECT_EQ(system().held_fast_forward == nullptr, c.factor == 1.0);
    }
}

TEST_F(FloorController, TheSystemAnswersForItsController)
{
    EXPECT_FALSE(system().floor_input_ready());
    EXPECT_FALSE(system().has_repeat_request());
    controller();
    EXPECT_TRUE(system().floor_input_ready());
    controller().repeat_request = std::make_unique<battle::repeat_request_t>();
    EXPECT_TRUE(system().has_repeat_request());
    EXPECT_TRUE(system().has_player());
    lose_the_player();
    EXPECT_FALSE(system().has_player());
}

TEST_F(FloorController, TheOpeningNoticeHoldsCommandsBackUntilClosed)
{
    open_on_floor_kind(1, "Beware");
    EXPECT_EQ(presentation.calls_of("notice_box"), Lines{"notice_box \"Beware\""});
    EXPECT_EQ(controller().blockers.size(), 1u);
    system().state_maker->skip_next = false;
    EXPECT_TRUE(controller().is_busy());
    EXPECT_FALSE(system().state_maker->skip_next);

    shown().boxes.clear();
    EXPECT_FALSE(controller().is_busy());
    EXPECT_TRUE(system().state_maker->skip_next); // the time in the box is not played
    system().state_maker->skip_next = false;
    EXPECT_FALSE(controller().is_busy());
    EXPECT_FALSE(system().state_maker->skip_next); // once
}

TEST_F(FloorController, OnlyAFloorOfKindOneWithANoticeTextOpensOne)
{
    const std::pair<std::uint32_t, const char*> cases[] = {{0, "Beware"}, {2, "Beware"}, {1, ""}};
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(kind);
        if (const auto live = made.lock())
            live->suicide();
        open_on_floor_kind(kind, text);
        EXPECT_TRUE(controller().blockers.empty());
        EXPECT_FALSE(controller().is_busy());
    }
    EXPECT_TRUE(presentation.calls_of("notice_box").empty());
}

TEST_F(FloorController, BlockersArePrunedOnlyFromTheEnd)
{
    auto below = std::make_shared<int>(0), above = std::make_shared<int>(0);
    controller().blockers = {below, above};
    below.reset();
    EXPECT_TRUE(controller().is_busy());
    EXPECT_EQ(controller().blockers.size(), 2u); // the dead one below a live one stays
    above.reset();
    EXPECT_FALSE(controller().is_busy());
    EXPECT_TRUE(controller().blockers.empty());
}

TEST_F(FloorController, EachHoldMakesTheControllerBusy)
{
    const std::pair<const char*, std::function<void()>> holds[] = {
        {"playback", [this] { shown().main_container()->push(shown().make_stopper()); }},
        {"input lock", [this] { system().input_lock = 1; }},
        {"away", [this] {
             system().away = true;
             shell.on_top = false;
         }},
    };
    for (const auto& [name, apply] : holds) {
        SCOPED_TRACE(name);
        apply();
        EXPECT_TRUE(controller().is_busy());
        EXPECT_FALSE(controller().can_accept());
        for (const auto& command : shown().commands)
            command->finish();
        system().input_lock = 0;
        shell.on_top = true;
        EXPECT_FALSE(controller().is_busy());
        EXPECT_FALSE(system().away); // cleared once the dungeon is on top again
    }
    // A command of the second container does not hold commands back.
    shown().second_container()->push(shown().make_stopper());
    EXPECT_FALSE(controller().is_busy());
}

TEST_F(FloorController, AcceptingNeedsTheTurnWordsTheWindowAndTheHoldOffTime)
{
    EXPECT_TRUE(controller().is_ready_for(input));
    ++system().en_turns;
    EXPECT_FALSE(controller().can_accept());
    acknowledge_turn();
    controller().hold_off_until = clock.now() + 0.5;
    EXPECT_FALSE(controller().can_accept());
    clock.advance(0.6);
    EXPECT_TRUE(controller().can_accept());
    input.window_active = false;
    EXPECT_FALSE(controller().is_ready_for(input));
    input.window_active = true;
    input.advancing = false;
    EXPECT_FALSE(controller().is_ready_for(input));
}

TEST_F(FloorController, TheLeftButtonKeepsTheLastTurnsKindAcrossTurns)
{
    const std::pair<bool, battle::drive_state_t> cases[] = {{true, battle::drive_state_t::move},
                                                            {false, battle::drive_state_t::idle}};
    for (const auto& [held, expected] : cases) {
        SCOPED_TRACE(held);
        controller().ready = false;
        controller().state = battle::drive_state_t::move;
        devices.mouse[0] = held;
        controller().refresh_ready(input);
        EXPECT_TRUE(controller().ready);
        EXPECT_EQ(controller().state, expected);
    }
}

// An item the pointer captured before the controller becomes ready is let go, and the
// controller becomes ready one refresh later.
TEST_F(FloorController, ACapturedPointerItemIsLetGoBeforeTheControllerBecomesReady)
{
    const struct {
        const char* name;
        bool enabled;
        std::int32_t item;
        bool was_ready;
        bool ready_at_once;
        bool dropped;
    } cases[] = {
        {"captured", true, 3, false, false, true},
        {"switched off", false, 3, false, true, false},
        {"nothing captured", true, -1, false, true, false},
        {"ready already", true, 3, true, true, false},
    };
    core::frame_hit_record_t& record = core::frame_hit_record();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record = {.item = c.item, .second = 5, .x = 2.5, .y = 4.0, .enabled = c.enabled};
        controller().ready = c.was_ready;
        controller().refresh_ready(input);
        EXPECT_EQ(controller().ready, c.ready_at_once);
        EXPECT_TRUE(controller().accepting);
        EXPECT_EQ(record.item, c.dropped ? -1 : c.item);
        EXPECT_EQ(record.second, c.dropped ? -1 : 5);
        EXPECT_EQ(record.x, c.dropped ? -1.0 : 2.5);
        EXPECT_EQ(record.y, c.dropped ? -1.0 : 4.0);
        EXPECT_EQ(record.enabled, c.enabled);
        controller().refresh_ready(input);
        EXPECT_TRUE(controller().ready);
    }
    record = {};
}

TEST_F(FloorController, AKeyHeldThroughATurnIsUsedUpWhenTheControllerBecomesReady)
{
    using overlap_t = data::KEYCFG::overlapable_t::overlap_t;
    data::KEYCFG::overlapable_t& confirm = controller().keys->pairs[0][0];
    const data::KEYCFG::overlapable_t kept = confirm;
    constexpr std::uint8_t enter = 0x1C;
    confirm.key = enter;
    const auto shared = std::make_shared<overlap_t>(overlap_t{enter, overlap_t::armed});
    confirm.key_overlaps = {shared};
    devices.keys[enter] = true;
    controller().ready = false;
    controller().refresh_ready(input);
    const std::uint16_t state = shared->state;
    confirm = kept;
    ASSERT_TRUE(controller().ready);
    EXPECT_EQ(state, overlap_t::consumed);
}

TEST_F(FloorController, TheWinEventFiresOncePerSettingAndWaitsForTheLastFoe)
{
    system().win_event = 1;
    controller().check_floor_events(input); // becomes ready, a foe is left
    EXPECT_EQ(system().win_event, 1);
    EXPECT_TRUE(shown().callbacks.empty());
    controller().check_floor_events(input); // stays ready: a counter of 1 is not tested again
    EXPECT_TRUE(shown().callbacks.empty());

    remove_the_foe();
    system().win_event = 2; // above 1: tested while the controller stays ready
    mark_calls();
    controller().check_floor_events(input);
    EXPECT_EQ(system().win_event, 0);
    ASSERT_EQ(shown().callbacks.size(), 1u);
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 join_tails main", "#2 wait 0", "#2 after #1", "#3 callback 1", "#3 after #2"}));
    shown().callbacks[0]();
    EXPECT_EQ(queued_labels(), Lines{"win_event"});
    EXPECT_TRUE(made.lock() != nullptr);

    controller().check_floor_events(input);
    EXPECT_EQ(shown().callbacks.size(), 1u);
}

TEST_F(FloorController, AQuietWinWaitsTwoSecondsAndEndsTheFloorAfterTheEvent)
{
    system().quiet_end = true;
    remove_the_foe();
    system().win_event = 1;
    controller();
    mark_calls();
    controller().check_floor_events(input);
    EXPECT_EQ(calls_since_mark()[1], "#2 wait 2");
    ASSERT_EQ(shown().callbacks.size(), 1u);
    shown().callbacks[0]();
    EXPECT_EQ(queued_labels(), Lines{"win_event"});
    EXPECT_TRUE(made.expired());
    EXPECT_TRUE(system().life_tokens.tokens.back().expired());
}

TEST_F(FloorController, DefeatAsksOnceWithTheNameFilledSafely)
{
    use_texts(0, {{41, "%d %s has fallen. %n Again?"}, {42, "Return"}});
    use_texts(battle::bt_text_name_group, {{10, "Hero"}});
    data::set_variable(0, 10);
    controller();
    lose_the_player();
    mark_calls();
    controller().check_floor_events(input);
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 join_tails second",
                                         "query_box #1 \"%d Hero has fallen. %n Again?\" \"Return\"",
                                         "refresh_radar"}));
    EXPECT_TRUE(controller().is_busy()); // the question holds commands back
    EXPECT_FALSE(controller().defeat_pending);

    controller().check_floor_events(input);
    EXPECT_EQ(shown().answers.size(), 1u); // once
    // Yes shows the battle log first; the floor ends once its view has closed.
    shown().answers[0](true);
    EXPECT_FALSE(made.expired());
    ASSERT_EQ(port.opened.size(), 1u);
    port.opened.clear();
    shown().callbacks.back()();
    EXPECT_TRUE(made.expired());
}

TEST_F(FloorController, ADefeatWithoutAQuestionEndsTheFloorAtOnce)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"quiet end", [this] { system().quiet_end = true; }},
        {"no box", [this] { shown().refuse_boxes = true; }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        if (floor.units.count('p') != 0)
            lose_the_player();
        system().quiet_end = false;
        shown().refuse_boxes = false;
        prepare();
        controller();
        controller().check_floor_events(input);
        EXPECT_TRUE(made.expired());
    }
}

TEST_F(FloorController, TheControllerRegistersWithItsCoreAndLeavesIt)
{
    const std::size_t tokens = system().life_tokens.tokens.size();
    const std::size_t owned = system().owned_nodes.size();
    const std::uint32_t inputs = system().inputters.count();
    controller();
    EXPECT_EQ(system().owned_nodes.size(), owned + 1);
    EXPECT_EQ(system().inputters.count(), inputs + 1);
    EXPECT_EQ(system().life_tokens.tokens.size(), tokens + 1);
    EXPECT_FALSE(system().life_tokens.tokens.back().expired());
    EXPECT_EQ(battle::make_floor_controller(system()).get(), made.lock().get()); // one per floor

    made.lock()->suicide();
    EXPECT_TRUE(made.expired());
    EXPECT_EQ(system().owned_nodes.size(), owned);
    EXPECT_TRUE(system().life_tokens.tokens.back().expired());
}

TEST_F(FloorController, AControllerMadeDuringAWalkLeavesTheDeadEntriesToTheWalk)
{
    struct idle_node_t : inputter::node_t {
        void on_input(const inputter::state_t&) override {}
    };
    auto dead = std::make_shared<idle_node_t>();
    auto live = std::make_shared<idle_node_t>();
    const std::uint32_t before = system().inputters.count();
    system().inputters.add(dead);
    system().inputters.add(live);
    dead.reset();
    std::uint32_t count_inside = 0;
    system().inputters.for_each([&](inputter::node_t&) {
        if (made.expired()) {
            controller();
            count_inside = system().inputters.count();
        }
    });
    EXPECT_EQ(count_inside, before + 3); // the dead entry stays while the walk runs
    EXPECT_EQ(system().inputters.count(), before + 2);
    EXPECT_FALSE(controller().self.expired());
}

} // namespace
