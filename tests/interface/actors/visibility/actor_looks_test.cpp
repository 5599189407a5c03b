// An actor's timed looks: concealment and its fades, timed alpha, timed scaling and hovering.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/visibility/alpha_fades.h"
#include "scene/puppet/appearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr double nan_d = std::numeric_limits<double>::quiet_NaN();

class ActorLooks : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make(std::int32_t unit, bool concealable, std::int32_t row = 5)
    {
        auto made = record(unit, row);
        made->marker_kind = 1;
        made->options[0] = concealable ? 1 : 0;
        return table->create_actor(made);
    }
    static float opacity(const Interface::actor_t& actor)
    {
        return puppet::combine_opacity(actor.puppet->node_ptr->opacity_list);
    }
    std::size_t owned() const { return mode->owned_nodes.size(); }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}, {.id = 6, .kind = 'S', .number = 6, .flags = 0x04}}};
};

TEST_F(ActorLooks, ConcealAndRevealActOnlyOnActorsThatCan)
{
    const auto plain = make(1, false);
    plain->ignite(false, false);
    plain->ignite(false, true);
    EXPECT_EQ(plain->concealment, nullptr);
    const auto shown = make(2, true);
    const std::size_t nodes = owned();
    shown->ignite(true, false);
    shown->ignite(true, true);
    EXPECT_EQ(owned(), nodes);
    EXPECT_EQ(opacity(*shown), 1.0f);
}

TEST_F(ActorLooks, AConcealFadeRunsOutAndKeepsTheMarkerFromSight)
{
    const auto actor = make(1, true);
    actor->marker.marked = true;
    actor->ignite(false, false);
    ASSERT_NE(actor->concealment, nullptr);
    EXPECT_EQ(*actor->concealment, 1.0);
    EXPECT_FALSE(actor->marker.visible);
    step(0.25);
    EXPECT_DOUBLE_EQ(*actor->concealment, 0.5);
    step(0.1);
    step(0.3);
    EXPECT_EQ(*actor->concealment, 0.0);
    EXPECT_TRUE(actor->conceal_fade.expired());
    EXPECT_EQ(opacity(*actor), 0.0f);
    actor->marker.update(*stage);
    EXPECT_FALSE(actor->marker.visible);
}

TEST_F(ActorLooks, AnImmediateConcealHidesAtOnceAndForgetsTheMarker)
{
    const auto actor = make(1, true);
    actor->marker.marked = true;
    actor->marker.update(*stage);
    ASSERT_TRUE(actor->marker.known);
    actor->ignite(false, true);
    EXPECT_EQ(*actor->concealment, 0.0);
    EXPECT_FALSE(actor->marker.known);
    EXPECT_FALSE(actor->marker.visible);
    EXPECT_FALSE(stage->markers.known.read().contains(1u));
    actor->ignite(true, true);
    EXPECT_EQ(actor->concealment, nullptr);
    EXPECT_EQ(opacity(*actor), 1.0f);
    actor->marker.update(*stage); // the hold went with the factor
    EXPECT_TRUE(actor->marker.visible);
}

TEST_F(ActorLooks, ARevealHandsTheFactorToItsFadeIn)
{
    const auto actor = make(1, true);
    actor->ignite(false, true);
    actor->ignite(true, false);
    EXPECT_EQ(actor->concealment, nullptr);
    const auto fade = actor->conceal_fade.lock();
    ASSERT_NE(fade, nullptr);
    const std::size_t nodes = owned();
    actor->ignite(true, false); // no longer concealed: nothing
    EXPECT_EQ(owned(), nodes);
    step(0.25);
    EXPECT_FLOAT_EQ(opacity(*actor), 0.5f);
    step(0.3);
    EXPECT_EQ(opacity(*actor), 1.0f);
    EXPECT_EQ(fade->value, nullptr);
    EXPECT_EQ(fade->owner, nullptr);
}

TEST_F(ActorLooks, AConcealFadeRemovesARunningRevealFade)
{
    const auto actor = make(1, true);
    actor->ignite(false, true);
    actor->ignite(true, false);
    step(0.25);
    const auto reveal = actor->conceal_fade.lock();
    actor->ignite(false, false);
    EXPECT_EQ(reveal->owner, nullptr);
    EXPECT_EQ(reveal->value, nullptr);
    EXPECT_EQ(*actor->concealment, 1.0);
    EXPECT_EQ(opacity(*actor), 1.0f); // the half-revealed factor went with its fade
    step(0.25);
    EXPECT_FLOAT_EQ(opacity(*actor), 0.5f);
}

TEST_F(ActorLooks, ARevealDuringAConcealFadeEndsFullyVisible)
{
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        const auto actor = make(immediate ? 2 : 1, true);
        actor->ignite(false, false);
        step(0.25);
        const auto conceal = actor->conceal_fade.lock();
        actor->ignite(true, immediate);
        EXPECT_EQ(conceal->owner, nullptr);
        for (int frame = 0; frame < 10; ++frame)
            step(0.1);
        EXPECT_EQ(opacity(*actor), 1.0f);
        EXPECT_EQ(actor->concealment, nullptr);
        actor->marker.marked = true;
        actor->marker.update(*stage);
        EXPECT_TRUE(actor->marker.visible);
    }
}

