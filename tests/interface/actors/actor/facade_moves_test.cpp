// The facade's movement, placement and hug entries: what the battle's seam asks moves the unit's
// actor once the driver reaches it, the step forms map onto the hop's heights, durations and out
// time, placements put the actor only on a whole target, the hugs join and part the actors, and
// the floor's first drain of the playback ends its moves.
#include "interface/actors/actor_fixture.h"

#include "battle/stratum/grid_world.h"
#include "interface/actors/links/hug.h"
#include "interface/commands/movement/moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr double unknown_value = std::numeric_limits<double>::quiet_NaN();

class FacadeMoves : public FacadeActorTest {
protected:
    // Frames of 1/16 s until the command has finished; how long that took.
    double until_finished(const battle::presentation_command_ptr& command)
    {
        double clock = 0.0;
        for (int frame = 0; frame < 200 && !command->finished(); ++frame) {
            step(0.0625);
            clock += 0.0625;
        }
        return clock;
    }
};

// Each entry, made with its arguments, leaves the actor where its command ends, after the time
// its arguments give.
TEST_F(FacadeMoves, TheSeamsMovesTakeTheActorWhereTheirArgumentsSayInTheirTime)
{
    const auto box = [](std::int32_t x, std::int32_t y) { return battle::cell_area_t{x, y, x + 1, y + 1}; };
    const struct {
        std::string name;
        std::function<battle::presentation_command_ptr(battle::presentation_t&)> make;
        D3DXVECTOR3 end;
        double seconds;
    } cases[] = {
        {"run 3 cells at 0.25 s", [](auto& seam) { return seam.run(1, {8, 5}, 0.25); }, cell_centre(8, 5), 0.75},
        {"fly in 0.5 s", [](auto& seam) { return seam.fly(1, {5, 1}, 0.5); }, cell_centre(5, 1), 0.5},
        {"move2 in 0.375 s", [&](auto& seam) { return seam.move2(1, box(7, 7), 3, 0.375, false); }, cell_centre(7, 7),
         0.375},
        {"recipro 0.25 + 0.125 + 0.25", [&](auto& seam) { return seam.recipro(1, box(6, 5), {5.0f, 3.0f}, 0.25, 0.125, 0.25); },
         cell_centre(6, 5), 0.625},
        {"launch", [](auto& seam) { return seam.launch(1); }, cell_centre(5, 5) + D3DXVECTOR3(0.0f, 60.0f, 0.0f), 0.1875},
        {"toss to the top", [](auto& seam) { return seam.toss(1, 4.0f, 0.5, 0.5); },
         cell_centre(5, 5) + D3DXVECTOR3(0.0f, 4.0f, 0.0f), 0.5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        facade->impl->actors.delete_actor(1);
        const auto actor = make_actor(1);
        const auto command = play(row.make(*facade));
        EXPECT_DOUBLE_EQ(until_finished(command), row.seconds);
        expect_near(actor->base_position(), row.end);
    }
}

// A dropped item raised above its cell sinks back onto it; a NaN time scale lands at once.
TEST_F(FacadeMoves, ARaisedActorSubsidesOntoTheFloor)
{
    for (const double scale : {1.0, unknown_value}) {
        SCOPED_TRACE(scale);
        facade->impl->actors.delete_actor(1);
        const auto actor = make_actor(1);
        play(facade->raise_actor(1, 10.0f));
        step(0.0625);
        EXPECT_EQ(actor->base_position().y, 10.0f);
        const auto sink = play(facade->subside(1, scale));
        const double took = until_finished(sink);
        expect_near(actor->base_position(), cell_centre(5, 5));
        if (std::isnan(scale))
            EXPECT_EQ(took, 0.0625);
        else
            EXPECT_GT(took, 0.0625);
    }
}

// The bump of a knock-back and the damaged unit's step back: out to the factor's distance in the
// direction within the lead, held until the duration, home within the tail; the integer is the
// out height and three quarters of it the back height.
TEST_F(FacadeMoves, AStepFromABoxGoesOutInItsDirectionAndComesBackInItsTimes)
{
    const auto actor = make_actor(1, 5, 5);
    const auto command = play(facade->step_box(1, {5, 5, 6, 6}, 2, 2, 0.125, 0.25, 0.125, 0.5f));
    step(0.0625);
    const auto* hop = dynamic_cast<const Interface::step_t*>(command.get());
    ASSERT_NE(hop, nullptr);
    EXPECT_EQ(hop->out_height, 2.0f);
    EXPECT_EQ(hop->back_height, 1.5f);
    EXPECT_EQ(hop->back_duration, 0.125);
    step(0.0625);
    expect_near(actor->base_position(), stratum::point_to_world({5.5f, 5.0f}));
    step(0.0625);
    expect_near(actor->base_position(), stratum::point_to_world({5.5f, 5.0f}));
    EXPECT_DOUBLE_EQ(until_finished(command), 0.125);
    expect_near(actor->base_position(), cell_centre(5, 5));
}

// The attack's step: from the box in the facing by the distance (a diagonal's longer by sqrt 2),
// home on the step record's cell, turned to its direction; the seam's warp record shows with it.
TEST_F(FacadeMoves, AStepWithARecordEndsOnItsCellFacingItsDirection)
{
    const auto actor = make_actor(1, 5, 5);
    battle::step_shape_t shape{std::array<std::int32_t, 3>{7, 5, 4}, 1.0f, unknown_value, 0.125, 0.25, 0.125, nullptr};
    const auto command = play(facade->step(1, {5, 5, 6, 6}, 3, shape, 1.0f));
    step(0.0625);
    step(0.0625);
    expect_near(actor->base_position(), stratum::point_to_world({6.0f, 6.0f}));
    until_finished(command);
    expect_near(actor->base_position(), cell_centre(7, 5));
    EXPECT_FLOAT_EQ(actor->facing, std::numbers::pi_v<float>);
}

// A subject stepping toward the user comes back where it stood; a supporter steps from its world
// place at the angle.
TEST_F(FacadeMoves, AStepTowardAPointComesBackWhereTheActorStoodAndAStepFromAPlaceLeavesIt)
{
    const auto actor = make_actor(1, 5, 5);
    const battle::step_shape_t shape{std::nullopt, 0.0f, 0.0f, 0.125, 0.25, 0.125, nullptr};
    auto command = play(facade->step_toward(1, {5.0f, 3.0f}, 0, shape));
    step(0.0625);
    step(0.0625);
    expect_near(actor->base_position(), cell_centre(5, 3));
    until_finished(command);
    expect_near(actor->base_position(), cell_centre(5, 5));

    const D3DXVECTOR3 place = cell_centre(2, 2);
    command = play(facade->step_from(1, {place.x, place.y, place.z}, std::numbers::pi_v<float> / 2.0f, 0, 0.125, 0.25,
                                     0.125, 2.0f));
    step(0.0625);
    step(0.0625);
    expect_near(actor->base_position(), cell_centre(4, 2));
    until_finished(command);
    expect_near(actor->base_position(), place);
}

TEST_F(FacadeMoves, TheHugEntriesJoinAndPartTheActorsOnlyWhenBothExist)
{
    const auto held = make_actor(1, 5, 5);
    const auto holder = make_actor(2, 6, 5);
    play(facade->begin_hug(3, 1));
    step(0.0625);
    EXPECT_TRUE(held->hug_link.expired()) << "no holder's actor";
    play(facade->begin_hug(2, 1));
    step(0.0625);
    std::shared_ptr<Interface::hug_t> hug = held->hug_link.lock();
    ASSERT_NE(hug, nullptr);
    EXPECT_TRUE(hug->holds(*held));
    EXPECT_TRUE(hug->held_by(*holder));
    EXPECT_LT(hug->timer, Interface::hug_t::move_seconds) << "not immediate: lifted along its arc";

    play(facade->resume_hug(1, 2));
    step(0.0625);
    EXPECT_EQ(hug->stage, Interface::hug_t::done) << "the running hug let go at once";
    hug = held->hug_link.lock();
    ASSERT_NE(hug, nullptr);
    EXPECT_TRUE(hug->held_by(*holder));
    EXPECT_GE(hug->timer, Interface::hug_t::move_seconds) << "held from its first frame";

    play(facade->end_hug(3));
    play(facade->end_hug(1));
    step(0.0625);
    EXPECT_EQ(hug->stage, Interface::hug_t::dropping);
    expect_near(held->base_position(), cell_centre(5, 5));
}

// The floor's start plays its first presentation to the end in steps of game time: the moves in
// it end too, a fall without a positive time scale at its first step.
TEST_F(FacadeMoves, TheFirstDrainOfThePlaybackEndsItsMoves)
{
    const auto actor = make_actor(1, 5, 5);
    battle::presentation_t& seam = *facade;
    seam.main_container()
        ->push(seam.raise_actor(1, 10.0f))
        ->push(seam.subside(1, unknown_value))
        ->push(seam.run(1, {8, 5}, 0.25));
    int steps = 0;
    while (!seam.playback_idle() && steps < 10) {
        seam.advance_playback(0.5);
        ++steps;
    }
    EXPECT_TRUE(seam.playback_idle());
    EXPECT_LE(steps, 5);
    expect_near(actor->base_position(), cell_centre(8, 5));
}

// Placement: the whole target first, nothing for a NaN coordinate, the marker's cell before the
// position.
TEST_F(FacadeMoves, ThePlacementEntriesPutTheActorOnlyWhenTheWholeTargetIsKnown)
{
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::string name;
        std::function<battle::presentation_command_ptr(Interface::interface_t&)> make;
        std::array<std::int32_t, 2> cell;
        D3DXVECTOR3 at;
    } cases[] = {
        {"on a cell keeps the height", [](auto& seam) { return seam.put_on_cell(1, {7, 2}); }, {7, 2},
         cell_centre(7, 2) + D3DXVECTOR3(0.0f, 3.0f, 0.0f)},
        {"on an absent column", [](auto& seam) { return seam.put_on_cell(1, {stratum::unset_coord, 2}); }, {5, 5},
         cell_centre(5, 5) + D3DXVECTOR3(0.0f, 3.0f, 0.0f)},
        {"at a cell as the seam asks", [](auto& seam) { return seam.put_at(1, 7, 2, battle::presentation_t::appear_at_cell); },
         {7, 2}, cell_centre(7, 2) + D3DXVECTOR3(0.0f, 3.0f, 0.0f)},
        {"combined at a height", [](auto& seam) { return seam.combine(1, {7, 2}, 2.0f); }, {7, 2},
         cell_centre(7, 2) + D3DXVECTOR3(0.0f, 2.0f, 0.0f)},
        {"combined at NaN stands on the floor", [](auto& seam) { return seam.combine(1, {7, 2}, none); }, {7, 2},
         cell_centre(7, 2)},
        {"the seam's combine stands on the floor", [](battle::presentation_t& seam) { return seam.combine(1, {7, 2}); },
         {7, 2}, cell_centre(7, 2)},
        {"on the grid at 2.5", [](auto& seam) { return seam.put_on_grid(1, {2.5f, 4.0f}, 1.0f); }, {2, 4},
         stratum::point_to_world({2.5f, 4.0f}) + D3DXVECTOR3(0.0f, 1.0f, 0.0f)},
        {"on the grid at 3.5", [](auto& seam) { return seam.put_on_grid(1, {3.5f, 4.0f}, none); }, {4, 4},
         stratum::point_to_world({3.5f, 4.0f})},
        {"on the grid at a NaN row", [](auto& seam) { return seam.put_on_grid(1, {3.0f, none}, 1.0f); }, {5, 5},
         cell_centre(5, 5) + D3DXVECTOR3(0.0f, 3.0f, 0.0f)},
        {"raised by 1", [](auto& seam) { return seam.raise_actor(1, 1.0f); }, {5, 5},
         cell_centre(5, 5) + D3DXVECTOR3(0.0f, 1.0f, 0.0f)},
        {"raised by NaN", [](auto& seam) { return seam.raise_actor(1, none); }, {5, 5},
         cell_centre(5, 5) + D3DXVECTOR3(0.0f, 3.0f, 0.0f)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        facade->impl->actors.delete_actor(1);
        const auto actor = make_actor(1, 5, 5);
        actor->set_position(cell_centre(5, 5) + D3DXVECTOR3(0.0f, 3.0f, 0.0f));
        play(row.make(*facade));
        step(0.0625);
        EXPECT_EQ(actor->marker.cell, row.cell);
        expect_near(actor->base_position(), row.at);
    }
    play(facade->put_on_cell(2, {7, 2}));
    step(0.0625);
    EXPECT_FALSE(facade->impl->actors.find_actor(2)) << "no actor, nothing made";
}

} // namespace
