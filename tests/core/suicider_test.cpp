#include "core/core.h"
#include "core/take_along.h"
#include "fake_ports.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct self_ending : advancer::node_t, suicider::node_t, suicider::has_on_suicide {
    void advance(const advancer::state_t&) override
    {
        ++advances;
        if (end_now)
            answer = suicide();
        ++finished_calls; // the call finishes normally although the owner let go
    }
    void on_suicide(bool teardown) override { told.push_back(teardown); }
    int advances = 0;
    int finished_calls = 0;
    bool end_now = false;
    bool answer = false;
    std::vector<bool> told;
};

} // namespace

TEST(Suicider, NodeEndingItselfInsideAdvanceFinishesTheCall)
{
    suicider::owned_nodes_t owned;
    advancer::container_t advancers;
    auto node = std::make_shared<self_ending>();
    std::weak_ptr<self_ending> watch = node;
    advancers.add(node);
    suicider::own(owned, node);
    node->end_now = true;
    auto* raw = node.get();
    node.reset();
    bool told_false = false;
    advancers.for_each([&](advancer::node_t& n) {
        n.advance({});
        told_false = raw->told == std::vector<bool>{false};
        EXPECT_TRUE(raw->answer);
        EXPECT_EQ(raw->finished_calls, 1);
    });
    EXPECT_TRUE(told_false);
    EXPECT_TRUE(owned.empty());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(advancers.count(), 1u); // erased by the next outermost walk
    advancers.for_each([](advancer::node_t&) {});
    EXPECT_EQ(advancers.count(), 0u);
}

TEST(Suicider, NodeWithoutOwnerAnswersFalseAndHearsNothing)
{
    self_ending node;
    EXPECT_FALSE(node.suicide());
    EXPECT_TRUE(node.told.empty());
}

TEST(Suicider, OwningMovesANodeBetweenOwnersOnce)
{
    suicider::owned_nodes_t first, second;
    auto node = std::make_shared<self_ending>();
    suicider::own(first, node);
    suicider::own(first, node);
    EXPECT_EQ(first.size(), 1u);
    suicider::own(second, node);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(node->owner, &second);
    EXPECT_TRUE(node->told.empty());
    suicider::flush(second);
    EXPECT_EQ(node->told, std::vector<bool>{true});
    EXPECT_EQ(node->owner, nullptr);
}

namespace {

// A part that only its owner's keeper holds, updated through a plain pointer by its parent.
struct owned_part : suicider::node_t {
    void update()
    {
        ++updates;
        if (end_now)
            suicide();
    }
    bool end_now = false;
    int updates = 0;
};

struct parent_node : advancer::node_t {
    void advance(const advancer::state_t&) override
    {
        part->update();
        part_alive_after_update = !watch.expired();
        part_updates = part->updates; // still reads the part it just updated
    }
    owned_part* part = nullptr;
    std::weak_ptr<owned_part> watch;
    bool part_alive_after_update = false;
    int part_updates = 0;
};

} // namespace

TEST(Suicider, APartEndingItselfInsideTheCoresWalkIsReleasedWhenTheStepIsOver)
{
    test::fake_input_port input;
    test::fake_shell_port shell;
    auto mode = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    auto part = std::make_shared<owned_part>();
    auto parent = std::make_shared<parent_node>();
    parent->part = part.get();
    parent->watch = part;
    suicider::own(mode->owned_nodes, part);
    mode->advancers.add(parent);
    part->end_now = true;
    part.reset();
    mode->advance_frame(nullptr, false, 0.1);
    EXPECT_TRUE(parent->part_alive_after_update);
    EXPECT_EQ(parent->part_updates, 1);
    EXPECT_TRUE(parent->watch.expired());
    EXPECT_TRUE(mode->owned_nodes.empty());
}

namespace {

using passenger_list = core::TAKE_ALONG_HOLDER::take_along_holder_t<int>;

} // namespace

TEST(TakeAlong, NodeEndsItselfOnceEveryWatchedObjectHasGone)
{
    test::fake_input_port input;
    test::fake_shell_port shell;
    auto mode = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    auto watched = std::make_shared<int>(1);
    auto holder = std::make_shared<passenger_list>();
    holder->entries.push_back({watched, 7});
    std::weak_ptr<core::TAKE_ALONG_HOLDER::implement_t> node = core::TAKE_ALONG_HOLDER::make(*mode, holder);
    EXPECT_EQ(node.lock()->shared_self(), node.lock());
    mode->advance_frame(nullptr, false, 0.1);
    EXPECT_FALSE(node.expired());
    watched.reset();
    mode->advance_frame(nullptr, false, 0.1);
    EXPECT_TRUE(node.expired());
    EXPECT_TRUE(mode->owned_nodes.empty());
}

TEST(TakeAlong, OnlyTheBackIsPrunedSoAnExpiredEntryWaitsUntilItIsLast)
{
    passenger_list holder;
    auto early = std::make_shared<int>(1);
    auto late = std::make_shared<int>(2);
    holder.entries.push_back({early, 1});
    holder.entries.push_back({late, 2});
    early.reset();
    holder.prune();
    EXPECT_EQ(holder.entries.size(), 2u);
    late.reset();
    holder.prune();
    EXPECT_TRUE(holder.empty());
}

TEST(TakeAlong, ARunningHolderIsReusedAndAnEndedOneReplaced)
{
    test::fake_input_port input;
    test::fake_shell_port shell;
    auto mode = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    std::weak_ptr<passenger_list> link;
    auto owner = std::make_shared<int>(1);
    const auto first = core::TAKE_ALONG_HOLDER::running_or_new(link, *mode);
    EXPECT_TRUE(first->running());
    first->entries.push_back({owner, 1});
    EXPECT_EQ(core::TAKE_ALONG_HOLDER::running_or_new(link, *mode), first);
    // Held past its node's end, the holder is not taken again.
    owner.reset();
    mode->advance_frame(nullptr, false, 0.1);
    EXPECT_FALSE(first->running());
    const auto second = core::TAKE_ALONG_HOLDER::running_or_new(link, *mode);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->running());
    EXPECT_EQ(link.lock(), second);
}
