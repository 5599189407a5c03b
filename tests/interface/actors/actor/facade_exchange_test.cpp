// The commands that last while a watched object lives, made by the facade: the height scaling,
// the afterimages, the unit waits, and the exchanges of places along half circles.
#include "interface/actors/actor_fixture.h"

#include "battle/stratum/grid_world.h"
#include "interface/commands/movement/swap.h"
#include "interface/commands/movement/watched_commands.h"
#include "support/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

class FacadeExchange : public FacadeActorTest {
protected:
    template <class Node>
    std::vector<Node*> owned()
    {
        std::vector<Node*> found;
        for (const auto& [node, keeper] : mode->owned_nodes)
            if (auto* wanted = dynamic_cast<Node*>(node))
                found.push_back(wanted);
        return found;
    }
    std::vector<Interface::swap_t*> running_swaps()
    {
        std::vector<Interface::swap_t*> found;
        mode->advancers.for_each([&](advancer::node_t& node) {
            if (auto* swap = dynamic_cast<Interface::swap_t*>(&node))
                found.push_back(swap);
        });
        return found;
    }
    static stratum::grid_point puppet_point(const Interface::actor_t& actor)
    {
        const float* at = actor.puppet->node_ptr->base_position;
        return stratum::world_to_point({at[0], at[1], at[2]});
    }
    static std::size_t live_alpha_factors(const Interface::actor_t& actor)
    {
        const auto& list = actor.puppet->node_ptr->opacity_list;
        std::size_t live = 0;
        if (list)
            for (const auto& value : list->values)
                live += value.expired() ? 0 : 1;
        return live;
    }
    static void expect_point(stratum::grid_point got, stratum::grid_point want)
    {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
    }
};

// The scale follows the square root of the height up to the peak at the reference height, and
// goes back to 1 when the watched object is released, which ends the command.
TEST_F(FacadeExchange, HeightScalingGrowsWithTheRootOfTheHeightUntilReleased)
{
    const auto actor = make_actor(1);
    auto watched = std::make_shared<int>(0);
    const auto command = play(facade->hiscale(1, watched, 60.0f, 2.0f));
    const struct {
        float height;
        float scale;
    } cases[] = {{60.0f, 2.0f}, {15.0f, 1.5f}, {0.0f, 1.0f}, {33.75f, 1.75f}, {-5.0f, 1.0f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.height);
        actor->set_position(cell_centre(5, 5) + D3DXVECTOR3(0.0f, row.height, 0.0f));
        step(0.0625);
        EXPECT_FLOAT_EQ(actor->base_scale, row.scale);
        EXPECT_FLOAT_EQ(actor->puppet->node_ptr->width_factor, row.scale);
    }
    actor->set_position(cell_centre(5, 5) + D3DXVECTOR3(0.0f, 60.0f, 0.0f));
    step(0.0625);
    EXPECT_FALSE(command->finished());
    watched.reset();
    step(0.0625);
    EXPECT_TRUE(command->finished());
    EXPECT_EQ(actor->base_scale, 1.0f);
    EXPECT_EQ(actor->puppet->node_ptr->width_factor, 1.0f);
}

