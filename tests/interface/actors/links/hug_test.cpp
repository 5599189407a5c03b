// Hugs on a real core: the lift onto the holder's side with its arc, holding, the release at once
// and the animated drop, a new holder or a resumed hug, the radar's position of the held actor
// and actors that go mid-hug.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/links/hug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr float hug_pi = std::numbers::pi_v<float>;

D3DXVECTOR3 puppet_at(const Interface::actor_t& actor)
{
    const float* at = actor.puppet->node_ptr->base_position;
    return {at[0], at[1], at[2]};
}

// Where the holder keeps the held actor: on the line from the holder to the held actor's own
// place, |offset x| + 1.5 out, higher the farther round from the holder's front, and 0.75 aside
// (to the front within 100 degrees, else to the back).
struct hold_t {
    D3DXVECTOR3 point;
    float yaw;
};
hold_t hold_point(const Interface::actor_t& holder, const Interface::actor_t& held)
{
    const D3DXVECTOR3 away = held.base_position() - holder.base_position();
    const float theta = std::atan2(away.x, away.z);
    const float reach = std::fabs(holder.placement_offset.x) + 1.5f;
    const float aside = std::fabs(theta) < 100.0f * hug_pi / 180.0f ? 0.75f : -0.75f;
    const D3DXVECTOR3 base = holder.base_position() + holder.placement_offset;
    return {{base.x + reach * std::sin(theta), base.y + std::fabs(theta) / hug_pi * 1.95f + 0.05f,
             base.z + reach * std::cos(theta) + aside},
            theta + hug_pi};
}

// The arc of a lift or a drop at fraction f: 3 * ((f+1) * 12 - (f+1) * 4 * (f+1) - 8).
float arc_height(float f)
{
    return 3.0f * ((f + 1.0f) * 12.0f - (f + 1.0f) * 4.0f * (f + 1.0f) - 8.0f);
}

class Hug : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, std::int32_t x, std::int32_t y)
    {
        return table->create_actor(record(unit, 5, x, y));
    }
    // One frame: the core's advance, then the render pass's preparation.
    void frame(double dt = 0.1)
    {
        step(dt);
        mode->implement->renders.for_each([](render::node_t& node) { node.prepare(nullptr); });
    }
    static std::shared_ptr<Interface::hug_t> hug_of(const Interface::actor_t& held) { return held.hug_link.lock(); }
    static D3DXVECTOR3 radar(const Interface::actor_t& actor) { return *std::get<2>(actor.display_position()); }
    static void expect_held(const Interface::actor_t& holder, const Interface::actor_t& held)
    {
        EXPECT_EQ(hug_of(held)->stage, Interface::hug_t::holding);
        expect_near(puppet_at(held), hold_point(holder, held).point);
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(Hug, TheLiftArcsOntoTheHoldersSideAndHoldsThereOverTableOfSides)
{
    // Held actors in front, aside and behind the holder at (5, 5).
    const struct {
        std::int32_t x, y;
    } cells[] = {{5, 4}, {6, 5}, {4, 6}, {5, 6}};
    std::int32_t unit = 1;
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
        const auto holder = make_actor(unit++, 5, 5);
        const auto held = make_actor(unit++, cell.x, cell.y);
        holder->motion_holders.push_back(std::make_shared<int>(1));
        D3DXVECTOR3 start = puppet_at(*held);
        start.y = 0.0f;
        held->begin_hug(holder, false);
        EXPECT_TRUE(held->is_hugged());
        EXPECT_FALSE(holder->is_hugged());
        EXPECT_TRUE(holder->motion_holders.empty()) << "the holder's motion stops";
        expect_near(radar(*held), held->world_position);
        const hold_t hold = hold_point(*holder, *held);
        double timer = 0.0;
        for (int i = 0; i < 2; ++i) {
            frame(0.1);
            timer += 0.1;
            const float f = float(timer / 0.3);
            D3DXVECTOR3 want = start + (hold.point - start) * f;
            want.y += arc_height(f);
            expect_near(puppet_at(*held), want);
            expect_near(radar(*held), want);
            EXPECT_EQ(hug_of(*held)->stage, Interface::hug_t::lifting);
        }
        const float yaw = held->puppet->node_ptr->holder().direction;
        EXPECT_NEAR(std::sin(yaw), std::sin(hold.yaw), 1e-5f);
        EXPECT_NEAR(std::cos(yaw), std::cos(hold.yaw), 1e-5f);
        EXPECT_EQ(held->puppet->node_ptr->base_pull, 0.0f);
        EXPECT_EQ(held->puppet->node_ptr->render_param_extra, 0.0f);
        frame(0.1);
        EXPECT_EQ(hug_of(*held)->stage, Interface::hug_t::holding);
        expect_near(puppet_at(*held), hold.point);
        frame(0.5);
        expect_near(puppet_at(*held), hold.point);
        held->resume_hug(nullptr);
    }
}

TEST_F(Hug, AnImmediateHugHoldsFromTheFirstFrameWithoutAnArc)
{
    const auto holder = make_actor(1, 5, 5);
    const auto held = make_actor(2, 6, 4);
    held->begin_hug(holder, true);
    EXPECT_EQ(hug_of(*held)->timer, 10.0);
    frame(0.0);
    expect_held(*holder, *held);
}

