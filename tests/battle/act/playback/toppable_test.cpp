#include "battle/act/playback_fixture.h"

#include <cstring>

using namespace orvane;
using namespace orvane::battle::act;
using orvane::test::shown_t;
using Strings = std::vector<std::string>;

namespace {

using ToppablePlay = orvane::test::Playback;

TEST_F(ToppablePlay, DefaultHeaderIsASideChainWithoutSubjectsAndTheFlagWord0x0100)
{
    shown_t order;
    EXPECT_EQ(order.unit, 0);
    EXPECT_TRUE(order.units.empty());
    EXPECT_EQ(order.wait_scope, 0);
    EXPECT_EQ(order.context, nullptr);
    EXPECT_TRUE(order.pending);
    // The two flags lie together: continue_chain in the low byte, side_chain in the high one.
    unsigned char flags[2];
    std::memcpy(&flags[0], &order.continue_chain, 1);
    std::memcpy(&flags[1], &order.side_chain, 1);
    EXPECT_EQ(flags[0] | flags[1] << 8, 0x0100);
    EXPECT_EQ(reinterpret_cast<const char*>(&order.side_chain) - reinterpret_cast<const char*>(&order.continue_chain), 1);
}

TEST_F(ToppablePlay, TheHeaderChoosesTheChainItsCommandsFollow)
{
    struct case_t {
        const char* name;
        std::int32_t unit;
        std::vector<std::int32_t> units;
        bool side_chain;
        std::int32_t wait_scope;
        Strings calls;
        std::vector<std::int32_t> units_after;
    };
    const case_t cases[] = {
        {"no subjects, side chain: at once in the second container", 0, {}, true, 0, {"#1 wait 1", "#1 into second"}, {}},
        {"no subjects, main: after everything in the main container", 0, {}, false, 2,
         {"#1 join_tails main", "#2 wait 1", "#2 after #1"}, {}},
        {"one unit, main", 5, {}, false, 0, {"#1 join_actors main [5]", "#2 wait 1", "#2 after #1"}, {}},
        {"a list, main, sorted", 0, {7, 5}, false, 0, {"#1 join_actors main [5 7]", "#2 wait 1", "#2 after #1"}, {7, 5}},
        {"one unit, side chain, scope 2: token chain over the main container", 5, {}, true, 2,
         {"#1 wait_watch", "#1 into second", "#2 join_actors main [5]", "#3 release", "#3 after #2", "#4 wait 1",
          "#4 after #1"},
         {}},
        {"a list, side chain, other scope: token chain over the second container", 0, {7, 5}, true, 1,
         {"#1 wait_watch", "#1 into second", "#2 join_actors second [5 7]", "#3 release", "#3 after #2", "#4 wait 1",
          "#4 after #1"},
         {7, 5}},
        {"unit and units fold into units", 9, {7, 5}, false, 0,
         {"#1 join_actors main [5 7 9]", "#2 wait 1", "#2 after #1"}, {7, 5, 9}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        presentation.commands.clear();
        shown_t order;
        order.unit = c.unit;
        order.units = c.units;
        order.side_chain = c.side_chain;
        order.wait_scope = c.wait_scope;
        {
            play_context_t context(&presentation);
            order.play(context);
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(order.units, c.units_after);
        EXPECT_EQ(order.unit, c.units_after.empty() ? c.unit : 0);
        EXPECT_FALSE(order.pending);
    }
}

TEST_F(ToppablePlay, TheTokenOfASideChainLivesOnlyInItsReleaseCommand)
{
    shown_t order;
    order.unit = 5;
    play_context_t context(&presentation);
    order.play(context);
    const auto& watch = presentation.commands[0];
    const auto& release = presentation.commands[2];
    EXPECT_FALSE(watch->watched.expired());
    EXPECT_EQ(release->held.use_count(), 1);
    release->held.reset();
    EXPECT_TRUE(watch->watched.expired());
}

TEST_F(ToppablePlay, OrdersContinuingAUnitChainFollowEachOtherAndStoreItForEveryListedUnit)
{
    shown_t first(1.0), second(2.0), listed(3.0), other(4.0);
    first.unit = 5;
    second.unit = 5;
    listed.unit = 5;
    listed.units = {6, 7};
    other.unit = 6;
    for (shown_t* order : {&first, &second, &listed, &other}) {
        order->continue_chain = true;
        order->side_chain = false;
    }
    play_context_t context(&presentation);
    first.play(context);
    second.play(context);
    EXPECT_EQ(calls, (Strings{"#1 join_actors main [5]", "#2 wait 1", "#2 after #1", "#3 wait 2", "#3 after #2"}));
    // A remembered chain for `unit` is followed as it is; the list keeps its ids.
    listed.play(context);
    EXPECT_EQ(calls.back(), "#4 after #3");
    EXPECT_EQ(listed.unit, 5);
    EXPECT_EQ(listed.units, (std::vector<std::int32_t>{6, 7}));
    for (std::int32_t id : {5, 6, 7})
        EXPECT_EQ(test::command_name(context.chains.at(id)), "#4") << id;
    other.play(context);
    EXPECT_EQ(calls.back(), "#5 after #4");
}

TEST_F(ToppablePlay, AnEmptyResultLeavesTheRememberedChains)
{
    class silent_t : public shown_t {
        battle::command_chain_ptr apply(battle::presentation_t&, battle::command_chain_ptr) override { return nullptr; }
    };
    shown_t first;
    silent_t second;
    for (shown_t* order : {&first, static_cast<shown_t*>(&second)}) {
        order->unit = 5;
        order->continue_chain = true;
    }
    play_context_t context(&presentation);
    first.play(context);
    const battle::command_chain_ptr remembered = context.chains.at(5);
    second.play(context);
    EXPECT_EQ(context.chains.at(5), remembered);
    EXPECT_FALSE(second.pending);
}

TEST_F(ToppablePlay, AnOrderThatDoesNotApplyStaysPendingAndLeavesNoTrace)
{
    shown_t order;
    order.shown = false;
    order.unit = 5;
    order.units = {6};
    {
        play_context_t context(&presentation);
        order.play(context);
    }
    EXPECT_TRUE(order.pending);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(order.unit, 5);
}

TEST_F(ToppablePlay, TheContextIsSetOnlyWhileApplyRuns)
{
    shown_t order;
    play_context_t context(&presentation);
    order.play(context);
    EXPECT_EQ(order.context_seen, &context);
    EXPECT_EQ(order.context, nullptr);
}

TEST(TurnEnd, OnlyTheEnemySidesEndClearsTheMovePace)
{
    struct case_t {
        bool player_side, enemy_side;
        std::int32_t pace_after;
    };
    for (const case_t c : {case_t{true, false, 1}, case_t{false, true, 0}, case_t{true, true, 0}, case_t{false, false, 1}}) {
        move_pace = 1;
        std::vector<std::string> calls;
        test::recording_presentation_t presentation(calls);
        play_context_t context(&presentation);
        turnend_t(c.player_side, c.enemy_side).play(context);
        EXPECT_EQ(move_pace, c.pace_after) << c.player_side << c.enemy_side;
        EXPECT_TRUE(calls.empty());
    }
    move_pace = 0;
}

} // namespace
