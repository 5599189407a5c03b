// Joins over chains: stoppers, tails with and without a selector, and the drive walk.
#include "driver_fixture.h"

#include "interface/driver/container.h"

using namespace orvane;
using orvane::test::DriverTest;
using Strings = std::vector<std::string>;

namespace {

using Joins = DriverTest;

TEST_F(Joins, AJoinOverTwoChainsWaitsUntilBothTailsAreGone)
{
    auto a = probe("a"), b = probe("b");
    driver->push(a);
    driver->push(b);
    auto join = std::dynamic_pointer_cast<driver::stopper_t>(driver->join_tails());
    ASSERT_TRUE(join);
    auto after = probe("after");
    auto link = join->push(nullptr); // a dummy after the join, then the probe
    link->push(after);

    a->finish();
    EXPECT_TRUE(join->started()); // the first tail to finish starts it
    a.reset();
    driver->drive_once(0.0);
    EXPECT_FALSE(join->finished()); // b still lives

    b->finish();
    EXPECT_FALSE(join->finished()); // held here: not gone yet
    b.reset();
    driver->drive_once(0.0);
    // The join, the dummy after it and the probe after that, all in one walk.
    EXPECT_TRUE(join->finished());
    EXPECT_TRUE(link->finished());
    EXPECT_TRUE(after->started());
}

TEST_F(Joins, AHeldFinishedTailKeepsTheJoinOpenUntilReleased)
{
    auto a = probe("a");
    driver->push(a);
    auto join = driver->join_tails();
    a->finish();
    for (int walk = 0; walk < 3; ++walk)
        driver->drive_once(0.0);
    EXPECT_FALSE(join->finished());
    a.reset();
    driver->drive_once(0.0);
    EXPECT_TRUE(join->finished());
}

TEST_F(Joins, AJoinOverNothingIsADummy)
{
    struct case_t {
        const char* name;
        std::function<battle::presentation_command_ptr(DriverTest&, driver::node_t&)> join;
    };
    const driver::selector_t none = [](const driver::node_t&) { return false; };
    const case_t cases[] = {
        {"an empty driver's join", [](DriverTest& t, driver::node_t&) { return t.driver->join_tails(); }},
        {"a node's join whose selector picks nothing",
         [&](DriverTest&, driver::node_t& base) { return base.join_tails(none); }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        driver->close();
        driver = std::make_shared<driver::container_t>(core->advancers, -2147483646);
        auto base = probe("base");
        auto join = c.join(*this, *base);
        EXPECT_TRUE(std::dynamic_pointer_cast<driver::dummy_t>(join));
        if (!join->finished() && std::dynamic_pointer_cast<driver::node_t>(join)->started()) {
            frame();
            EXPECT_TRUE(join->finished());
        } else {
            EXPECT_EQ(base->successors().size(), 1u); // pushed after the node
        }
    }
}

TEST_F(Joins, ASelectorJudgesOnlyAboveTheFirstSelectedNode)
{
    auto a = probe("a"), a_after = probe("a_after"), b = probe("b");
    driver->push(a)->push(a_after);
    driver->push(b);
    std::vector<const driver::node_t*> asked;
    const driver::selector_t only_a = [&](const driver::node_t& node) {
        asked.push_back(&node);
        return &node == a.get();
    };
    auto join = std::dynamic_pointer_cast<driver::stopper_t>(driver->join_tails(only_a));
    ASSERT_TRUE(join);
    EXPECT_EQ(asked, std::vector<const driver::node_t*>({a.get(), b.get()}));
    ASSERT_EQ(join->waits.size(), 1u);
    EXPECT_EQ(join->waits[0].lock(), std::static_pointer_cast<void>(std::static_pointer_cast<driver::node_t>(a_after)));
}

TEST_F(Joins, ANodeReachedFromTwoChainsIsOneTail)
{
    auto a = probe("a"), b = probe("b"), shared = probe("shared");
    driver->push(a)->push(shared);
    driver->push(b)->push(shared);
    auto join = std::dynamic_pointer_cast<driver::stopper_t>(driver->join_tails());
    ASSERT_TRUE(join);
    EXPECT_EQ(join->waits.size(), 1u);
}

TEST_F(Joins, StoppersFinishOnceTheirWaitsAreGone)
{
    struct case_t {
        const char* name;
        std::function<driver::stopper_ptr()> make;
        bool finished_at_start;
    };
    const case_t cases[] = {
        {"an empty wait list", [] { return driver::make_stopper(); }, true},
        {"a wait list of itself only",
         [] {
             auto stopper = driver::make_stopper();
             stopper->waits.push_back(std::static_pointer_cast<driver::node_t>(stopper));
             return stopper;
         },
         true},
        {"a live object", [this] { return driver::make_stopper_for(probe("held")); }, true},
    };
    auto kept = probe("kept");
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto stopper = c.make();
        driver->push(stopper);
        EXPECT_EQ(stopper->finished(), c.finished_at_start);
    }
    auto open = driver::make_stopper_for(kept);
    driver->push(open);
    EXPECT_FALSE(open->finished());
    kept.reset();
    frame();
    EXPECT_TRUE(open->finished());
}

TEST_F(Joins, PushAfterTailsAttachesAGivenStopperAfterEveryTail)
{
    auto a = probe("a"), b = probe("b");
    driver->push(a);
    driver->push(b);
    driver::stopper_ptr join;
    driver::stopper_ptr& answered = driver->push_after_tails(join);
    EXPECT_EQ(&answered, &join);
    ASSERT_TRUE(join);
    EXPECT_EQ(a->successors().size(), 1u);
    EXPECT_EQ(b->successors().size(), 1u);
    EXPECT_EQ(join->waits.size(), 2u);
}

TEST_F(Joins, DriveOnceEndsOnlyWhenEveryChainIsDone)
{
    auto a = probe("a");
    driver->push(a)->push(nullptr);
    auto join = driver->join_tails();
    join->push(nullptr);
    // A node that advances through the core keeps the loop going.
    int loops = 0;
    while (driver->drive_once(0.5) && loops < 10)
        ++loops;
    EXPECT_EQ(loops, 10);
    a->finish();
    a.reset();
    loops = 0;
    while (driver->drive_once(0.5))
        ++loops;
    EXPECT_LE(loops, 3);
    EXPECT_TRUE(driver->is_idle());
}

// A dummy whose drive pushes a new dummy into the driver.
class pushing_dummy_t : public driver::dummy_t {
public:
    explicit pushing_dummy_t(std::function<void()> pushed) : pushed_(std::move(pushed)) {}
    bool on_drive() override
    {
        if (pushed_)
            std::exchange(pushed_, {})();
        return dummy_t::on_drive();
    }

private:
    std::function<void()> pushed_;
};

TEST_F(Joins, ANodePushedWhileTheWalkIsAtItsLastEntryWaitsForTheNextWalk)
{
    std::shared_ptr<driver::dummy_t> early, late;
    // The first of two drives pushes a dummy: the walk reaches it.
    driver->push(std::make_shared<pushing_dummy_t>([&] {
        early = std::make_shared<driver::dummy_t>();
        driver->push(early);
    }));
    driver->push(std::make_shared<driver::dummy_t>());
    driver->drive_once(0.0);
    EXPECT_TRUE(early->finished());

    // The only (last) drive pushes one: the walk does not.
    driver->push(std::make_shared<pushing_dummy_t>([&] {
        late = std::make_shared<driver::dummy_t>();
        driver->push(late);
    }));
    driver->drive_once(0.0);
    EXPECT_TRUE(late->started());
    EXPECT_FALSE(late->finished());
    driver->drive_once(0.0);
    EXPECT_TRUE(late->finished());
}

} // namespace
