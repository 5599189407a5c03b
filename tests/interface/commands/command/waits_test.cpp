// Moment commands and waits in the facade's drivers, stepped through a real core.
#include "interface/commands/facade_fixture.h"

#include "interface/commands/command/waits.h"

#include <cmath>

using namespace orvane;
using orvane::test::FacadeTest;
using Strings = std::vector<std::string>;

namespace {

using Waits = FacadeTest;

TEST_F(Waits, CallbacksRunInsideThePushAndATimedWaitEndsInTheSubStepThatReachesIt)
{
    facade->main_container()->push(logged("a"))->push(logged("b"))->push(facade->wait(0.5))->push(logged("c"));
    EXPECT_EQ(log, Strings({"a", "b"}));
    for (int i = 0; i < 3; ++i)
        step(0.125);
    EXPECT_EQ(log, Strings({"a", "b"}));
    EXPECT_FALSE(facade->playback_idle());
    step(0.125);
    EXPECT_EQ(log, Strings({"a", "b", "c"}));
    EXPECT_TRUE(facade->playback_idle());
}

TEST_F(Waits, AWaitOfNoTimeEndsAtItsFirstRunningSubStep)
{
    for (const double seconds : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(seconds);
        auto wait = facade->main_container()->push(facade->wait(seconds));
        EXPECT_FALSE(wait->finished());
        shell.window_active = false;
        shell.pause_when_inactive = true;
        step();
        EXPECT_FALSE(wait->finished());
        shell.window_active = true;
        step();
        EXPECT_TRUE(wait->finished());
    }
}

TEST_F(Waits, ATimedWaitKeepsItsTimeWhileTheCoreDoesNotRun)
{
    auto wait = facade->main_container()->push(facade->wait(0.25));
    step(0.2);
    shell.window_active = false;
    shell.pause_when_inactive = true;
    for (int i = 0; i < 3; ++i)
        step(0.2);
    EXPECT_FALSE(wait->finished());
    shell.window_active = true;
    step(0.04);
    EXPECT_FALSE(wait->finished());
    step(0.02);
    EXPECT_TRUE(wait->finished());
}

TEST_F(Waits, AWatchEndsAtTheRunningSubStepAfterItsObjectWasReleased)
{
    auto watched = std::make_shared<int>(0);
    auto watch = facade->main_container()->push(facade->wait_watch(watched));
    step();
    EXPECT_FALSE(watch->finished());
    watched.reset();
    EXPECT_FALSE(watch->finished());
    step();
    EXPECT_TRUE(watch->finished());

    // An object already gone ends the watch at its first running advance, not at its start.
    auto gone = facade->main_container()->push(facade->wait_watch(std::weak_ptr<void>()));
    EXPECT_FALSE(gone->finished());
    step();
    EXPECT_TRUE(gone->finished());
}

// The shared wait node is one node of the main driver: a watch pushed after it keeps the playback
// busy until its object goes, also when pushed after the node has run.
TEST_F(Waits, AWatchAfterTheSharedNodeKeepsThePlaybackBusyUntilItsRelease)
{
    const auto node = facade->shared_node();
    EXPECT_EQ(facade->shared_node(), node);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto watched = std::make_shared<int>(0);
        node->push(facade->wait_watch(watched));
        for (int i = 0; i < 3; ++i)
            step();
        EXPECT_FALSE(facade->playback_idle());
        watched.reset();
        step();
        EXPECT_TRUE(facade->playback_idle());
        EXPECT_TRUE(node->finished());
    }
}

