// The keep-alive nodes: released after their time or once their watched object died, only
// while the core runs, and gone from their core's nodes by the next safe point.
#include "scene/puppet/keep_alive.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::test {
namespace {

// Writes its name into the journal when it dies.
struct journalled_t {
    journalled_t(std::string& journal, char name) : journal(journal), name(name) {}
    ~journalled_t() { journal += name; }
    std::string& journal;
    char name;
};

class PuppetKeepAlive : public testing::Test {
protected:
    std::vector<std::shared_ptr<void>> held()
    {
        return {std::make_shared<journalled_t>(journal, 'a'), std::make_shared<journalled_t>(journal, 'b'),
                std::make_shared<journalled_t>(journal, 'c')};
    }
    template <class Node>
    std::shared_ptr<Node> adopt(std::shared_ptr<Node> node)
    {
        advancers.add(node);
        suicider::own(owned, node);
        return node;
    }
    void step(double dt, bool running = true)
    {
        advancer::state_t state;
        state.dt = dt;
        state.advance_dt = running ? dt : 0;
        state.running = running;
        advancers.for_each([&](advancer::node_t& node) { node.advance(state); });
    }

    std::string journal;
    advancer::container_t advancers;
    suicider::owned_nodes_t owned;
};

TEST_F(PuppetKeepAlive, ATimedHolderReleasesInListOrderWhenItsTimeIsUp)
{
    std::weak_ptr<general::unsell_t> node = adopt(std::make_shared<general::unsell_t>(held(), 0.1));
    step(0.06);
    EXPECT_EQ(journal, "");
    step(0.06, false); // a paused core counts nothing
    EXPECT_EQ(journal, "");
    step(0.06);
    EXPECT_EQ(journal, "abc");
    EXPECT_TRUE(owned.empty());
    EXPECT_TRUE(node.expired());
    EXPECT_TRUE(advancers.empty());
}

TEST_F(PuppetKeepAlive, NoTimeLeftReleasesAtTheFirstRunningAdvance)
{
    for (const double remaining : {0.0, -1.0}) {
        journal.clear();
        adopt(std::make_shared<general::unsell_t>(held(), remaining));
        step(0.02, false);
        EXPECT_EQ(journal, "");
        step(0.0);
        EXPECT_EQ(journal, "abc") << remaining;
    }
}

TEST_F(PuppetKeepAlive, AWatcherReleasesOnceItsObjectDied)
{
    auto watched = std::make_shared<int>(1);
    adopt(std::make_shared<general::watcher_1_t>(held(), watched));
    step(0.02);
    EXPECT_EQ(journal, "");
    watched.reset();
    step(0.02, false);
    EXPECT_EQ(journal, "");
    EXPECT_FALSE(owned.empty());
    step(0.02);
    EXPECT_EQ(journal, "abc");
    EXPECT_TRUE(owned.empty());
}

TEST_F(PuppetKeepAlive, AWatcherOfNothingReleasesAtOnce)
{
    adopt(std::make_shared<general::watcher_1_t>(held(), std::weak_ptr<void>()));
    step(0.02);
    EXPECT_EQ(journal, "abc");
}

} // namespace
} // namespace orvane::test
