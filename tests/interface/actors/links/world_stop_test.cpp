// The world stop on actors: the inversion and the frozen pose held while a token lives, ended at
// the frame after the last token expires, and carried over to a rebuilt puppet.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/links/world_stop.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace orvane::test;

namespace {

class WorldStop : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit)
    {
        return table->create_actor(record(unit, 5, unit, 2));
    }
    // The test puppets have no frozen motion to show, so the request itself is looked at.
    static const puppet::implement_t::passive_t* frozen_pose(const Interface::actor_t& actor)
    {
        const auto holder = actor.stop_passive.lock();
        if (!holder || holder->entries.empty())
            return nullptr;
        return static_cast<const puppet::implement_t::passive_t*>(holder->entries.back().value.get());
    }
    static bool frozen(const Interface::actor_t& actor)
    {
        const auto* pose = frozen_pose(actor);
        return pose && pose->name.view() == "FREEZE";
    }
    static bool inverted(const Interface::actor_t& actor) { return actor.puppet->node_ptr->is_inverted(); }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(WorldStop, ATokenWithTheFreezeFlagInvertsAndFreezesWithoutItOnlyInverts)
{
    const auto stopped = make_actor(1);
    const auto inverted_only = make_actor(2);
    const auto token = std::make_shared<int>(1);
    stopped->stop_world(token, true);
    inverted_only->stop_world(token, false);
    EXPECT_TRUE(frozen(*stopped));
    EXPECT_FALSE(frozen(*inverted_only));
    ASSERT_EQ(stopped->invert_color.lock()->entries.size(), 1u);
    ASSERT_EQ(inverted_only->invert_color.lock()->entries.size(), 1u);
    EXPECT_EQ(stopped->puppet->invert_requests().size(), 1u);
    EXPECT_EQ(inverted_only->puppet->invert_requests().size(), 1u);
    EXPECT_TRUE(std::get<1>(stopped->invert_color.lock()->entries[0].value));
    EXPECT_FALSE(std::get<1>(inverted_only->invert_color.lock()->entries[0].value));
    EXPECT_TRUE(inverted_only->stop_passive.expired());
}

TEST_F(WorldStop, NoTokenStopsNothing)
{
    const auto actor = make_actor(1);
    actor->stop_world(nullptr, true);
    EXPECT_TRUE(actor->invert_color.expired());
    EXPECT_TRUE(actor->stop_passive.expired());
    EXPECT_FALSE(frozen(*actor));
}

TEST_F(WorldStop, TheLastTokensExpiryEndsBothOnEveryActorAtTheNextFrame)
{
    const auto first = make_actor(1);
    const auto second = make_actor(2);
    auto token = std::make_shared<int>(1);
    auto longer = std::make_shared<int>(2);
    for (const auto& actor : {first, second}) {
        actor->stop_world(token, true);
        actor->stop_world(longer, true);
    }
    EXPECT_EQ(first->invert_color.lock()->entries.size(), 2u);
    step();
    token.reset();
    step();
    // The second token keeps both.
    for (const auto& actor : {first, second}) {
        EXPECT_TRUE(inverted(*actor));
        EXPECT_TRUE(frozen(*actor));
    }
    longer.reset();
    for (const auto& actor : {first, second})
        EXPECT_TRUE(frozen(*actor)) << "kept until the frame looks";
    step();
    for (const auto& actor : {first, second}) {
        EXPECT_TRUE(actor->invert_color.expired());
        EXPECT_TRUE(actor->stop_passive.expired());
        EXPECT_FALSE(inverted(*actor));
        EXPECT_FALSE(frozen(*actor));
    }
    // A new token after the end makes new holders.
    const auto again = std::make_shared<int>(3);
    first->stop_world(again, true);
    EXPECT_TRUE(frozen(*first));
    EXPECT_TRUE(first->invert_color.lock()->running());
}

TEST_F(WorldStop, ARebuiltPuppetOfAStoppedActorStaysInvertedAndFrozen)
{
    const auto actor = make_actor(1);
    const auto token = std::make_shared<int>(1);
    auto gone = std::make_shared<int>(2);
    actor->stop_world(gone, true);
    actor->stop_world(token, true);
    gone.reset();
    const puppet::puppet_t* old = actor->puppet.get();
    const std::weak_ptr<const void> old_pose = actor->stop_passive.lock()->entries.back().value;
    actor->rebuild_puppet(5, 1.0f, 0);
    ASSERT_NE(actor->puppet.get(), old);
    EXPECT_TRUE(old_pose.expired()) << "the old puppet's request goes";
    EXPECT_TRUE(frozen(*actor));
    EXPECT_TRUE(inverted(*actor));
    EXPECT_EQ(actor->puppet->invert_requests().size(), 1u);
    EXPECT_EQ(actor->invert_color.lock()->entries.size(), 1u) << "the expired entry is dropped";
    EXPECT_EQ(actor->stop_passive.lock()->entries.size(), 1u);
    step();
    EXPECT_TRUE(frozen(*actor));
}

} // namespace
