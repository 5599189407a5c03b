// The facade's marker entries over the presentation object's table: marks set from a set on every
// actor, holds and links on one unit's marker watched weakly, concealment, and the program's
// marker-blind flag, each acting only when the driver reaches its command.
#include "interface/actors/actor_fixture.h"
#include "store_fixture.h"

#include "interface/actors/visibility/marker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

class FacadeMarkers : public ActorTest {
protected:
    ~FacadeMarkers() override { Interface::set_marker_blind(false); }

    Interface::actor_table_t& actors() { return facade->impl->actors; }

    // The unit's actor made through the facade; concealable ones can be concealed.
    std::shared_ptr<Interface::actor_t> placed(std::uint32_t serial, bool concealable = false)
    {
        auto record = std::make_shared<battle::unit_actor_init_t>();
        record->serial = serial;
        record->graphic_id = 5;
        record->flags_a = {std::uint8_t(concealable ? 1 : 0), 1};
        facade->main_container()->push(facade->create_actor(record));
        return actors().find_actor(std::int32_t(serial));
    }
    void run(const battle::presentation_command_ptr& command) { facade->main_container()->push(command); }
    std::vector<bool> marks()
    {
        std::vector<bool> marked;
        actors().for_each([&](Interface::actor_t& actor) { marked.push_back(actor.marker.marked); });
        return marked;
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(FacadeMarkers, MarkingMarksTheUnitsOfTheSetAndUnmarksEveryOther)
{
    for (const std::uint32_t unit : {3u, 5u, 7u})
        ASSERT_NE(placed(unit), nullptr);
    const auto command = facade->marker({7, 3, 11});
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false})) << "nothing before the driver reaches it";
    run(command);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, true}));
    run(facade->marker({}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
}

TEST_F(FacadeMarkers, HoldsAndLinksAreWatchedAndReachAnActorMadeAfterTheCall)
{
    auto hold = std::make_shared<int>(1);
    auto link = facade->wait(1.0);
    const auto hide = facade->hide_marker(9, hold);
    const auto linked = facade->link_to_actor(9, link);
    const std::weak_ptr<battle::command_chain_t> link_watch = link;
    link.reset();
    EXPECT_TRUE(link_watch.expired()) << "the command watches its node, it does not hold it";

    const auto actor = placed(9);
    ASSERT_NE(actor, nullptr);
    run(hide);
    run(linked);
    ASSERT_EQ(actor->marker.holds.size(), 1u);
    EXPECT_EQ(actor->marker.holds[0].lock(), hold);
    EXPECT_TRUE(actor->marker.linked.empty()) << "an expired node links nothing";

    auto live_node = facade->wait(1.0);
    run(facade->link_to_actor(9, live_node));
    EXPECT_EQ(actor->marker.linked.size(), 1u);

    std::weak_ptr<void> gone;
    {
        auto short_lived = std::make_shared<int>(2);
        gone = short_lived;
    }
    run(facade->hide_marker(9, gone));
    EXPECT_EQ(actor->marker.holds.size(), 1u) << "an expired hold holds nothing";
    hold.reset();
    auto next = std::make_shared<int>(3);
    run(facade->hide_marker(9, next));
    ASSERT_EQ(actor->marker.holds.size(), 1u) << "the expired hold at the back went first";
    EXPECT_EQ(actor->marker.holds[0].lock(), next);
}

TEST_F(FacadeMarkers, IgnitingConcealsAndRevealsAtOnceOrWithItsFade)
{
    const auto actor = placed(9, true);
    ASSERT_NE(actor, nullptr);
    run(facade->ignite_actor(9, false, 1));
    ASSERT_NE(actor->concealment, nullptr);
    EXPECT_EQ(*actor->concealment, 0.0) << "at once";
    run(facade->ignite_actor(9, true, 1));
    EXPECT_EQ(actor->concealment, nullptr);
    run(facade->ignite_actor(9, false, 0));
    ASSERT_NE(actor->concealment, nullptr);
    EXPECT_EQ(*actor->concealment, 1.0) << "the fade starts from shown";
}

TEST_F(FacadeMarkers, EntriesForUnitsWithoutActorsLetTheChainGoOn)
{
    bool after = false;
    facade->main_container()
        ->push(facade->hide_marker(4, std::make_shared<int>(1)))
        ->push(facade->link_to_actor(4, facade->wait(1.0)))
        ->push(facade->ignite_actor(4, false, 1))
        ->push(facade->callback([&] { after = true; }));
    EXPECT_TRUE(after);
}

TEST_F(FacadeMarkers, TheMarkerBlindFlagIsSetWhenTheDriverReachesIt)
{
    const auto blind = facade->marker_blind(true);
    EXPECT_FALSE(Interface::marker_blind());
    run(blind);
    EXPECT_TRUE(Interface::marker_blind());
    run(facade->marker_blind(false));
    EXPECT_FALSE(Interface::marker_blind());
}

} // namespace