TEST_F(Waits, AScriptEventWaitEndsOnceTheQueueIsEmptyInASubStepWhoseTimeRuns)
{
    struct case_t {
        const char* name;
        bool on_top;
        const char* queued;
        bool finished;
    };
    const case_t cases[] = {
        {"an empty queue while on top", true, nullptr, true},
        {"an empty queue while another process is on top", false, nullptr, false},
        {"an event whose label the script lacks is skipped", true, "missing", true},
        {"an event the script runs holds the step", true, "present", false},
    };
    mode->labels = {"present"};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        mode->queued.clear();
        if (c.queued)
            mode->queued.push_back(c.queued);
        shell.on_top = c.on_top;
        auto wait = facade->main_container()->push(facade->wait_adv());
        step();
        EXPECT_EQ(wait->finished(), c.finished);
        shell.on_top = true;
        mode->queued.clear();
        step();
        EXPECT_TRUE(wait->finished());
    }
}

TEST_F(Waits, WaitDriveCallsOnceInTheFirstSubStepWithAnIdleMainDriver)
{
    int calls = 0;
    auto watched = std::make_shared<int>(0);
    facade->main_container()->push(facade->wait_watch(watched));
    facade->wait_drive([&] { ++calls; });
    facade->wait_drive({}); // an empty one still goes
    const std::size_t owned = mode->owned_nodes.size();
    step();
    EXPECT_EQ(calls, 0);
    watched.reset();
    step(); // the driver's watch ends in this sub-step, after the drivers advanced
    step();
    EXPECT_EQ(calls, 1);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mode->owned_nodes.size(), owned - 2);
}

TEST_F(Waits, ReleaseKeepsItsObjectUntilTheChainReachesIt)
{
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    auto wait = facade->main_container()->push(facade->wait(0.15));
    wait->push(facade->release(std::move(held)));
    step();
    EXPECT_FALSE(watch.expired());
    step();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Waits, SyncSequencesOnAFinishedChainReleasesAtOnceAndEndsAtTheNextRunningSubStep)
{
    auto done = facade->main_container()->push(logged("done"));
    ASSERT_TRUE(done->finished());
    auto synced = facade->sync_sequences(done);
    synced->push(logged("after"));
    EXPECT_FALSE(synced->finished());
    step();
    EXPECT_EQ(log, Strings({"done", "after"}));

    // On a running chain it waits for the chain's point.
    auto running = facade->main_container()->push(facade->wait(0.15));
    facade->sync_sequences(running)->push(logged("later"));
    step();
    EXPECT_EQ(log.size(), 2u);
    step();
    step();
    EXPECT_EQ(log.back(), "later");
}

TEST_F(Waits, AJoinOverUnitsWaitsForEveryOddWait)
{
    auto token = std::make_shared<int>(0);
    facade->main_container()->push(facade->odd(token));
    facade->main_container()->push(facade->wait(5.0)); // no unit's
    auto join = facade->select_actor_commands(5);
    join->push(logged("after"));
    step();
    EXPECT_TRUE(log.empty());
    token.reset();
    step();
    step();
    EXPECT_EQ(log, Strings({"after"}));
}

TEST_F(Waits, EntriesWithoutADisplayYetLetTheirChainsGoOn)
{
    facade->main_container()->push(facade->log(string_t("line")))->push(facade->end_regard())->push(logged("after"));
    EXPECT_EQ(log, Strings({"after"}));
    EXPECT_TRUE(facade->playback_idle());
}

TEST_F(Waits, APushAfterThePresentationIsGoneStartsNothing)
{
    auto main = facade->main_container();
    auto done = main->push(logged("done"));
    std::weak_ptr<battle::presentation_command_t> waiting = main->push(facade->wait(1.0));
    auto into_driver = logged("into driver");
    auto onto_finished = logged("onto finished");
    facade.reset();
    EXPECT_TRUE(waiting.expired());
    EXPECT_EQ(main->push(into_driver), into_driver);
    EXPECT_EQ(done->push(onto_finished), onto_finished);
    EXPECT_FALSE(std::dynamic_pointer_cast<driver::node_t>(into_driver)->started());
    EXPECT_FALSE(std::dynamic_pointer_cast<driver::node_t>(onto_finished)->started());
    EXPECT_EQ(log, Strings({"done"}));
    step();
}

} // namespace
