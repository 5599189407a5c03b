#include "core/advancer.h"
#include "core/draw_node.h"
#include "core/inputter.h"
#include "core/render_node.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvane;

namespace {

struct named_draw : draw::node_t {
    named_draw(std::string name, draw::priority_id priority, float depth) : node_t(priority, depth), name(std::move(name)) {}
    void draw(graphic::context_t&) override {}
    std::string name;
};

// An advance node that runs a callback of the test when advanced.
struct probe : advancer::node_t {
    explicit probe(std::string name, int priority = 0) : name(std::move(name)) { this->priority = priority; }
    void advance(const advancer::state_t&) override
    {
        if (on_advance)
            on_advance();
    }
    std::string name;
    std::function<void()> on_advance;
};

template <class Concrete = probe, class Container>
std::string walk_names(Container& container)
{
    std::string names;
    container.for_each([&](auto& node) {
        names += static_cast<Concrete&>(node).name;
        if constexpr (std::is_same_v<Concrete, probe>)
            node.advance({});
    });
    return names;
}

// One probe per letter, added in that order.
std::vector<std::shared_ptr<probe>> add_probes(advancer::container_t& container, const std::string& names)
{
    std::vector<std::shared_ptr<probe>> probes;
    for (char name : names)
        probes.push_back(std::static_pointer_cast<probe>(container.add(std::make_shared<probe>(std::string(1, name)))));
    return probes;
}

std::string draw_order(draw::container_t& container)
{
    container.sort_if_needed();
    std::string names;
    container.for_each([&](draw::node_t& node) { names += static_cast<named_draw&>(node).name; });
    return names;
}

} // namespace

TEST(DrawContainer, SortsByPriorityThenLargerDepthThenOrderOfAdding)
{
    draw::container_t draws;
    auto a = std::make_shared<named_draw>("a", 5, 1.0f);
    auto b = std::make_shared<named_draw>("b", 5, 1.0f);
    auto c = std::make_shared<named_draw>("c", 5, 3.0f);
    auto d = std::make_shared<named_draw>("d", -1, 0.0f);
    for (auto& node : {a, b, c, d})
        draws.add(node);
    EXPECT_EQ(draw_order(draws), "dcab");

    a->set_priority(5, 9.0f);
    EXPECT_EQ(draw_order(draws), "dacb");
}

TEST(DrawContainer, ResortsOnlyWhenTheOrderCounterMoved)
{
    draw::container_t draws;
    auto a = std::make_shared<named_draw>("a", 2, 0.0f);
    auto b = std::make_shared<named_draw>("b", 1, 0.0f);
    draws.add(a);
    draws.add(b);
    EXPECT_EQ(draw_order(draws), "ba");
    std::uint32_t before = draw::node_t::order_counter;
    b->set_priority(1, 0.0f); // unchanged: no re-sort needed
    EXPECT_EQ(draw::node_t::order_counter, before);
    EXPECT_EQ(draws.stamp(), before);
}

TEST(RenderContainer, FarthestFirstWithoutExpiredEntries)
{
    struct named_render : render::node_t {
        explicit named_render(std::string n, float d) : name(std::move(n)) { set_depth(d); }
        void render(const render::params_t&) override {}
        std::string name;
    };
    render::container_t renders;
    auto near_node = std::make_shared<named_render>("n", 1.0f);
    auto dead = std::make_shared<named_render>("x", 50.0f);
    auto far_node = std::make_shared<named_render>("f", 10.0f);
    renders.add(near_node);
    renders.add(dead);
    renders.add(far_node);
    dead.reset();
    renders.sort_if_needed();
    EXPECT_EQ(walk_names<named_render>(renders), "fn");
    EXPECT_EQ(renders.count(), 2u);
}

TEST(AdvanceContainer, NodeAddedDuringAWalkIsReachedUnlessAddedByTheLastEntry)
{
    advancer::container_t advancers;
    auto a = std::make_shared<probe>("a");
    auto b = std::make_shared<probe>("b");
    auto late = std::make_shared<probe>("L");
    advancers.add(a);
    advancers.add(b);

    a->on_advance = [&] { advancers.add(late); };
    EXPECT_EQ(walk_names(advancers), "abL");

    advancer::container_t fresh;
    fresh.add(a);
    fresh.add(b);
    a->on_advance = nullptr;
    auto last = std::make_shared<probe>("Z");
    b->on_advance = [&] { fresh.add(last); };
    EXPECT_EQ(walk_names(fresh), "ab"); // appended while the last entry ran
    b->on_advance = nullptr;
    EXPECT_EQ(walk_names(fresh), "abZ");
}

TEST(AdvanceContainer, NestedWalksSkipButKeepExpiredEntries)
{
    advancer::container_t advancers;
    auto probes = add_probes(advancers, "adc");
    auto& doomed = probes[1];

    std::string nested;
    std::uint32_t count_after_nested = 0;
    probes[0]->on_advance = [&] {
        doomed.reset();
        advancers.for_each([&](advancer::node_t& node) { nested += static_cast<probe&>(node).name; });
        count_after_nested = advancers.count();
    };
    EXPECT_EQ(walk_names(advancers), "ac");
    EXPECT_EQ(nested, "ac");
    EXPECT_EQ(count_after_nested, 3u);
    EXPECT_EQ(advancers.count(), 2u); // the outermost walk erased it
}

