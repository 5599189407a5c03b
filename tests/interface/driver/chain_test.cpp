// Chains in one driver: starting, finishing, pushing onto nodes in every state, null and
// foreign nodes, closed drivers and re-entrant hooks.
#include "driver_fixture.h"

#include "interface/driver/container.h"

using namespace orvane;
using orvane::test::DriverTest;
using Strings = std::vector<std::string>;

namespace {

using Chains = DriverTest;

TEST_F(Chains, AChainStartsEachNodeWhenItsPredecessorFinishes)
{
    auto a = probe("a"), b = probe("b"), c = probe("c");
    driver->push(a)->push(b)->push(c);
    EXPECT_EQ(log, Strings({"start a"}));
    EXPECT_FALSE(driver->is_idle());

    a->finish();
    EXPECT_EQ(log, Strings({"start a", "stop a", "start b"}));
    EXPECT_TRUE(a->finished());
    EXPECT_FALSE(c->started());

    b->finish();
    c->finish();
    EXPECT_EQ(log, Strings({"start a", "stop a", "start b", "stop b", "start c", "stop c"}));
    EXPECT_TRUE(driver->is_idle());
}

TEST_F(Chains, APushFollowsTheStateOfTheNodePushedOnto)
{
    struct case_t {
        const char* name;
        std::function<std::shared_ptr<test::probe_t>(DriverTest&)> onto;
        bool pushed_starts;
    };
    const case_t cases[] = {
        {"a running node keeps it for later",
         [](DriverTest& t) {
             auto node = std::make_shared<test::probe_t>(t.log, "base");
             t.driver->push(node);
             return node;
         },
         false},
        {"a finished node starts it at once",
         [](DriverTest& t) {
             auto node = std::make_shared<test::probe_t>(t.log, "base");
             t.driver->push(node);
             node->finish();
             return node;
         },
         true},
        {"a node that never started keeps it, unstarted",
         [](DriverTest& t) { return std::make_shared<test::probe_t>(t.log, "base"); }, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto base = c.onto(*this);
        auto pushed = probe("pushed");
        EXPECT_EQ(base->push(pushed), pushed);
        EXPECT_EQ(pushed->started(), c.pushed_starts);
        EXPECT_EQ(base->successors().size(), c.pushed_starts ? 0u : 1u);
    }
}

TEST_F(Chains, NullAndForeignNodesBecomeDummiesThatFinishAtTheNextWalk)
{
    const battle::presentation_command_ptr pushed[] = {nullptr,
                                                       std::make_shared<battle::presentation_command_t>(true)};
    for (const auto& command : pushed) {
        auto dummy = std::dynamic_pointer_cast<driver::dummy_t>(driver->push(command));
        ASSERT_TRUE(dummy);
        EXPECT_TRUE(dummy->started());
        auto after = probe("after");
        dummy->push(after);
        EXPECT_FALSE(after->started());
        driver->drive_once(0.0);
        EXPECT_TRUE(dummy->finished());
        EXPECT_TRUE(after->started());
        after->finish();
    }
    EXPECT_TRUE(driver->is_idle());
}

TEST_F(Chains, ANodeAfterTwoPredecessorsStartsOnceWhenTheFirstFinishes)
{
    auto a = probe("a"), b = probe("b"), shared = probe("shared");
    driver->push(a)->push(shared);
    driver->push(b)->push(shared);
    b->finish();
    a->finish();
    EXPECT_EQ(log, Strings({"start a", "start b", "stop b", "start shared", "stop a"}));
}

TEST_F(Chains, AClosedDriverStartsNothingAndReleasesItsNodes)
{
    auto running = probe("running");
    auto later = probe("later");
    driver->push(running)->push(later);
    auto finished = probe("finished");
    driver->push(finished);
    finished->finish();
    std::weak_ptr<test::probe_t> watch = running;
    running.reset();

    driver->close();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(driver->is_idle());
    auto into_driver = probe("into_driver");
    EXPECT_EQ(driver->push(into_driver), into_driver);
    auto onto_finished = probe("onto_finished");
    EXPECT_EQ(finished->push(onto_finished), onto_finished);
    EXPECT_FALSE(into_driver->started());
    EXPECT_FALSE(onto_finished->started());
    EXPECT_TRUE(finished->successors().empty());
    EXPECT_FALSE(later->started());
    EXPECT_FALSE(driver->drive_once(0.5));
}

TEST_F(Chains, HooksMayPushStartAndFinishNodesWhileTheyRun)
{
    auto inner = probe("inner");
    auto outer = probe("outer");
    auto tail = probe("tail");
    // Finishes itself inside its start, after pushing a node into the driver and onto itself.
    outer->when_started = [&](test::probe_t& self) {
        driver->push(inner);
        self.push(tail);
        self.finish();
    };
    // Its stop finishes the node it started.
    inner->when_stopped = [&](test::probe_t&) { tail->finish(); };
    driver->push(outer);
    EXPECT_EQ(log, Strings({"start outer", "start inner", "stop outer", "start tail"}));
    inner->finish();
    EXPECT_EQ(log, Strings({"start outer", "start inner", "stop outer", "start tail", "stop inner", "stop tail"}));
    EXPECT_TRUE(driver->is_idle());
    outer.reset();
    inner.reset();
    tail.reset();
}

TEST_F(Chains, ANodeReleasedByEveryoneButTheDriverLivesUntilItFinishes)
{
    std::weak_ptr<test::probe_t> watch;
    {
        auto node = probe("kept");
        watch = node;
        driver->push(node);
    }
    ASSERT_FALSE(watch.expired());
    watch.lock()->finish();
    EXPECT_TRUE(watch.expired());
}

} // namespace
