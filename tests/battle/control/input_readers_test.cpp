#include "battle/control/controller_fixture.h"

#include "battle/system/world/system.h"
#include "battle/logic/commands/controllers.h"
#include "battle/unit/hug.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "core/cursor_keeper.h"
#include "data/record/game_variables.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;
using namespace orvane::test;
using battle::mouse_command_kind;
using battle::mouse_command_t;

namespace {

constexpr int left = 0, right = 1, fifth = 4;

class InputReaders : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        step();
        ASSERT_TRUE(controller().ready);
        shown_before_ = core::cursor_keeper().shown;
        core::cursor_keeper().shown = true;
    }
    void TearDown() override
    {
        core::cursor_keeper().shown = shown_before_;
        core::cursor_keeper().record.reset();
        ControllerTest::TearDown();
    }

    // The input layer's direction state of this step.
    void hold_direction(std::int32_t direction, std::int32_t press)
    {
        input.input_info->combined.dir8 = direction;
        input.input_info->combined.repeat = press;
    }
    long moves(const std::string& call) const { return std::count(rules.calls.begin(), rules.calls.end(), call); }

private:
    bool shown_before_ = false;
};

TEST_F(InputReaders, TheMenuOpensOnEscapeOrARightClickInTheViewAndNeverWithTheModifier)
{
    auto& c = controller();
    // Escape at once.
    devices.keys[dik::escape] = true;
    EXPECT_EQ(c.read_menu(input, true), (battle::menu_request_t{true, false}));
    devices.next_frame();
    devices.keys[dik::escape] = false;

    // A right click inside the view: latched at the press, opened at the release.
    c.pointer->in_view = true;
    devices.mouse[right] = true;
    EXPECT_EQ(c.read_menu(input, true), std::nullopt);
    EXPECT_TRUE(c.menu_latch);
    devices.next_frame();
    devices.mouse[right] = false;
    EXPECT_EQ(c.read_menu(input, true), (battle::menu_request_t{true, false}));
    EXPECT_FALSE(c.menu_latch);
    devices.next_frame();

    // Outside the view nothing latches.
    c.pointer->in_view = false;
    devices.mouse[right] = true;
    EXPECT_EQ(c.read_menu(input, true), std::nullopt);
    devices.next_frame();
    devices.mouse[right] = false;
    EXPECT_EQ(c.read_menu(input, true), std::nullopt);
    devices.next_frame();

    // With the turn modifier held the request says it is not for the menu; the step opens none.
    devices.keys[dik::tab] = true;
    step();
    tap(dik::escape);
    EXPECT_EQ(std::count(port.calls.begin(), port.calls.end(), "facility 1 0"), 0);
    devices.keys[dik::tab] = false;
    step();
    tap(dik::escape);
    EXPECT_EQ(std::count(port.calls.begin(), port.calls.end(), "facility 1 0"), 1);
}

TEST_F(InputReaders, ShortcutsTakeTheLowestBindingAndThePadByItsMode)
{
    auto& c = controller();
    devices.keys[0x03] = true;
    devices.keys[0x05] = true;
    EXPECT_EQ(c.read_shortcut(input, true), (battle::picked_t{2, false}));
    devices.next_frame();
    devices.keys = {};

    struct case_t {
        int mode;
        int button; // index
        std::int32_t shortcut;
    };
    const case_t cases[] = {{1, 0, 1}, {1, 3, 4}, {1, 4, 5}, {1, 5, 5}, {2, 0, 6}, {2, 4, 10},
                            {2, 5, 10}, {3, 4, 0},  {0, 4, 0}};
    for (const case_t& t : cases) {
        SCOPED_TRACE(std::to_string(t.mode) + " button " + std::to_string(t.button));
        devices.triggers = t.mode;
        devices.pad = {};
        devices.pad[std::size_t(t.button)] = true;
        EXPECT_EQ(c.read_shortcut(input, true).value, t.shortcut);
        devices.next_frame();
    }
}