TEST(AdvanceContainer, RemoveEmptiesEveryEntryOfTheNode)
{
    advancer::container_t advancers;
    auto probes = add_probes(advancers, "ab");
    advancers.add(probes[0]);
    advancers.remove(probes[0].get());
    EXPECT_EQ(walk_names(advancers), "b");
    advancers.remove(nullptr); // not in the container: nothing changes
    EXPECT_EQ(walk_names(advancers), "b");
}

TEST(AdvanceContainer, NodeRemovedDuringAWalkIsSkippedFromThenOn)
{
    advancer::container_t advancers;
    auto probes = add_probes(advancers, "ab");
    probes[0]->on_advance = [&] { advancers.remove(probes[1].get()); };
    EXPECT_EQ(walk_names(advancers), "a");
}

TEST(AdvanceContainer, AddOutsideAWalkDropsExpiredEntriesAtBothEnds)
{
    advancer::container_t advancers;
    auto probes = add_probes(advancers, "1km2");
    probes[0].reset();
    probes[2].reset();
    probes[3].reset();
    advancers.add(nullptr); // a null node is not added, but the ends are still tidied
    EXPECT_EQ(advancers.count(), 1u);
}

TEST(AdvanceContainer, AddingBeyondTheCapacityRaisesListTooLongAndKeepsTheEntries)
{
    ptr_container::container_t<advancer::node_t, std::weak_ptr<advancer::node_t>, 2> advancers;
    auto a = std::make_shared<probe>("a");
    auto b = std::make_shared<probe>("b");
    advancers.add(a);
    advancers.add(b);
    try {
        advancers.add(std::make_shared<probe>("c"));
        FAIL() << "a third entry was accepted";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "list too long");
    }
    EXPECT_EQ(walk_names(advancers), "ab");

    b.reset(); // an expired entry at the back is dropped before the count is checked
    auto c = std::make_shared<probe>("c");
    advancers.add(c);
    EXPECT_EQ(walk_names(advancers), "ac");
}

TEST(AdvanceContainer, SortsAscendingPriorityStably)
{
    advancer::container_t advancers;
    auto a = std::make_shared<probe>("a", 3);
    auto b = std::make_shared<probe>("b", -1);
    auto c = std::make_shared<probe>("c", 3);
    auto d = std::make_shared<probe>("d", 0);
    for (auto& node : {a, b, c, d})
        advancers.add(node);
    advancers.sort_if_needed();
    EXPECT_EQ(walk_names(advancers), "bdac");
}

TEST(AdvanceContainer, SortIsPostponedWhileAWalkRuns)
{
    advancer::container_t advancers;
    auto a = std::make_shared<probe>("a", 2);
    auto b = std::make_shared<probe>("b", 1);
    advancers.add(a);
    advancers.add(b);
    a->on_advance = [&] { advancers.sort_if_needed(); };
    EXPECT_EQ(walk_names(advancers), "ab");
    a->on_advance = nullptr;
    advancers.sort_if_needed();
    EXPECT_EQ(walk_names(advancers), "ba");
}

namespace {

struct recording_input : inputter::node_t {
    explicit recording_input(std::string name, std::string& log) : name(std::move(name)), log(log) {}
    void on_input(const inputter::state_t& state) override
    {
        log += name;
        receiver_was_me = state.receiver.lock().get() == this;
        if (on_receive)
            on_receive();
    }
    std::string name;
    std::string& log;
    bool receiver_was_me = false;
    std::function<void()> on_receive;
};

// An input container with one recording node per letter, and the log they write to.
struct input_fixture {
    explicit input_fixture(const std::string& names)
    {
        for (char name : names) {
            nodes.push_back(std::make_shared<recording_input>(std::string(1, name), log));
            inputters.add(nodes.back());
        }
    }
    std::string log;
    inputter::container_t inputters;
    std::vector<std::shared_ptr<recording_input>> nodes;
};

} // namespace

TEST(InputContainer, DispatchServesTheFirstReceiverOnceThenTheRestInOrderOfAdding)
{
    input_fixture fixture("abc");
    auto& nodes = fixture.nodes;
    nodes[0]->priority = 100; // input containers never re-sort
    nodes[2]->priority = -2147483647;
    fixture.inputters.first_receiver = nodes[1];

    inputter::state_t state;
    fixture.inputters.dispatch(state);
    EXPECT_EQ(fixture.log, "bac");
    for (auto& node : nodes)
        EXPECT_TRUE(node->receiver_was_me) << node->name;
    EXPECT_TRUE(state.receiver.expired());
}

TEST(InputContainer, NodeAddedDuringDispatchIsServedInTheSameDispatch)
{
    input_fixture fixture("ab");
    auto added = std::make_shared<recording_input>("n", fixture.log);
    fixture.nodes[0]->on_receive = [&] { fixture.inputters.add(added); };
    inputter::state_t state;
    fixture.inputters.dispatch(state);
    EXPECT_EQ(fixture.log, "abn");
    EXPECT_EQ(added->self.lock(), added);
}
