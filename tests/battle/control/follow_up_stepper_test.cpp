#include "battle/control/controller_fixture.h"
#include "battle/control/follow_up_list.h"

#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/moves/floor_item_taking.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

constexpr std::uint8_t left_ctrl = 0x1D;

class FollowUps : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        use_texts(battle::bt_text_message_group, {{143, "item <item>"},
                                                  {145, "trap <trap>"},
                                                  {146, "heavy <trap>"},
                                                  {15, "took <item>"},
                                                  {159, "no skills <unit>"},
                                                  {160, "stuck <unit>"}});
        use_texts(battle::bt_text_name_group, {{10, "Hero"},
                                               {2010, "Pit"},
                                               {0x3000040, "Snare"},
                                               {2012, "Warp"},
                                               {2080, "Mark"}});
        data::item_list_t::reset(data::item_list_id::inventory);
        controller();
        acknowledge_turn();
        *controller().turn_mark = system().turn_words();
    }
    void TearDown() override
    {
        devices.keys[left_ctrl] = false;
        ControllerTest::TearDown();
    }

    // The player p; items i and j; traps h (kind 4), w (kind 5), t (kind 3) and m (passed by).
    fixture_floor_t build_floor() override
    {
        return build_fixture_floor(system(),
                                   {
                                       "##########",
                                       "#p.ihwtjm#",
                                       "##########",
                                   },
                                   legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}}},
                                            .lowers = {{'i', {.race = 310}},
                                                       {'j', {.race = 0x6300001}},
                                                       {'h', {.race = 0x3000040}},
                                                       {'w', {.race = 2012}},
                                                       {'t', {.race = 2010}},
                                                       {'m', {.race = 2080}}}});
    }

    battle::unit::lower_t& lower(char letter) const { return *floor.lowers.find(letter)->second; }
    // An item's name as the battle log colours it (item names come from the item texts, which
    // the tests leave empty).
    std::string item_tag(char letter) const { return "[ffff40]" + std::string(lower(letter).name().view()) + "[]"; }
    // Moves a floor object to another cell of the row.
    void move_lower(char letter, std::int32_t x)
    {
        const auto object = floor.lowers.find(letter)->second;
        system().lowers.erase_by_serial(object->unit_id);
        object->x = x;
        system().lowers.add(object);
    }
    bool on_floor(char letter) const
    {
        const std::int32_t id = lower(letter).unit_id;
        return std::any_of(system().lowers.entries.begin(), system().lowers.entries.end(),
                           [&](const auto& entry) { return entry.lower->unit_id == id; });
    }
    // The player walked from its cell over the cells up to `to - 1` and stopped at `to`.
    void walk_to(std::int32_t to)
    {
        for (std::int32_t x = player().area.x0 + 1; x < to; ++x)
            controller().seen_lowers.push_back({stratum::cell_box::single({x, 1}), false});
        player().area = stratum::cell_box::single({to, 1});
        controller().follow_up_phase = 0;
    }
    // The player put on the cell without passing any.
    void stop_at(std::int32_t x)
    {
        player().area = stratum::cell_box::single({x, 1});
        controller().follow_up_phase = 0;
    }
    // One call of the stepper; the battle-log lines it pushed.
    Lines follow_up()
    {
        mark_calls();
        controller().step_follow_up();
        Lines lines;
        for (const std::string& call : calls_since_mark())
            if (const auto at = call.find("log_ex "); at != std::string::npos)
                lines.push_back(call.substr(call.find('"') + 1, call.rfind('"') - call.find('"') - 1));
        return lines;
    }
    std::size_t inventory_size() const { return data::item_list_t::unpack(data::item_list_id::inventory).size(); }
};