TEST_F(Hug, TheSameHolderKeepsTheHugAnotherHolderReplacesItAtOnce)
{
    const auto holder = make_actor(1, 5, 5);
    const auto other = make_actor(2, 7, 5);
    const auto held = make_actor(3, 6, 5);
    held->begin_hug(holder, false);
    frame(0.2);
    const std::weak_ptr<Interface::hug_t> first = held->hug_link;
    held->begin_hug(holder, true);
    EXPECT_EQ(held->hug_link.lock(), first.lock()) << "the running hug goes on";
    EXPECT_EQ(first.lock()->timer, 0.2);
    const D3DXVECTOR3 lifted = puppet_at(*held);
    held->begin_hug(other, false);
    EXPECT_TRUE(first.expired()) << "released at once";
    ASSERT_FALSE(held->hug_link.expired());
    EXPECT_NE(held->hug_link.lock(), first.lock());
    EXPECT_TRUE(hug_of(*held)->held_by(*other));
    EXPECT_EQ(hug_of(*held)->start, D3DXVECTOR3(lifted.x, 0.0f, lifted.z)) << "the new lift starts where the old left";
    frame(0.3);
    expect_held(*other, *held);
}

TEST_F(Hug, AResumedHugHoldsFromItsFirstFrameWithOrWithoutARunningHug)
{
    const auto holder = make_actor(1, 5, 5);
    const auto held = make_actor(2, 5, 4);
    held->resume_hug(holder);
    frame(0.0);
    expect_held(*holder, *held);
    const std::weak_ptr<Interface::hug_t> running = held->hug_link;
    held->resume_hug(holder);
    EXPECT_TRUE(running.expired()) << "even with the same holder, a new hug";
    frame(0.0);
    expect_held(*holder, *held);
}

TEST_F(Hug, AReleaseAtOnceLeavesThePuppetWhereTheHugPutIt)
{
    const auto holder = make_actor(1, 5, 5);
    const auto held = make_actor(2, 4, 5);
    held->begin_hug(holder, false);
    frame(0.15);
    const D3DXVECTOR3 mid_lift = puppet_at(*held);
    hug_of(*held)->release(true);
    EXPECT_TRUE(held->hug_link.expired());
    EXPECT_FALSE(held->is_hugged());
    EXPECT_EQ(std::get<0>(held->display_position()), nullptr) << "the radar shows the actor's own place";
    frame(0.5);
    EXPECT_EQ(puppet_at(*held), mid_lift);
}

TEST_F(Hug, AnAnimatedReleaseDropsOntoTheActorsPlaceAndEndsTheNextFrame)
{
    const auto holder = make_actor(1, 5, 5);
    const auto held = make_actor(2, 6, 6);
    held->facing = 1.25f;
    held->begin_hug(holder, true);
    frame(0.1);
    const D3DXVECTOR3 start = puppet_at(*held);
    hug_of(*held)->release(false);
    EXPECT_EQ(hug_of(*held)->stage, Interface::hug_t::dropping);
    double timer = 0.0;
    for (int i = 0; i < 2; ++i) {
        frame(0.1);
        timer += 0.1;
        const float f = float(timer / 0.3);
        D3DXVECTOR3 want = start + (held->world_position - start) * f;
        want.y += arc_height(f);
        expect_near(puppet_at(*held), want);
        expect_near(radar(*held), want);
    }
    EXPECT_NEAR(arc_height(0.5f), 3.0f, 1e-6f) << "the arc's peak";
    frame(0.1);
    EXPECT_EQ(hug_of(*held)->stage, Interface::hug_t::done);
    EXPECT_EQ(std::get<0>(held->display_position()), nullptr) << "the radar position is gone after the drop";
    expect_near(puppet_at(*held), held->world_position);
    frame(0.1);
    EXPECT_TRUE(held->hug_link.expired());
    EXPECT_FALSE(held->is_hugged());
    EXPECT_EQ(puppet_at(*held), held->world_position);
    EXPECT_EQ(held->puppet->node_ptr->holder().direction, 1.25f);
    EXPECT_EQ(held->puppet->node_ptr->base_pull, held->row->motion_base);
    EXPECT_EQ(held->puppet->node_ptr->render_param_extra, 1.0f);
    // Placed again by its own moves.
    held->set_position(held->base_position() + D3DXVECTOR3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(puppet_at(*held), held->world_position);
}

TEST_F(Hug, AGoneHolderLeavesTheHeldActorAtItsLastPointAGoneHeldActorEndsTheHug)
{
    auto holder = make_actor(1, 5, 5);
    auto held = make_actor(2, 5, 6);
    held->begin_hug(holder, true);
    frame(0.1);
    const D3DXVECTOR3 point = hold_point(*holder, *held).point;
    table->delete_actor(1);
    holder.reset();
    frame(0.1);
    EXPECT_TRUE(held->is_hugged());
    expect_near(puppet_at(*held), point);

    const std::weak_ptr<Interface::hug_t> hug = held->hug_link;
    const std::weak_ptr<Interface::actor_t> gone = held;
    table->delete_actor(2);
    held.reset();
    ASSERT_TRUE(gone.expired());
    EXPECT_TRUE(hug.expired()) << "the held actor's end releases its hug at once";
    frame(0.1);
}

} // namespace
