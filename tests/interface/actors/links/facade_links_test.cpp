// The facade's bogey entries: take_along connects the other units' actors to the smallest unit's
// when the driver reaches it, and last_take_along answers the newest live connection.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/links/bogey.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

class FacadeLinks : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> shown(std::int32_t unit, std::int32_t row)
    {
        return facade->impl->actors.create_actor(record(unit, row));
    }
    void take_along(std::vector<std::int32_t> units)
    {
        facade->main_container()->push(facade->take_along(std::move(units)));
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}, {.id = 6, .kind = 'S', .number = 6}}};
};

TEST_F(FacadeLinks, TheOtherActorsFollowTheSmallestUnitsActorWhenTheDriverGetsThere)
{
    const auto player = shown(4, 5);
    const auto companion = shown(9, 6);
    const auto pet = shown(7, 6);
    const auto command = facade->take_along({9, 4, 12, 7, 9});
    EXPECT_EQ(companion->bogey_link, nullptr) << "nothing before the driver runs it";
    facade->main_container()->push(command);
    ASSERT_NE(companion->bogey_link, nullptr);
    ASSERT_NE(pet->bogey_link, nullptr);
    EXPECT_EQ(companion->bogey_link->target.lock(), player);
    ASSERT_EQ(player->bogey_links.size(), 2u);
    EXPECT_EQ(player->bogey_links[0].lock(), pet->bogey_link) << "in ascending unit order";
    EXPECT_EQ(player->bogey_links[1].lock(), companion->bogey_link);
    const battle::presentation_t::take_along_link_t last = facade->last_take_along();
    EXPECT_EQ(last.kind, 6);
    EXPECT_EQ(last.carried, 9);
    EXPECT_EQ(last.carrier, 4);
}

TEST_F(FacadeLinks, OneUnitOrNoActorForTheSmallestConnectsNothing)
{
    const auto player = shown(4, 5);
    const auto companion = shown(9, 6);
    take_along({4});
    take_along({4, 4});
    take_along({2, 4, 9});
    EXPECT_EQ(companion->bogey_link, nullptr);
    EXPECT_TRUE(player->bogey_links.empty());
    const battle::presentation_t::take_along_link_t last = facade->last_take_along();
    EXPECT_EQ(last.kind, 0);
    EXPECT_EQ(last.carried, 0);
    EXPECT_EQ(last.carrier, 0);
}

} // namespace
