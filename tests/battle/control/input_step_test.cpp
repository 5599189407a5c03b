#include "battle/control/controller_fixture.h"

#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace orvane;
using namespace orvane::test;

namespace {

class InputStep : public ControllerTest {
protected:
    void TearDown() override
    {
        data::change_latest_result().kind = -1;
        ControllerTest::TearDown();
    }

    // Keeps the controller busy until `finish_playback`.
    void start_playback()
    {
        playing = shown().make_stopper();
        shown().main_container()->push(playing);
    }
    void finish_playback() { playing->finish(); }
    long count(const std::string& call) const { return std::count(port.calls.begin(), port.calls.end(), call); }

    battle::presentation_command_ptr playing;
};

TEST_F(InputStep, APressBufferedWhileATurnPlaysIsCarriedOutOnlyWhenRecent)
{
    struct case_t {
        const char* name;
        double before_ready;
        bool opened;
    };
    const case_t cases[] = {{"0.25 s before", 0.25, true}, {"0.35 s before", 0.35, false}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        port.calls.clear();
        port.opened.clear();
        step();
        ASSERT_TRUE(controller().ready);
        start_playback();
        step();
        EXPECT_FALSE(controller().ready);
        tap(dik::escape);
        EXPECT_EQ(count("facility 1 0"), 0);
        step(c.before_ready);
        finish_playback();
        step();
        EXPECT_EQ(count("facility 1 0"), c.opened ? 1 : 0);
    }
}

TEST_F(InputStep, AMessageBoxDiscardsBufferedPresses)
{
    step();
    start_playback();
    step();
    tap(dik::escape);
    EXPECT_TRUE(controller().buffered_input.pending);
    auto box = std::make_shared<int>(0);
    controller().blockers.push_back(box);
    step();
    EXPECT_FALSE(controller().buffered_input.pending);
    box.reset();
    finish_playback();
    step();
    EXPECT_TRUE(controller().ready);
    EXPECT_EQ(count("facility 1 0"), 0);
}

TEST_F(InputStep, ScheduledCommandsRunBySmallestPriorityOnePerCall)
{
    auto& heap = system().scheduled_commands;
    for (const battle::scheduled_command_t entry : {battle::scheduled_command_t{0x10000080, 5, 0, 5},
                                                     battle::scheduled_command_t{0x10000080, 1, 0, 1},
                                                     battle::scheduled_command_t{0, 2, 0, 2},
                                                     battle::scheduled_command_t{0x10000080, 3, 0, 3}}) {
        heap.push_back(entry);
        std::push_heap(heap.begin(), heap.end(), battle::runs_after);
    }
    const auto priorities_left = [&] {
        std::vector<std::int32_t> left;
        for (const auto& entry : heap)
            left.push_back(entry.priority);
        std::sort(left.begin(), left.end());
        return left;
    };
    step();
    EXPECT_EQ(priorities_left(), (std::vector<std::int32_t>{2, 3, 5}));
    EXPECT_EQ(controller().state, battle::drive_state_t::record);
    // The entry without a kind is dropped on the way to the next one.
    step();
    EXPECT_EQ(priorities_left(), (std::vector<std::int32_t>{5}));
    // A busy controller lets them wait.
    start_playback();
    step();
    EXPECT_EQ(priorities_left(), (std::vector<std::int32_t>{5}));
    finish_playback();
    step();
    EXPECT_TRUE(heap.empty());
}

TEST_F(InputStep, ARepeatRequestPlacesThenStepsThenEndsWithOneFollowUp)
{
    auto& foe = floor.unit('e');
    controller().repeat_request = std::make_unique<battle::repeat_request_t>();
    controller().repeat_request->count = 2;
    controller().repeat_request->placements[std::uint32_t(foe.unit_id)] = {2, 1};

    step();
    EXPECT_EQ(foe.area, (stratum::cell_box{2, 1, 3, 2}));
    EXPECT_EQ(foe.dir, 6); // it came from the east
    EXPECT_EQ(commands_named("set_direction"), 1);
    EXPECT_EQ(commands_named("put_on_cell"), 1);
    EXPECT_EQ(rules.calls, (std::vector<std::string>{"round", "move 2"}));
    EXPECT_EQ(controller().seen_lowers.size(), 1u);

    step();
    EXPECT_EQ(std::count(rules.calls.begin(), rules.calls.end(), "move 2"), 2);
    EXPECT_EQ(controller().repeat_request->count, 0);

    acknowledge_turn();
    port.calls.clear();
    step();
    EXPECT_EQ(controller().repeat_request, nullptr);
    EXPECT_EQ(count("follow_up"), 1);
    EXPECT_EQ(std::count(rules.calls.begin(), rules.calls.end(), "move 2"), 2);
}

TEST_F(InputStep, FollowUpsRunUntilTheTurnIsAcknowledgedAndStopWhenNothingMoves)
{
    step();
    ++system().pc_turns;
    int calls = 0;
    port.on_follow_up = [&](battle::main_t& controller) {
        if (++calls == 3)
            *controller.turn_mark = system().turn_words();
        ++controller.follow_up_phase;
    };
    step();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(controller().ready);

    // A stepper that moves nothing is called once, not for ever.
    port.on_follow_up = nullptr;
    port.calls.clear();
    ++system().pc_turns;
    step();
    EXPECT_EQ(count("follow_up"), 1);
}

// A player kept from acting has its turns driven without a command, one turn in each step, as
// each turn's playback would take its frames; the steps stop driving once it can act again.
TEST_F(InputStep, ABlockedPlayersTurnsAreDrivenOneInEachStep)
{
    step();
    int follow_ups = 0;
    port.on_follow_up = [&](battle::main_t& controller) {
        controller.step_follow_up();
        if (++follow_ups == 40) // a bound for a stepper that drives them all in one step
            port.block_reason = 0;
    };
    port.block_reason = 4;
    ++system().pc_turns;
    ++system().en_turns;
    for (long turn = 1; turn <= 3; ++turn) {
        step();
        EXPECT_EQ(std::count(rules.calls.begin(), rules.calls.end(), "round"), turn);
        EXPECT_FALSE(controller().ready);
    }
    port.block_reason = 0;
    step();
    step();
    EXPECT_EQ(std::count(rules.calls.begin(), rules.calls.end(), "round"), 3);
    EXPECT_TRUE(controller().ready);
}

// Once the floor has its result a player kept from acting (asleep as it fell) has no turn
// driven: the turn closes and the controller ends the floor.
TEST_F(InputStep, ABlockedPlayerHasNoTurnDrivenOnceTheFloorHasItsResult)
{
    step();
    port.on_follow_up = [](battle::main_t& controller) { controller.step_follow_up(); };
    port.block_reason = 4;
    ++system().pc_turns;
    ++system().en_turns;
    data::change_latest_result().kind = 0;
    step();
    step();
    EXPECT_EQ(std::count(rules.calls.begin(), rules.calls.end(), "round"), 0);
    EXPECT_TRUE(made.expired());
}

TEST_F(InputStep, TheWheelAndTheLogKeysOpenTheLogView)
{
    struct case_t {
        const char* name;
        std::int64_t wheel;
        std::uint8_t key;
        const char* opened;
    };
    const case_t cases[] = {
        {"wheel grew", 2, 0, "log_view -1"},
        {"wheel shrank", -1, 0, "log_view 1"},
        {"page up", 0, dik::page_up, "log_view -1"},
        {"page down", 0, dik::page_down, "log_view 1"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        input.input_info->wheel_total = 0;
        port.opened.clear();
        step();
        ASSERT_TRUE(controller().accepting);
        port.calls.clear();
        input.input_info->wheel_total = c.wheel;
        if (c.key != 0)
            tap(c.key);
        else
            step();
        EXPECT_EQ(count(c.opened), 1);
        EXPECT_EQ(controller().blockers.size(), 1u);
        EXPECT_TRUE(controller().buffered_input.skip_next);
    }
}

TEST_F(InputStep, TheRadarModeStepsAndIsSavedAtOnce)
{
    struct case_t {
        std::int32_t variable;
        std::uint8_t key;
        std::int32_t mode;
        bool saved;
    };
    const case_t cases[] = {
        {1, dik::end, 2, true},  {2, dik::end, 3, true}, {3, dik::end, 1, true}, {0, dik::end, 3, true},
        {1, dik::c, 3, true},    {3, dik::home, 2, true}, {2, dik::c, 1, true},   {7, dik::end, 7, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::to_string(c.variable) + " key " + std::to_string(c.key));
        data::set_variable(data::var_radar_mode, c.variable);
        shown().radar_mode_set = c.variable == 0 ? 2 : c.variable;
        step();
        port.calls.clear();
        controller().buffered_input.skip_next = false;
        tap(c.key);
        EXPECT_EQ(data::get_variable(data::var_radar_mode), c.mode);
        EXPECT_EQ(count("save"), c.saved ? 1 : 0);
        EXPECT_EQ(controller().buffered_input.skip_next, c.saved);
    }
}

TEST_F(InputStep, AfterTheRadarChangeTheNextFlaggedPressIsSkipped)
{
    data::set_variable(data::var_radar_mode, 2);
    step();
    tap(dik::end);
    ASSERT_TRUE(controller().buffered_input.skip_next);
    start_playback();
    // Space is shared by the stand-still and menu bindings: it fires at its release, flagged.
    for (int round = 0; round < 2; ++round) {
        devices.keys[dik::space] = true;
        step();
        devices.keys[dik::space] = false;
        step();
        EXPECT_EQ(controller().buffered_input.menu.value.has_value(), round == 1);
    }
    EXPECT_FALSE(controller().buffered_input.skip_next);
}

TEST_F(InputStep, TheDeferredSaveIsWrittenOnceTheControllerIsReadyAgain)
{
    step();
    battle::save_pending = true;
    start_playback();
    step();
    EXPECT_EQ(count("save"), 0);
    finish_playback();
    system().state_maker->skip_next = false;
    step();
    EXPECT_EQ(count("save"), 1);
    EXPECT_FALSE(battle::save_pending);
    EXPECT_TRUE(system().state_maker->skip_next);
    ASSERT_EQ(shown().callbacks.size(), 1u);
    shown().callbacks.back()();
    EXPECT_EQ(presentation.calls.back(), "end_actor_waits");
    step();
    EXPECT_EQ(count("save"), 1);
}

TEST_F(InputStep, F2OpensTheManualWhileReady)
{
    step();
    tap(dik::f2);
    EXPECT_EQ(count("manual"), 1);
    EXPECT_FALSE(controller().ready);
    EXPECT_FALSE(controller().menu_latch);
}

TEST_F(InputStep, TheControllerEndsItselfAtItsNextReadyStepOnceTheResultIsSet)
{
    start_playback();
    step();
    data::change_latest_result().kind = 0;
    step();
    EXPECT_FALSE(made.expired()); // not ready yet
    finish_playback();
    step();
    EXPECT_TRUE(made.expired());
}

TEST_F(InputStep, KeyHoldsAreRegisteredWhileOnTopAndReleasedOtherwise)
{
    step();
    const auto handles = controller().hold_handles;
    EXPECT_TRUE(std::all_of(handles.begin(), handles.end(), [](std::uint32_t h) { return h != 0; }));
    ASSERT_NE(input_info::direction_keys_in_force(input_info::cardinal_direction_keys()), nullptr);
    EXPECT_EQ((*input_info::direction_keys_in_force(input_info::cardinal_direction_keys()))[0], 0xCB);
    input.on_top = false;
    step();
    EXPECT_EQ(controller().hold_handles, (std::array<std::uint32_t, 3>{}));
    EXPECT_EQ(input_info::direction_keys_in_force(input_info::cardinal_direction_keys()), nullptr);
}

TEST_F(InputStep, TheExclamationPopsOverThePlayerAndHoldsTheNextCommandOff)
{
    // It pops only outside rooms.
    floor = build_fixture_floor(system(), {"######", "#+p+e#", "######"},
                                legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}},
                                                   {'e', {.race = 20, .side = 0x0100}}},
                                         .lowers = {}});
    step();
    system().pending_exclamations.push_back(1);
    auto guard = std::make_shared<int>(0);
    system().exclamation_guard = guard;
    step();
    EXPECT_FALSE(system().pending_exclamations.empty()); // the guard still lives
    guard.reset();
    step();
    EXPECT_TRUE(system().pending_exclamations.empty());
    EXPECT_EQ(shown().callbacks.size(), 1u);
    EXPECT_FALSE(controller().can_accept());
    step(0.81);
    EXPECT_TRUE(controller().can_accept());
}