TEST_F(ActorLooks, FadesStandStillWhileGameTimeDoesNot)
{
    const auto actor = make(1, true);
    actor->ignite(false, false);
    advancer::state_t still;
    still.dt = 0.5;
    actor->conceal_fade.lock()->advance(still);
    EXPECT_EQ(*actor->concealment, 1.0);
}

// The opacity after each frame of `dt` while a timed alpha runs, by the rule: towards the
// target within the fade-in, held, and back to 1 within the fade-out that ends at the total.
TEST_F(ActorLooks, TimedAlphaDipsHoldsAndComesBack)
{
    struct case_t {
        const char* name;
        double target, total, fade_in, fade_out;
        std::vector<double> shown; // after each frame of 0.125 s
    };
    const case_t cases[] = {
        {"fades both ways", 0.2, 1.0, 0.25, 0.5, {0.6, 0.2, 0.2, 0.2, 0.4, 0.6, 0.8, 1.0, 1.0}},
        {"no fade-in jumps to the target", 0.3, 0.5, 0.0, 0.25, {0.3, 0.3, 0.65, 1.0, 1.0}},
        {"no fade-out jumps back at the total", 0.3, 0.5, 0.0, 0.0, {0.3, 0.3, 0.3, 0.3, 1.0}},
        {"NaN durations act as none", 0.3, nan_d, nan_d, nan_d, {1.0}},
    };
    std::int32_t unit = 1;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const auto actor = make(unit++, false);
        const std::size_t nodes = owned();
        actor->time_alpha(c.target, c.total, c.fade_in, c.fade_out);
        EXPECT_EQ(owned(), nodes + 1);
        for (std::size_t frame = 0; frame < c.shown.size(); ++frame) {
            step(0.125);
            EXPECT_NEAR(opacity(*actor), c.shown[frame], 1e-6) << "frame " << frame;
        }
        EXPECT_EQ(owned(), nodes);
    }
}

TEST_F(ActorLooks, ScaleAtOnceMakesNoNode)
{
    const auto actor = make(1, false);
    const std::size_t nodes = owned();
    for (const double seconds : {0.0, -1.0, nan_d}) {
        actor->scale(2.0f + float(owned()), seconds);
        EXPECT_EQ(actor->base_scale, 2.0f);
        EXPECT_EQ(actor->scale()[1], 2.0f);
        actor->base_scale = 1.0f;
        actor->apply_scale();
    }
    EXPECT_EQ(owned(), nodes);
}

TEST_F(ActorLooks, ATimedScaleStartsFromTheScaleShownUnderALiveFactor)
{
    const auto actor = make(1, false);
    const auto half = actor->add_scale_factor(0.5f);
    const std::size_t nodes = owned();
    actor->scale(2.0f, 1.0);
    const float start = 0.5f; // the scale shown when the scale began
    for (int frame = 1; frame <= 3; ++frame) {
        step(0.25);
        const float base = start + (2.0f - start) * 0.25f * float(frame);
        EXPECT_FLOAT_EQ(actor->base_scale, base);
        EXPECT_FLOAT_EQ(actor->scale()[1], base * 0.5f);
    }
    step(0.25);
    EXPECT_EQ(actor->base_scale, 2.0f);
    EXPECT_EQ(actor->scale()[1], 1.0f);
    EXPECT_EQ(owned(), nodes);
}

TEST_F(ActorLooks, ARowWithTheHoverFlagHoversBetweenItsBounds)
{
    const auto still = make(1, false);
    EXPECT_EQ(still->floater, nullptr);
    const auto actor = make(2, false, 6);
    ASSERT_NE(actor->floater, nullptr);
    const float ground = actor->base_position().y;
    double phase = 0.0;
    for (const double dt : {0.5, std::numbers::pi - 0.5, std::numbers::pi}) {
        step(dt);
        phase += dt;
        const float lift = float(1.0 - std::cos(phase) + 0.1);
        EXPECT_FLOAT_EQ(actor->placement_offset.y, lift);
        EXPECT_FLOAT_EQ(actor->position().y, ground + lift);
        EXPECT_FLOAT_EQ(actor->puppet->node_ptr->base_position[1], ground + lift);
    }
    EXPECT_FLOAT_EQ(actor->placement_offset.y, 0.1f); // a whole cycle
    const auto hover = actor->floater;
    actor->rebuild_puppet(6, 1.0f, 0);
    EXPECT_EQ(actor->floater, hover); // a rebuilt puppet keeps its hover
    actor->set_floating(false);
    EXPECT_EQ(actor->floater, nullptr);
}

} // namespace
