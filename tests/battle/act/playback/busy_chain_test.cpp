#include "battle/act/playback_fixture.h"

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

class BusyChains : public orvane::test::Playback {
protected:
    // The lines recorded since the last call.
    Strings recent()
    {
        Strings lines(calls.begin() + std::ptrdiff_t(seen), calls.end());
        seen = calls.size();
        return lines;
    }

    play_context_t context{&presentation};
    std::size_t seen = 0;
};

TEST_F(BusyChains, DifferentUnitsMovingWaitOnlyForTheirOwnCommandsAndARepeatedMoverJoinsTheMainContainer)
{
    context.begin_move(5);
    EXPECT_EQ(recent(), (Strings{"#1 join_actors second [5]", "#2 wait_watch", "#2 into main"}));
    // Same run: no previous unit named.
    context.begin_move(6);
    EXPECT_EQ(recent(), (Strings{"#3 join_actors second [6]", "#4 wait_watch", "#4 into main"}));
    context.begin_move(5);
    EXPECT_EQ(recent(), (Strings{"#5 join_actors main [5]"}));
    EXPECT_EQ(test::command_name(context.chains.at(5)), "#5");
    EXPECT_EQ(context.moved_units, (std::set<std::int32_t>{5, 6}));
}

TEST_F(BusyChains, AnActionAfterAMoveNamesThePreviousUnitAndPausesAQuarterSecond)
{
    context.begin_move(5);
    recent();
    const std::int32_t subjects[] = {8, 9};
    context.begin_action(6, subjects, 0, false);
    EXPECT_EQ(recent(), (Strings{"#3 join_actors second [6 5 8 9]", "#4 wait_watch", "#4 into main", "#5 wait 0.25",
                                 "#5 after #4"}));
    EXPECT_TRUE(context.moved_units.empty());
    // An action after an action names the previous actor again, without a pause.
    context.begin_action(7, {}, 0, false);
    EXPECT_EQ(recent(), (Strings{"#6 join_actors second [7 6]", "#7 wait_watch", "#7 into main"}));
}

TEST_F(BusyChains, AnActionOfTheSameTargetKeyReusesThePreviousChainWithoutStoppers)
{
    context.stopper = presentation.make_stopper();
    recent();
    const battle::command_chain_ptr first = context.begin_action(5, {}, 42, false);
    EXPECT_EQ(recent(), (Strings{"#2 join_actors second [5]", "#3 wait_watch", "#3 into main", "#1 after #3",
                                 "#4 make_stopper_for #3", "#4 after #1"}));
    EXPECT_EQ(test::command_name(first), "#4");
    const battle::command_chain_ptr second = context.begin_action(6, {}, 42, false);
    EXPECT_TRUE(recent().empty());
    EXPECT_EQ(test::command_name(second), "#3");
    EXPECT_EQ(test::command_name(context.chains.at(6)), "#3");
    // Another key starts over.
    context.begin_action(6, {}, 43, false);
    EXPECT_EQ(recent().front(), "#5 join_actors second [6 6]");
}

TEST_F(BusyChains, AnExpiredPreviousActionChainIsNotReused)
{
    context.begin_action(5, {}, 42, false);
    // Nothing holds the first action's chain any more: the driver has run and dropped it.
    context.chains.clear();
    presentation.commands.clear();
    recent();
    context.begin_action(6, {}, 42, false);
    EXPECT_EQ(recent(), (Strings{"#1 join_actors second [6 5]", "#2 wait_watch", "#2 into main"}));
}

TEST_F(BusyChains, AWarpActionWaitsInTheSecondContainerAndTakesTheWarpStopperWhenThereIsOne)
{
    context.stopper = presentation.make_stopper();
    recent();
    context.begin_action(5, {}, 0, true);
    EXPECT_EQ(recent(), (Strings{"#2 join_actors second [5]", "#1 after #2", "#3 make_stopper_for #2", "#3 after #1"}));
    context.warp_stopper = presentation.make_stopper();
    recent();
    context.begin_action(6, {}, 0, true);
    EXPECT_EQ(recent(), (Strings{"#5 join_actors second [6]", "#4 after #5", "#6 make_stopper_for #5", "#6 after #4"}));
}

TEST_F(BusyChains, AResetMakesTheNextBusyChainJoinInTheMainContainerOnce)
{
    context.begin_move(5);
    context.reset_busy_run(1);
    recent();
    context.begin_move(6);
    // The run ended, so the previous busy unit is named again.
    EXPECT_EQ(recent(), (Strings{"#3 join_actors main [6 5]"}));
    context.begin_move(7);
    EXPECT_EQ(recent(), (Strings{"#4 join_actors second [7]", "#5 wait_watch", "#5 into main"}));
}

