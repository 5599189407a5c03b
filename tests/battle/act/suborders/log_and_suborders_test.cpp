#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/playback/log.h"
#include "battle/act/timeline_fixture.h"

#include <cmath>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

class LogOrders : public orvane::test::Playback {
protected:
    void TearDown() override { log_sequence = 1; }

    Strings played(std::shared_ptr<order_t> order)
    {
        calls.clear();
        play_orders(&presentation, {std::move(order)});
        return calls;
    }
};

TEST_F(LogOrders, MakeLogWaitsForTheDriverAndMakeLogNowEntersTheSecondContainerAtOnce)
{
    log_sequence = 7;
    EXPECT_EQ(played(make_log("late")), (Strings{"#1 join_tails main", "#2 log_ex 7 \"late\"", "#2 after #1"}));
    EXPECT_EQ(played(make_log("late", 5)), (Strings{"#3 join_actors main [5]", "#4 log_ex 7 \"late\"", "#4 after #3"}));
    EXPECT_EQ(played(make_log_now("now")), (Strings{"#5 log_ex 7 \"now\"", "#5 into second"}));
}

TEST_F(LogOrders, TwoLogsOfOneUnitActionShareTheSequenceAndTheNextActionsLogsCarryAHigherOne)
{
    log_sequence = 3;
    const auto first = make_log("a", 5);
    const auto second = make_log_now("b", 5);
    ++log_sequence;
    const auto next = make_log("c", 6);
    EXPECT_EQ(first->sequence, 3u);
    EXPECT_EQ(second->sequence, 3u);
    EXPECT_EQ(next->sequence, 4u);
}

TEST_F(LogOrders, TheMakersFillThePlainHeaderAndShareTheMessage)
{
    const string_t message("shared");
    const auto order = make_log(message, 5);
    EXPECT_EQ(order->unit, 5);
    EXPECT_TRUE(order->units.empty());
    EXPECT_FALSE(order->continue_chain);
    EXPECT_FALSE(order->side_chain);
    EXPECT_EQ(order->wait_scope, 0);
    EXPECT_EQ(order->delay, 0.0);
    EXPECT_TRUE(order->extra.expired());
    EXPECT_EQ(order->message.chars(), message.chars());
    EXPECT_TRUE(make_log_now(message)->side_chain);
}

TEST_F(LogOrders, ADelayedLineWaitsAfterTheChainAndApplyAnswersTheChainItWasGiven)
{
    log_t order("later");
    order.delay = 0.3;
    const battle::command_chain_ptr chain = presentation.wait(0);
    const battle::command_chain_ptr tail = order.apply(presentation, chain);
    EXPECT_EQ(tail, chain);
    EXPECT_EQ(calls, (Strings{"#1 wait 0", "#2 wait 0.3", "#2 after #1", "#3 log_ex 1 \"later\"", "#3 after #2"}));
}

using ActorSuborders = orvane::test::TimelinePlayback;

TEST_F(ActorSuborders, TimingMarksReadTheirPositionsAndAnyOtherMarkPlaysAtOnce)
{
    const std::pair<std::int32_t, double> marks[] = {{0, 0.0}, {1, 1.0}, {2, 6.0}, {3, 2.0},  {4, 7.0},
                                                     {5, 3.0}, {6, 4.0}, {7, 9.0}, {9, 0.0}, {-1, 0.0}};
    for (const auto& [mark, time] : marks)
        EXPECT_EQ(timing.mark(mark), time) << mark;
    EXPECT_NEAR(timing.mark(8), 9.0 + 1.0 / 30.0, 1e-12);
}

TEST_F(ActorSuborders, ConditionDisplaysPlayAtTheMarkTheirFlagsChoose)
{
    struct case_t {
        std::uint8_t flag_a, flag_b;
        const char* wait;
    };
    for (const case_t c : {case_t{0, 0, "wait 7"}, case_t{1, 0, "wait 4"}, case_t{0, 1, "wait 9"}, case_t{1, 1, "wait 9"}}) {
        calls.clear();
        timeline.scene.waits.clear();
        std::vector<std::int32_t> ids{0x24000001, 0x24000015};
        std::vector<battle::aura_t> auras{{3, 0.5f}};
        actor_condition_so so(5, std::move(ids), std::move(auras), c.flag_a, c.flag_b);
        EXPECT_TRUE(ids.empty());
        EXPECT_TRUE(auras.empty());
        so.play(presentation, timeline, timing);
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0].substr(calls[0].find(' ') + 1), c.wait);
        EXPECT_EQ(calls[2].substr(calls[2].find(' ') + 1), "actor_condition 5 [603979777 603979797] [3:0.5]");
    }
}

TEST_F(ActorSuborders, SubordersAtTheSameTimeShareOneWaitNode)
{
    actor_condition_so a(5, {}, {}, 0, 0);
    erase_actors_t b(6, nullptr, 1, 0);
    a.play(presentation, timeline, timing);
    b.play(presentation, timeline, timing);
    EXPECT_EQ(calls, (Strings{"#2 wait 7", "#2 after #1", "#3 actor_condition 5 [] []", "#3 after #2", "#4 remove_actor 6",
                              "#4 after #2"}));
}

TEST_F(ActorSuborders, ErasingReleasesTheSharedObjectFirstAndAStyledEraseEndsInARemoval)
{
    const auto held = std::make_shared<int>(1);
    erase_actors_t plain(5, held, 0, 0);
    plain.units.push_back(6);
    plain.play(presentation, timeline, timing);
    EXPECT_EQ(calls, (Strings{"#2 wait 2", "#2 after #1", "#3 release", "#3 after #2", "#4 remove_actor 5", "#4 after #3",
                              "#5 remove_actor 6", "#5 after #3"}));
    calls.clear();
    erase_actors_t styled(7, nullptr, 0, 2);
    styled.play(presentation, timeline, timing);
    EXPECT_EQ(calls, (Strings{"#6 erase_actors 7 2", "#6 after #2", "#7 remove_actor 7", "#7 after #6"}));
}

} // namespace