TEST_F(InputReaders, TheLeaderIsTheNextPartyMemberInIdOrder)
{
    const std::int32_t member = player().race->id;
    struct case_t {
        const char* name;
        data::players_t party;
        std::int32_t next;
    };
    const case_t cases[] = {
        {"next", {{member, 1}, {member + 1, 1}, {member + 2, 1}}, member + 1},
        {"after the last, the first", {{member - 5, 1}, {member, 1}}, member - 5},
        {"alone", {{member, 1}}, 0},
        {"not in the party", {{member + 1, 1}, {member + 2, 1}}, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::change_players() = c.party;
        devices.keys[dik::z] = true;
        EXPECT_EQ(controller().read_leader(input), (battle::picked_t{c.next, false}));
        devices.keys[dik::z] = false;
        devices.next_frame();
    }
    data::change_players() = {{member, 1}, {member + 1, 1}};
    devices.mouse[fifth] = true;
    EXPECT_EQ(controller().read_leader(input), (battle::picked_t{member + 1, true}));
}

TEST_F(InputReaders, AutoAimTakesTheNearestWhenSurroundedElseTheFirstClockwise)
{
    using battle::unit_relation;
    auto& c = controller();
    const auto& foe = floor.shared_unit('e'); // three cells east of the player, who faces east
    const auto& self = floor.shared_unit('p');
    struct case_t {
        const char* name;
        std::vector<std::pair<unit_relation, std::int32_t>> targets; // to `foe`, or `self` below
        bool at_self;
        std::int32_t direction;
    };
    const auto all_sides = [](unit_relation relation) {
        std::vector<std::pair<unit_relation, std::int32_t>> out;
        for (std::int32_t d = 0; d < 8; ++d)
            out.push_back({relation, d});
        return out;
    };
    const case_t cases[] = {
        {"surrounded: the nearest to its neighbouring cell", all_sides(unit_relation::opponent), false, 2},
        // Every side holds the player's own cell: the four sides tie, the first clockwise wins.
        {"surrounded with ties", all_sides(unit_relation::opponent), true, 4},
        {"some sides: the first clockwise from the facing", {{unit_relation::opponent, 2}, {unit_relation::opponent, 6}},
         false, 6},
        {"no opponent: inert before the own side", {{unit_relation::own_side, 3}, {unit_relation::inert, 1}}, false, 1},
        {"only the own side", {{unit_relation::own_side, 0}}, false, 0},
        {"nothing", {}, false, -1},
    };
    for (const case_t& t : cases) {
        SCOPED_TRACE(t.name);
        port.in_reach.clear();
        for (const auto& key : t.targets)
            port.in_reach[key] = t.at_self ? self : foe;
        c.modifier_keys = {true, false};
        EXPECT_EQ(c.read_facing(input).direction, t.direction);
        EXPECT_FALSE(c.modifier_keys.triggered);
    }
}

TEST_F(InputReaders, KeyboardStepsWaitOutATapAndKeepTheDiagonalRule)
{
    port.steps = {{2, 2}, {3, 3}};
    struct case_t {
        const char* name;
        std::int32_t direction;
        bool diagonal_key;
        double held; // seconds after the first frame
        const char* move;
    };
    const case_t cases[] = {
        {"a short tap does nothing", 2, false, 0.04, nullptr},
        {"held", 2, false, 0.1, "move 2"},
        {"a main direction with the diagonal key", 2, true, 0.1, nullptr},
        {"a diagonal with the diagonal key", 3, true, 0.1, "move 3"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        rules.calls.clear();
        acknowledge_turn();
        devices.keys[dik::left_shift] = c.diagonal_key;
        hold_direction(c.direction, 2);
        step();
        hold_direction(c.direction, 1);
        step(c.held);
        hold_direction(-1, 0);
        devices.keys[dik::left_shift] = false;
        if (c.move)
            EXPECT_EQ(moves(c.move), 1);
        else
            EXPECT_TRUE(rules.calls.empty());
        step(0.5);
        battle::first_press_time = 0.0;
    }
}

TEST_F(InputReaders, ARefusedStepTurnsThePlayerWithoutATurn)
{
    const auto turns = system().turn_words();
    hold_direction(4, 2);
    step();
    hold_direction(4, 1);
    step(0.1);
    EXPECT_EQ(player().dir, 4);
    EXPECT_EQ(system().turn_words(), turns);
    EXPECT_TRUE(rules.calls.empty());
    EXPECT_EQ(commands_named("set_direction"), 1);
}

TEST_F(InputReaders, AStepTowardAHiddenUnitBecomesAStillTurnFacingIt)
{
    auto& foe = floor.unit('e');
    foe.area = {2, 1, 3, 2};
    foe.ai_controller = std::make_shared<battle::logic::ai_t>();
    foe.ai_controller->hidden = true;
    dynamic_cast<battle::unit::npc_unit_t&>(foe).hides = true;
    ASSERT_TRUE(foe.is_hidden());
    // Space is shared with the menu, so the stand-still binding has shared states.
    ASSERT_FALSE(data::key_config().pairs[1][0].key_overlaps.empty());
    hold_direction(2, 2);
    step();
    hold_direction(2, 1);
    step(0.1);
    EXPECT_EQ(controller().state, battle::drive_state_t::still);
    for (const auto& overlap : data::key_config().pairs[1][0].key_overlaps)
        EXPECT_EQ(overlap->state, data::KEYCFG::overlapable_t::overlap_t::consumed);
}

TEST_F(InputReaders, TheLeftButtonKeepsTheLastTurnsKindWhileHeld)
{
    auto& c = controller();
    port.steps = {{2, 2}};
    c.pointer->in_view = true;
    c.pointer->direction = 2;
    struct case_t {
        const char* name;
        battle::drive_state_t state;
        bool pressed_now;
        bool right_down;
        bool hover_on_player;
        mouse_command_t expected;
    };
    using battle::drive_state_t;
    const case_t cases[] = {
        {"a new press steps toward the pointer", drive_state_t::idle, true, false, false, {mouse_command_kind::step, 2}},
        {"held from idle does nothing", drive_state_t::idle, false, false, false, {}},
        {"held after a move steps again", drive_state_t::move, false, false, false, {mouse_command_kind::step, 2}},
        {"held after a still turn, nothing to bump", drive_state_t::still, false, false, false, {}},
        {"held after a still turn over the player", drive_state_t::still, false, false, true,
         {mouse_command_kind::still, -1}},
        {"with the right button from idle", drive_state_t::idle, true, true, false, {mouse_command_kind::unit_command, -1}},
        {"with the right button after a command", drive_state_t::unit_command, false, true, false,
         {mouse_command_kind::unit_command, -1}},
        {"with the right button after a move", drive_state_t::move, false, true, false, {}},
    };
    for (const case_t& t : cases) {
        SCOPED_TRACE(t.name);
        c.state = t.state;
        c.hover.hovering = t.hover_on_player;
        c.hover.on_player = t.hover_on_player;
        devices.prev_mouse = {};
        devices.prev_mouse[left] = !t.pressed_now;
        devices.mouse = {};
        devices.mouse[left] = true;
        devices.mouse[right] = t.right_down;
        EXPECT_EQ(c.read_mouse_command(input), t.expected);
    }
    devices.mouse = {};
    c.state = drive_state_t::move;
    EXPECT_EQ(c.read_mouse_command(input), mouse_command_t{});
    EXPECT_EQ(c.state, drive_state_t::idle);
}

TEST_F(InputReaders, TheHoverOverAHeldUnitShowsWhereItsHolderKeepsIt)
{
    auto& c = controller();
    auto& foe = floor.unit('e');
    auto hug = battle::unit::begin_hug(foe, player());
    hug->holder_now_x += 1; // the holder moved: the held unit is kept beside it
    ASSERT_NE(hug->pair(), foe.area);
    port.aimed = floor.shared_unit('e');
    c.pointer->cell = {4, 1};
    c.update_hover();
    EXPECT_TRUE(c.hover.hovering);
    EXPECT_FALSE(c.hover.on_player);
    EXPECT_EQ(c.hover.box, hug->pair());

    // The same cell again is not asked for twice; the player's own cell hovers the player.
    port.calls.clear();
    c.update_hover();
    EXPECT_TRUE(port.calls.empty());
    c.pointer->cell = {1, 1};
    c.update_hover();
    EXPECT_TRUE(c.hover.on_player);
    EXPECT_EQ(c.hover.box, player().area);
}

TEST_F(InputReaders, TheIdlePreviewAppearsATenthOfASecondAfterTheFloorBecameIdle)
{
    auto& c = controller();
    port.in_reach[{battle::unit_relation::opponent, 2}] = floor.shared_unit('e');
    // A facing not previewed yet is shown at the next idle step.
    c.tick_idle(false);
    EXPECT_NE(c.idle_timer.shown, nullptr);
    c.tick_idle(true);
    EXPECT_EQ(c.idle_timer.shown, nullptr);
    c.tick_idle(false);
    EXPECT_EQ(c.idle_timer.shown, nullptr);
    clock.advance(0.05);
    c.tick_idle(false);
    EXPECT_EQ(c.idle_timer.shown, nullptr);
    clock.advance(0.06);
    c.tick_idle(false);
    EXPECT_NE(c.idle_timer.shown, nullptr);
    // Turning away from the opponent takes it down at once.
    player().dir = 6;
    c.tick_idle(false);
    EXPECT_EQ(c.idle_timer.shown, nullptr);
    player().dir = 2;
    c.tick_idle(false);
    EXPECT_NE(c.idle_timer.shown, nullptr);
    // The next command ends it.
    c.tick_idle(true);
    EXPECT_EQ(c.idle_timer.shown, nullptr);
    EXPECT_EQ(c.idle_timer.time, 0.0);
}

} // namespace