TEST_F(FollowUps, AMoveOverSeveralCellsLeavesPassedItemsAndTakesWhatLiesOnTheLastCell)
{
    move_lower('j', 6); // the item j lies with the Pit where the player stops
    walk_to(6);
    EXPECT_EQ(follow_up(), Lines{});
    EXPECT_EQ(controller().follow_up_phase, 1);
    ASSERT_NE(controller().lowers, nullptr);

    // Items first (highest kind), then kinds 5, 4 and 3, one object per call.
    const Lines expected[] = {
        {"item " + item_tag('i')},
        {"took " + item_tag('j')},
        {"trap [40ff40]Warp[]"},
        {"heavy [40ff40]Snare[]"},
        {"trap [40ff40]Pit[]"},
    };
    for (const Lines& lines : expected) {
        EXPECT_EQ(follow_up(), lines);
        EXPECT_EQ(controller().follow_up_phase, 1);
    }
    EXPECT_EQ(controller().lowers, nullptr);
    EXPECT_TRUE(on_floor('i'));
    EXPECT_FALSE(on_floor('j'));
    EXPECT_EQ(inventory_size(), 1u);
    EXPECT_EQ(data::item_list_t::unpack(data::item_list_id::inventory).slots[0].id, 0x6300001);
    EXPECT_EQ(system().follow_up_cell, stratum::to_grid_no({6, 1}));
}

TEST_F(FollowUps, APickedUpItemLeavesItsActorAndSoundsBeforeItsLine)
{
    stop_at(7);
    follow_up();
    mark_calls();
    controller().step_follow_up();
    const Lines calls = calls_since_mark();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0], "#1 remove_actor " + std::to_string(lower('j').unit_id));
    EXPECT_EQ(calls[1], "#1 into second");
    EXPECT_EQ(calls[2], "#2 callback 1");
    EXPECT_EQ(calls[3], "#2 after #1");
    // The closing pause keeps the controller busy until it has finished.
    EXPECT_TRUE(controller().is_busy());
    shown().commands.back()->finish();
    EXPECT_FALSE(controller().is_busy());
}

TEST_F(FollowUps, FastForwardHeldOrAFullInventoryLeavesTheItemLying)
{
    struct case_t {
        const char* name;
        bool fast_forward;
        std::int32_t limit;
    };
    const case_t cases[] = {{"fast-forward", true, 15}, {"no room", false, 0}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        devices.keys[left_ctrl] = c.fast_forward;
        data::item_list_t::change(data::item_list_id::inventory).limit = c.limit;
        system().follow_up_cell = -1;
        stop_at(7);
        follow_up();
        EXPECT_EQ(follow_up(), Lines{"item " + item_tag('j')});
        EXPECT_TRUE(on_floor('j'));
        EXPECT_EQ(inventory_size(), 0u);
    }
}

TEST_F(FollowUps, TwoTrapsOnTheStoppingCellAreWorkedInTwoCallsTheHigherKindFirst)
{
    move_lower('w', 6);
    stop_at(6);
    follow_up();
    EXPECT_EQ(follow_up(), Lines{"trap [40ff40]Warp[]"});
    EXPECT_EQ(follow_up(), Lines{"trap [40ff40]Pit[]"});
    EXPECT_EQ(controller().lowers, nullptr);
}

TEST_F(FollowUps, SkippedEntriesCostNothing)
{
    // Passed by: the Mark (its row's flag); under a trap listener, every trap but kind 3.
    move_lower('m', 6);
    move_lower('w', 6);
    system().trap_listener = 1;
    stop_at(6);
    follow_up();
    EXPECT_EQ(controller().lowers->entries.size(), 3u);
    EXPECT_EQ(follow_up(), Lines{"trap [40ff40]Pit[]"});
    EXPECT_EQ(controller().follow_up_phase, 1);
    // Whatever was left is passed by as well.
    EXPECT_EQ(follow_up(), Lines{});
    EXPECT_EQ(controller().lowers, nullptr);
    EXPECT_EQ(controller().follow_up_phase, 2);
}

TEST_F(FollowUps, AVanishedObjectIsDroppedAndNoPlayerEmptiesEverything)
{
    stop_at(7);
    follow_up();
    system().lowers.erase_by_serial(lower('j').unit_id);
    floor.lowers.erase('j');
    EXPECT_EQ(follow_up(), Lines{});
    EXPECT_EQ(controller().lowers, nullptr);
    EXPECT_EQ(controller().follow_up_phase, 2);

    stop_at(5);
    follow_up();
    ASSERT_NE(controller().lowers, nullptr);
    system().player_cache.reset();
    system().units.erase(std::uint32_t(player().unit_id));
    EXPECT_EQ(follow_up(), Lines{});
    EXPECT_EQ(controller().lowers, nullptr);
    controller().seen_lowers.push_back({stratum::cell_box::single({3, 1}), false});
    controller().follow_up_phase = 0;
    follow_up();
    EXPECT_TRUE(controller().seen_lowers.empty());
    EXPECT_EQ(controller().lowers, nullptr);
}