// Return carries out the basic skill once per press, also a press buffered while the last
// turn still plays; held on past the end of the turn's playback, it goes on as a held direction
// key does.
TEST_F(InputStep, OneReturnPressGivesOneUnitCommand)
{
    struct case_t {
        const char* name;
        int busy_before;      // frames the last turn's playback still runs
        int down_from;        // the key is down in frames [down_from, down_to) of 1/60 s
        int down_to;
        int playback_frames;  // frames each new turn's playback keeps the controller busy
        std::uint32_t turns;  // player turns carried out
    };
    const case_t cases[] = {
        {"a one-frame press", 0, 0, 1, 12, 1},
        {"released during the playback", 0, 0, 6, 12, 1},
        {"released as the playback ends", 0, 0, 12, 12, 1},
        {"held past the playback", 0, 0, 20, 12, 2},
        {"a one-frame press while the last turn plays", 5, 2, 3, 12, 1},
        {"pressed while the last turn plays, held as it ends", 5, 2, 9, 12, 1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        step();
        ASSERT_TRUE(controller().ready);
        const std::uint32_t turns = system().pc_turns;
        int busy_left = c.busy_before;
        if (busy_left > 0)
            start_playback();
        for (int frame = 0; frame < 40; ++frame) {
            devices.keys[dik::enter] = frame >= c.down_from && frame < c.down_to;
            const std::uint32_t before = system().pc_turns;
            step(1.0 / 60.0);
            if (system().pc_turns != before) {
                acknowledge_turn();
                start_playback();
                busy_left = c.playback_frames;
            } else if (busy_left > 0 && --busy_left == 0) {
                finish_playback();
            }
        }
        devices.keys[dik::enter] = false;
        EXPECT_EQ(system().pc_turns - turns, c.turns);
        if (busy_left > 0)
            finish_playback();
        step(1.0);
    }
}

// Space held with a Return press asks for a still turn; typed while the last turn still plays,
// it stays a still turn even when Space is let go before that playback ends.
TEST_F(InputStep, AStandstillTypedWhileATurnPlaysStaysAStandstill)
{
    struct case_t {
        const char* name;
        int space_to; // Space is down in frames [1, space_to), Return in frame 1 only
        battle::drive_state_t kind;
    };
    const case_t cases[] = {
        {"Space let go before the playback ends", 4, battle::drive_state_t::still},
        {"Space held past the playback's end", 20, battle::drive_state_t::still},
        {"Return alone", 1, battle::drive_state_t::unit_command},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        step();
        ASSERT_TRUE(controller().ready);
        const std::uint32_t turns = system().pc_turns;
        start_playback();
        std::optional<battle::drive_state_t> driven;
        for (int frame = 0; frame < 30; ++frame) {
            devices.keys[dik::space] = frame >= 1 && frame < c.space_to;
            devices.keys[dik::enter] = frame == 1;
            if (frame == 10)
                finish_playback();
            const std::uint32_t before = system().pc_turns;
            step(1.0 / 60.0);
            if (system().pc_turns != before && !driven) {
                driven = controller().state;
                acknowledge_turn();
            }
        }
        devices.keys[dik::space] = false;
        EXPECT_EQ(system().pc_turns - turns, 1u);
        EXPECT_EQ(driven, c.kind);
        // The saved turn's join never finishes by itself here.
        for (const auto& command : shown().commands)
            command->finish();
        step(1.0);
    }
}

} // namespace