TEST_F(BusyChains, WarpBatchesCloseBeforeANewOneOpens)
{
    const battle::command_chain_ptr node = presentation.wait(0);
    const auto warp = std::make_shared<int>(1);
    recent();
    context.open_warp_batch(node, 5, nullptr);
    EXPECT_TRUE(recent().empty());
    EXPECT_FALSE(context.warp_batch_open);
    context.open_warp_batch(node, 5, warp);
    EXPECT_EQ(recent(), (Strings{"#2 hold_warp_actor 5", "#2 after #1"}));
    const std::weak_ptr<int> first_token = context.warp_token;
    context.open_warp_batch(node, 6, warp);
    EXPECT_EQ(recent(), (Strings{"#3 release", "#3 after #1", "#4 hold_warp_actor 6", "#4 after #1"}));
    EXPECT_NE(context.warp_token, first_token.lock());
    EXPECT_TRUE(context.warp_batch_open);
}

TEST(PlaybackFlush, AnEmptyPassPushesNothingAndAPendingCameraAndWarpBatchCloseAfterEverything)
{
    std::vector<std::string> calls;
    test::recording_presentation_t presentation(calls);
    play_orders(&presentation, {});
    play_orders(&presentation, {nullptr, nullptr});
    EXPECT_TRUE(calls.empty());
    {
        play_context_t context(&presentation);
        context.camera_pending = true;
        context.camera_unit = 5;
        context.camera_area = {1, 2, 3, 4};
        context.open_warp_batch(presentation.wait(0), 5, std::make_shared<int>(0));
        calls.clear();
    }
    EXPECT_EQ(calls, (Strings{"#3 join_tails main", "#4 end_regard", "#4 after #3", "#5 focus_camera 5 (1,2,3,4) nan",
                              "#5 after #4", "#6 join_tails main", "#7 release", "#7 after #6"}));
    // Only the release command holds the token now.
    EXPECT_EQ(presentation.commands[6]->held.use_count(), 1);
}

TEST(PlaybackFlush, AFailingOrderEndsThePassAndTheFlushStillReturnsTheCameraThenClosesTheWarpBatch)
{
    struct failing_t : orvane::test::acted_t {
        using acted_t::acted_t;
        void play(play_context_t& context) override
        {
            acted_t::play(context);
            throw std::runtime_error("broken order");
        }
    };
    std::vector<std::string> calls;
    test::recording_presentation_t presentation(calls);
    auto before = std::make_shared<orvane::test::shown_t>();
    before->unit = 5;
    auto failing = std::make_shared<failing_t>(6);
    failing->returns_camera = true;
    failing->opens_warp_batch = true;
    auto after = std::make_shared<orvane::test::shown_t>();
    EXPECT_THROW(play_orders(&presentation, {before, failing, after}), std::runtime_error);
    EXPECT_FALSE(before->pending);
    EXPECT_TRUE(after->pending);
    EXPECT_EQ(calls, (Strings{// the order before the failure
                              "#1 wait_watch", "#1 into second", "#2 join_actors second [5]", "#3 release", "#3 after #2",
                              "#4 wait 1", "#4 after #1",
                              // what the failing order pushed before it threw
                              "#5 join_actors second [6]", "#6 wait_watch", "#6 into main", "#7 wait 1", "#7 after #6",
                              "#8 hold_warp_actor 6", "#8 after #7",
                              // the flush: the camera returns after everything, then the batch closes
                              "#9 join_tails main", "#10 end_regard", "#10 after #9", "#11 focus_camera 6 (1,1,2,2) nan",
                              "#11 after #10", "#12 join_tails main", "#13 release", "#13 after #12"}));
    // The warp batch's token lives only in its release command.
    EXPECT_EQ(presentation.commands[12]->held.use_count(), 1);
}

TEST(PlaybackFlush, AnOrderFailingInsideApplyLeavesTheContextUnset)
{
    struct failing_t : orvane::test::shown_t {
        battle::command_chain_ptr apply(battle::presentation_t&, battle::command_chain_ptr) override
        {
            context->camera_pending = true;
            throw std::runtime_error("broken order");
        }
    };
    std::vector<std::string> calls;
    test::recording_presentation_t presentation(calls);
    auto failing = std::make_shared<failing_t>();
    EXPECT_THROW(play_orders(&presentation, {failing}), std::runtime_error);
    EXPECT_EQ(failing->context, nullptr);
    EXPECT_TRUE(failing->pending);
    EXPECT_EQ(calls, (Strings{"#1 join_tails main", "#2 end_regard", "#2 after #1", "#3 focus_camera 0 (0,0,0,0) nan",
                              "#3 after #2"}));
}

} // namespace