// One afterimage at the first step with time in it and one at every step of exactly the period;
// each fades from 0.75 to nothing with a deepening blue and removes itself after 0.3 s.
TEST_F(FacadeExchange, AfterimagesComeOncePerPeriodAndFadeOutOnTheirOwn)
{
    using fadeout_t = Interface::blur_t::fadeout_t;
    const auto actor = make_actor(1);
    auto watched = std::make_shared<int>(0);
    const auto command = play(facade->blur(1, watched));
    for (std::size_t made = 1; made <= 4; ++made) {
        step(Interface::blur_t::afterimage_period);
        EXPECT_EQ(owned<fadeout_t>().size(), made);
    }
    // The first has faded through the four periods, its own first step included.
    const fadeout_t* first = owned<fadeout_t>().front();
    EXPECT_NEAR(first->elapsed, 4 * Interface::blur_t::afterimage_period, 1e-12);
    const double s = first->elapsed / first->duration;
    EXPECT_DOUBLE_EQ(*first->alpha, 0.75 - s * 0.75);
    const float k = float(int(128.0 - 80.0 * s)) / 255.0f;
    EXPECT_NEAR((*first->colour)[0], k, 1e-6f);
    EXPECT_NEAR((*first->colour)[1], k, 1e-6f);
    EXPECT_EQ((*first->colour)[2], 1.0f);
    EXPECT_EQ((*first->colour)[3], 1.0f);

    watched.reset();
    step(Interface::blur_t::afterimage_period);
    EXPECT_TRUE(command->finished());
    EXPECT_EQ(owned<fadeout_t>().size(), 4u);
    for (int frame = 0; frame < 13; ++frame)
        step(Interface::blur_t::afterimage_period);
    EXPECT_TRUE(owned<fadeout_t>().empty());
    EXPECT_EQ(live_alpha_factors(*actor), 0u);
}

