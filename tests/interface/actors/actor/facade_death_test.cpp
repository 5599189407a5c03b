// The facade's death of a unit's actor and its answers on whether an actor is hidden: the death
// fades the actor out over half a second of running game time (or ends at the first running
// frame) and then takes it out of the table; the answers follow the fader's deciding request.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/visibility/fader.h"
#include "scene/puppet/appearance.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace orvane::test;

namespace {

class FacadeDeath : public ActorTest {
protected:
    Interface::actor_table_t& actors() { return facade->impl->actors; }
    std::shared_ptr<Interface::actor_t> placed(std::uint32_t serial)
    {
        auto record = std::make_shared<battle::unit_actor_init_t>();
        record->serial = serial;
        record->graphic_id = 5;
        facade->main_container()->push(facade->create_actor(record));
        return actors().find_actor(std::int32_t(serial));
    }
    static float opacity(const Interface::actor_t& actor)
    {
        return puppet::combine_opacity(actor.puppet->node_ptr->opacity_list);
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(FacadeDeath, ATimedDeathFadesForHalfASecondThenTheActorLeavesTheTable)
{
    std::shared_ptr<Interface::actor_t> actor = placed(4);
    ASSERT_NE(actor, nullptr);
    facade->main_container()->push(facade->dead(4, false))->push(logged("after"));
    EXPECT_TRUE(log.empty());
    step(0.25);
    EXPECT_FLOAT_EQ(opacity(*actor), 0.5f);
    EXPECT_EQ(actors().find_actor(4), actor);
    EXPECT_TRUE(log.empty());
    step(0.25);
    EXPECT_EQ(actors().find_actor(4), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    EXPECT_EQ(opacity(*actor), 0.0f) << "the faded level is retained by the core";
}

TEST_F(FacadeDeath, AnInstantDeathEndsAtTheFirstRunningFrame)
{
    const std::shared_ptr<Interface::actor_t> actor = placed(4);
    facade->main_container()->push(facade->dead(4, true));
    EXPECT_EQ(actors().find_actor(4), actor) << "nothing before a frame";
    step(0.01);
    EXPECT_EQ(actors().find_actor(4), nullptr);
}

TEST_F(FacadeDeath, ADeathWithoutAnActorFinishesAtOnceAndRemovesNothing)
{
    const std::shared_ptr<Interface::actor_t> other = placed(5);
    facade->main_container()->push(facade->dead(4, false))->push(logged("after"));
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    step(1.0);
    EXPECT_EQ(actors().find_actor(5), other);
    EXPECT_EQ(opacity(*other), 1.0f);
}

TEST_F(FacadeDeath, AnActorIsHiddenWhileAHideRequestDecidesAndShownOtherwise)
{
    EXPECT_FALSE(facade->is_actor_shown(4)) << "no actor";
    EXPECT_FALSE(facade->is_actor_hidden(4));
    const std::shared_ptr<Interface::actor_t> actor = placed(4);
    EXPECT_TRUE(facade->is_actor_shown(4)) << "no fader";
    EXPECT_FALSE(facade->is_actor_hidden(4));

    auto hide = std::make_shared<int>(0);
    auto show = std::make_shared<int>(0);
    Interface::queue_fade(*actor, {hide, 0, true, false, false});
    EXPECT_TRUE(facade->is_actor_hidden(4)) << "decides before the level has moved";
    EXPECT_FALSE(facade->is_actor_shown(4));
    Interface::queue_fade(*actor, {show, 1, false, false, false});
    EXPECT_TRUE(facade->is_actor_hidden(4)) << "the smaller priority decides";
    hide.reset();
    EXPECT_FALSE(facade->is_actor_hidden(4));
    EXPECT_TRUE(facade->is_actor_shown(4));

    // A death fading out a hidden actor: the answer still comes from the fader alone.
    auto again = std::make_shared<int>(0);
    Interface::queue_fade(*actor, {again, -1, true, false, false});
    facade->main_container()->push(facade->dead(4, false));
    step(0.25);
    EXPECT_TRUE(facade->is_actor_hidden(4));
    step(0.25);
    EXPECT_FALSE(facade->is_actor_hidden(4)) << "gone from the table";
    EXPECT_FALSE(facade->is_actor_shown(4));
}

} // namespace