TEST_F(FollowUps, WithoutObjectsThePhasesRunToTheEndWithTheTurnEndAndTheSave)
{
    battle::save_pending = false;
    ++system().pc_turns;
    ++system().en_turns;
    std::vector<std::int32_t> phases;
    std::vector<Lines> calls;
    for (int call = 0; call < 3; ++call) {
        mark_calls();
        controller().step_follow_up();
        phases.push_back(controller().follow_up_phase);
        calls.push_back(calls_since_mark());
    }
    EXPECT_EQ(phases, (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(calls[0], Lines{"refresh_radar_reveal 0"});
    EXPECT_EQ(calls[1], Lines{});
    ASSERT_FALSE(calls[2].empty());
    EXPECT_EQ(calls[2].front(), "age_timed_entries");
    EXPECT_EQ(calls[2].back(), "refresh_radar_reveal 0");
    EXPECT_EQ(*controller().turn_mark, system().turn_words());
    EXPECT_TRUE(battle::save_pending);
    controller().step_follow_up();
    EXPECT_EQ(controller().follow_up_phase, 4);
}

TEST_F(FollowUps, TheTurnEndTellsWhyThePlayerCannotActAndDrivesItsTurn)
{
    struct case_t {
        std::int32_t reason;
        Lines lines;
        bool driven;
    };
    const case_t cases[] = {
        {0, {}, false},
        {3, {"stuck [80ffff]Hero[]"}, true},
        {4, {"no skills [80ffff]Hero[]"}, true},
        {5, {"stuck [80ffff]Hero[]", "no skills [80ffff]Hero[]"}, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.reason);
        port.block_reason = c.reason;
        rules.calls.clear();
        controller().follow_up_phase = 2;
        EXPECT_EQ(follow_up(), c.lines);
        EXPECT_EQ(!rules.calls.empty(), c.driven);
    }
}

TEST_F(FollowUps, APlayerTurnStillDueIsDrivenFirst)
{
    ++system().pc_turns;
    const auto mark = *controller().turn_mark;
    controller().follow_up_phase = 2;
    mark_calls();
    controller().step_follow_up();
    EXPECT_EQ(std::count(rules.calls.begin(), rules.calls.end(), "round"), 1);
    EXPECT_EQ(controller().state, battle::drive_state_t::command);
    EXPECT_EQ(*controller().turn_mark, mark);
    EXPECT_EQ(commands_named("age_timed_entries"), 0);
}

TEST_F(FollowUps, ThePickUpUnderAUnitTakesEachCellOnce)
{
    struct case_t {
        const char* name;
        char other; // a second object on the item's cell, or 0
        bool fast_forward;
        bool blocked;
        std::size_t picked, lying;
    };
    const case_t cases[] = {
        {"alone", 0, false, false, 1, 0},
        {"with a passed-by object", 'm', false, false, 1, 0},
        {"with a trap", 't', false, true, 0, 0},
        {"fast-forward", 0, true, false, 0, 1},
    };
    const std::map<char, std::int32_t> home{{'j', 7}, {'t', 6}, {'m', 8}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [letter, x] : home)
            move_lower(letter, x);
        system().follow_up_cell = -1;
        data::item_list_t::reset(data::item_list_id::inventory);
        devices.keys[left_ctrl] = c.fast_forward;
        if (c.other != 0)
            move_lower(c.other, 7);
        player().area = stratum::cell_box::single({7, 1});
        const battle::pick_up_result_t result = battle::pick_up_items_under(player());
        EXPECT_EQ(result.blocked, c.blocked);
        EXPECT_EQ(result.picked_up.size(), c.picked);
        EXPECT_EQ(result.left_lying.size(), c.lying);
        EXPECT_EQ(inventory_size(), c.picked);
        EXPECT_EQ(on_floor('j'), c.picked == 0);
        // The same cell again gives nothing.
        const battle::pick_up_result_t again = battle::pick_up_items_under(player());
        EXPECT_TRUE(again.picked_up.empty() && again.left_lying.empty());
    }
}

} // namespace