// Only a sprite puppet can be copied: over a model the afterimages end at the first step with time
// in it, while the watched object still lives, leaving no afterimage and nothing on the model's
// puppet; a step without time leaves them running. The same steps over a sprite make one.
TEST_F(FacadeExchange, AfterimagesOfAModelEndAtTheFirstStepWithTimeAndLeaveItAlone)
{
    using fadeout_t = Interface::blur_t::fadeout_t;
    const struct {
        char kind;
        bool ends;
        std::size_t afterimages;
    } cases[] = {{'S', false, 1}, {'M', true, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        actor_rows_file looks{{{.id = 5, .kind = row.kind, .number = 5, .model = "golem"}}};
        const auto actor = make_actor(row.kind);
        const bool model = bool(actor->puppet->node_ptr->render_callback);
        ASSERT_EQ(model, row.kind == 'M');
        auto watched = std::make_shared<int>(0);
        const auto command = play(facade->blur(row.kind, watched));
        step(0.0);
        EXPECT_FALSE(command->finished());
        step(Interface::blur_t::afterimage_period);
        EXPECT_EQ(command->finished(), row.ends);
        EXPECT_EQ(owned<fadeout_t>().size(), row.afterimages);
        if (row.ends) {
            EXPECT_EQ(live_alpha_factors(*actor), 0u);
            EXPECT_FALSE(actor->puppet->node_ptr->colour_list);
        }
        watched.reset();
        for (int frame = 0; frame < 14; ++frame)
            step(Interface::blur_t::afterimage_period);
        EXPECT_TRUE(command->finished());
        EXPECT_TRUE(owned<fadeout_t>().empty());
    }
}

// Without an actor the actor-bound commands end at their start; the unit wait holds until its
// watched object is gone, or until every unit wait is ended at once.
TEST_F(FacadeExchange, UnitWaitsHoldUntilReleasedOrEndedAndNothingWaitsWithoutAnActor)
{
    auto watched = std::make_shared<int>(0);
    for (const auto& command : {play(facade->hiscale(9, watched, 60.0f, 2.0f)), play(facade->blur(9, watched)),
                                play(facade->unit_wait(9, watched))})
        EXPECT_TRUE(command->finished());

    make_actor(1);
    make_actor(2);
    const auto first = play(facade->unit_wait(1, watched));
    auto other = std::make_shared<int>(0);
    const auto second = play(facade->unit_wait(2, other));
    step(0.0625);
    EXPECT_FALSE(first->finished());
    watched.reset();
    step(0.0625);
    EXPECT_TRUE(first->finished());
    EXPECT_FALSE(second->finished());
    facade->end_actor_waits();
    EXPECT_TRUE(second->finished());
}

// While the world does not run (a modal menu over the window) the waits still see their watched
// object go: the unit wait ends, and the exchange takes its alpha factor but does not move until
// the world runs again.
TEST_F(FacadeExchange, WaitsSeeTheirWatchedObjectGoWhileTheWorldDoesNotRun)
{
    const auto actor = make_actor(1);
    const stratum::grid_point start = puppet_point(*actor);
    auto waited = std::make_shared<int>(0);
    auto exchanged = std::make_shared<int>(0);
    const auto wait = play(facade->unit_wait(1, waited));
    play(facade->swap(1, true, {7.0f, 6.0f}, exchanged, 0.5));
    step(0.125);
    ASSERT_FALSE(wait->finished());
    ASSERT_EQ(running_swaps().size(), 1u);

    shell.menu_open = true;
    waited.reset();
    exchanged.reset();
    step(0.125);
    EXPECT_TRUE(wait->finished());
    ASSERT_EQ(running_swaps().size(), 1u);
    EXPECT_EQ(running_swaps().front()->elapsed, 0.0);
    EXPECT_EQ(live_alpha_factors(*actor), 1u);
    expect_point(puppet_point(*actor), start);

    shell.menu_open = false;
    step(0.125);
    EXPECT_EQ(running_swaps().front()->elapsed, 0.125);
    const float angle = 1.5f * pi + (0.5f * pi - 1.5f * pi) * 0.25f;
    expect_point(puppet_point(*actor), {7.0f + std::cos(angle) * 0.2f, 5.8f + std::sin(angle) * 0.2f});
}

// The first form stands still while its watched object lives, takes its alpha factor only when
// it begins to move, and runs along half of the 0.2-cell circle before the point: arriving it
// comes from the far side fading in, leaving it goes round the other half fading out and is put
// back on the point.
TEST_F(FacadeExchange, TheFirstFormWaitsThenRunsHalfACircleWithItsFade)
{
    const stratum::grid_point point{7.0f, 6.0f};
    const struct {
        bool arriving;
        float angle_from, angle_to;
        double alpha_from, alpha_to;
    } cases[] = {{true, 1.5f * pi, 0.5f * pi, 0.0, 1.0}, {false, 0.5f * pi, -0.5f * pi, 1.0, 0.0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.arriving);
        facade->impl->actors.delete_actor(1);
        const auto actor = make_actor(1);
        const stratum::grid_point start = puppet_point(*actor);
        auto watched = std::make_shared<int>(0);
        play(facade->swap(1, row.arriving, {point.x, point.y}, watched, 0.5));
        step(0.125);
        step(0.125);
        ASSERT_EQ(running_swaps().size(), 1u);
        expect_point(puppet_point(*actor), start);
        EXPECT_EQ(live_alpha_factors(*actor), 0u);

        watched.reset();
        const stratum::grid_point centre{point.x, point.y - 0.2f};
        for (const double elapsed : {0.125, 0.25, 0.375}) {
            SCOPED_TRACE(elapsed);
            step(0.125);
            const double s = elapsed / 0.5;
            const float angle = float(row.angle_from + (row.angle_to - row.angle_from) * s);
            expect_point(puppet_point(*actor),
                         {centre.x + std::cos(angle) * 0.2f, centre.y + std::sin(angle) * 0.2f});
            const Interface::swap_t& swap = *running_swaps().front();
            ASSERT_TRUE(swap.alpha);
            EXPECT_DOUBLE_EQ(*swap.alpha, row.alpha_from + (row.alpha_to - row.alpha_from) * s);
            EXPECT_EQ(live_alpha_factors(*actor), 1u);
        }
        step(0.125);
        EXPECT_TRUE(running_swaps().empty());
        expect_point(puppet_point(*actor), point);
        step(0.125);
        EXPECT_EQ(live_alpha_factors(*actor), 0u);
        EXPECT_EQ(actor->base_position(), cell_centre(5, 5));
    }
}

// Two units exchange places: the smaller id's puppet from its place to the point, the other's
// to the first one's place, each along the half circle round the midpoint of its way, without a
// fade.
TEST_F(FacadeExchange, TwoActorsExchangePlacesAlongHalfCirclesKeepingTheirAlpha)
{
    const auto a = make_actor(1, 3, 4);
    const auto b = make_actor(2, 6, 4);
    const stratum::grid_point from_a = puppet_point(*a);
    const stratum::grid_point from_b = puppet_point(*b);
    const stratum::grid_point point{4.0f, 6.0f};
    play(facade->swap_actors({2, 1}, {point.x, point.y}, {}, 0.5));
    const struct {
        const Interface::actor_t* actor;
        stratum::grid_point from, to;
    } ways[] = {{a.get(), from_a, point}, {b.get(), from_b, from_a}};
    step(0.125);
    step(0.125);
    for (const auto& way : ways) {
        const stratum::grid_point centre = (way.from + way.to) * 0.5f;
        const stratum::grid_point at = puppet_point(*way.actor);
        const stratum::grid_point off = at - centre;
        const stratum::grid_point half = way.to - centre;
        EXPECT_NEAR(std::sqrt(off.x * off.x + off.y * off.y), std::sqrt(half.x * half.x + half.y * half.y), 1e-4f);
        // Half way round: square to the straight line.
        EXPECT_NEAR(off.x * half.x + off.y * half.y, 0.0f, 1e-4f);
        EXPECT_EQ(live_alpha_factors(*way.actor), 0u);
    }
    for (int frame = 0; frame < 3; ++frame)
        step(0.125);
    EXPECT_TRUE(running_swaps().empty());
    for (const auto& way : ways)
        expect_point(puppet_point(*way.actor), way.to);
}

TEST_F(FacadeExchange, AnExchangeNeedsExactlyTwoDistinctUnitsWithActors)
{
    make_actor(1, 3, 4);
    make_actor(2, 6, 4);
    make_actor(3, 8, 4);
    const struct {
        std::string name;
        std::vector<std::int32_t> units;
    } cases[] = {{"one unit", {1}}, {"the same unit twice", {1, 1}}, {"three units", {1, 2, 3}}, {"a missing actor", {1, 9}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        play(facade->swap_actors(row.units, {4.0f, 6.0f}, {}, 0.5));
        step(0.125);
        EXPECT_TRUE(running_swaps().empty());
    }
}

// The battle's forms: the seam's swap arrives after its start time; the companions' exchange
// fades the leaving one out; a unit without an actor pushes nothing.
TEST_F(FacadeExchange, TheSeamsSwapsStartAfterTheirTimeAndNeedAnActor)
{
    const auto actor = make_actor(1);
    play(facade->swap(1, std::array<float, 2>{7.0f, 6.0f}, 0.25));
    step(0.125);
    EXPECT_TRUE(running_swaps().empty());
    step(0.125);
    ASSERT_EQ(running_swaps().size(), 1u);
    EXPECT_EQ(running_swaps().front()->alpha_from, 0.0);
    for (int frame = 0; frame < 4; ++frame)
        step(0.125);
    EXPECT_TRUE(running_swaps().empty());
    expect_point(puppet_point(*actor), {7.0f, 6.0f});

    play(facade->companion_leaves(1, {7.0f, 6.0f}));
    step(0.125);
    ASSERT_EQ(running_swaps().size(), 1u);
    EXPECT_EQ(running_swaps().front()->alpha_from, 1.0);
    EXPECT_EQ(running_swaps().front()->alpha_to, 0.0);
    for (int frame = 0; frame < 4; ++frame)
        step(0.125);

    for (const auto& command : {facade->companion_arrives(9, {7.0f, 6.0f}), facade->swap(9, {7.0f, 6.0f}, 0.0)}) {
        play(command);
        step(0.125);
        EXPECT_TRUE(running_swaps().empty());
    }
}

} // namespace
