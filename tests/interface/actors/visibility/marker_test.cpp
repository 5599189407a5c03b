// Radar markers: what sight, detection, holds and the marker-blind flag show, what becomes
// known, and what reset forgets.
#include "interface/actors/actor_fixture.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class Markers : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        Interface::set_marker_blind(false);
    }
    void TearDown() override
    {
        Interface::set_marker_blind(false);
        ActorTest::TearDown();
    }

    // An actor whose marker shows the display kind.
    std::shared_ptr<Interface::actor_t> actor_of_kind(std::int32_t unit, std::int32_t display_kind)
    {
        auto made = record(unit, 5);
        made->marker_kind = display_kind;
        return table->create_actor(made);
    }
    bool in_known_set(std::int32_t unit) { return stage->markers.known.read().contains(std::uint32_t(unit)); }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}, {.id = 6, .kind = 'S', .number = 6, .flags = 0x10}}};
};

TEST_F(Markers, SightShowsAndRemembersOnlyTheRememberedKinds)
{
    struct case_t {
        std::int32_t display_kind;
        bool visible_in_sight;
        bool known;
        bool visible_out_of_sight;
    };
    const case_t cases[] = {{0, false, false, false}, {1, true, true, true},    {4, true, true, true},
                            {6, true, true, true},    {7, true, false, false},  {12, true, false, false},
                            {13, true, false, true}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.display_kind);
        const std::int32_t unit = 100 + c.display_kind;
        Interface::marker_t& marker = actor_of_kind(unit, c.display_kind)->marker;
        EXPECT_EQ(marker.known, c.display_kind == 13);
        marker.marked = true;
        marker.update(*stage);
        EXPECT_EQ(marker.visible, c.visible_in_sight);
        EXPECT_EQ(marker.known, c.known || c.display_kind == 13);
        EXPECT_EQ(in_known_set(unit), c.known);
        marker.marked = false;
        marker.update(*stage);
        EXPECT_EQ(marker.visible, c.visible_out_of_sight);
    }
}

TEST_F(Markers, TheRowsTextFlagShowsTheMarkerAsKindThree)
{
    auto made = record(1, 6);
    made->marker_kind = 9;
    const auto actor = table->create_actor(made);
    EXPECT_EQ(actor->marker.kind, 9);
    EXPECT_EQ(actor->marker.display_kind, 3);
}

TEST_F(Markers, EachDisplayKindShowsByItsOwnDetectionBit)
{
    // Display kind -> the bit that shows it out of sight.
    const std::pair<std::int32_t, int> kinds[] = {{1, 2}, {2, 5},  {3, 4},  {4, 3},  {5, 6},  {6, 6},
                                                  {7, 1}, {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}};
    for (const auto& [kind, bit] : kinds) {
        Interface::marker_t& marker = actor_of_kind(200 + kind, kind)->marker;
        for (int probe = 0; probe < 8; ++probe) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " bit " << probe);
            stage->markers.detection = 1 << probe;
            marker.update(*stage);
            EXPECT_EQ(marker.visible, probe == bit);
            EXPECT_FALSE(marker.known);
        }
    }
    stage->markers.detection = 0x7F;
    Interface::marker_t& never = actor_of_kind(300, 0)->marker;
    never.update(*stage);
    EXPECT_FALSE(never.visible);
}

TEST_F(Markers, ResetForgetsTheUnitButKindThirteenStaysKnown)
{
    Interface::marker_t& seen = actor_of_kind(1, 2)->marker;
    Interface::marker_t& always = actor_of_kind(2, 13)->marker;
    for (Interface::marker_t* marker : {&seen, &always}) {
        marker->marked = true;
        marker->update(*stage);
    }
    ASSERT_TRUE(in_known_set(1));
    for (Interface::marker_t* marker : {&seen, &always})
        marker->reset(*stage);
    EXPECT_FALSE(seen.known);
    EXPECT_FALSE(seen.visible);
    EXPECT_FALSE(in_known_set(1));
    EXPECT_TRUE(always.known);
    EXPECT_FALSE(always.visible);
    EXPECT_FALSE(in_known_set(2));
    seen.update(*stage); // still in sight: known again
    EXPECT_TRUE(in_known_set(1));
}

TEST_F(Markers, WhileBlindAUnitInSightShowsOneFrameLaterThroughTheWatcher)
{
    Interface::marker_t& marker = actor_of_kind(1, 1)->marker;
    Interface::set_marker_blind(true);
    marker.marked = true;
    marker.update(*stage);
    EXPECT_FALSE(marker.visible);
    const auto watcher = marker.watcher.lock();
    ASSERT_NE(watcher, nullptr);
    marker.update(*stage); // a second update makes no second watcher
    EXPECT_EQ(marker.watcher.lock(), watcher);
    step(0.01);
    EXPECT_TRUE(marker.visible);
    EXPECT_TRUE(marker.known);
    EXPECT_TRUE(Interface::marker_blind());
    EXPECT_EQ(watcher->owner, nullptr);
}

TEST_F(Markers, TheWatcherWaitsForTheHoldsAndEndsWithItsActor)
{
    const auto actor = actor_of_kind(1, 1);
    auto hold = std::make_shared<int>(0);
    Interface::hold_marker(*actor, hold);
    EXPECT_FALSE(actor->marker.visible);
    actor->marker.marked = true;
    actor->marker.update(*stage);
    EXPECT_FALSE(actor->marker.visible);
    step(0.01);
    EXPECT_FALSE(actor->marker.visible);
    hold.reset();
    step(0.01);
    EXPECT_TRUE(actor->marker.visible);
    EXPECT_TRUE(actor->marker.watcher.expired());

    const auto other = actor_of_kind(2, 1);
    Interface::set_marker_blind(true);
    other->marker.marked = true;
    other->marker.update(*stage);
    const auto watcher = other->marker.watcher.lock();
    table->delete_actor(2);
    step(0.01);
    EXPECT_EQ(watcher->owner, nullptr);
}

TEST_F(Markers, HoldsArePrunedOnlyFromTheBack)
{
    const auto actor = actor_of_kind(1, 1);
    Interface::marker_t& marker = actor->marker;
    marker.marked = true;
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    Interface::hold_marker(*actor, first);
    Interface::hold_marker(*actor, second);
    first.reset();
    marker.update(*stage);
    EXPECT_FALSE(marker.visible);
    EXPECT_EQ(marker.holds.size(), 2u); // the expired first hold waits behind the live one
    Interface::hold_marker(*actor, std::weak_ptr<int>()); // an expired handle changes nothing
    EXPECT_EQ(marker.holds.size(), 2u);
    second.reset();
    marker.update(*stage);
    EXPECT_TRUE(marker.visible);
    EXPECT_TRUE(marker.holds.empty());
}

TEST_F(Markers, ACellKeepsItsRoomUntilTheCellChanges)
{
    const auto actor = actor_of_kind(1, 1);
    actor->set_cell(25, 3);
    EXPECT_EQ(actor->marker.cell, (std::array<std::int32_t, 2>{25, 3}));
    EXPECT_EQ(actor->marker.room, 2);
    actor->marker.room = 7;
    actor->set_cell(25, 3); // the same cell asks no room again
    EXPECT_EQ(actor->marker.room, 7);
}

} // namespace
