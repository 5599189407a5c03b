// Satellites: the race's puppet shown at a point, its alpha over the fades of its life, its end
// at the first step at or past the end time, and nothing without a row or a scene.
#include "actor_rows_fixture.h"
#include "interface/hud/hud_fixture.h"

#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/popups/satellite.h"
#include "scene/puppet/puppet.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::satellite_fader_t;

// The alpha of a satellite after `e` seconds by its fades, and whether it still lives.
double faded_alpha(double e, double end, double fade_in, double fade_out)
{
    if (e < fade_in)
        return e / fade_in;
    const double fade_out_start = end - fade_out;
    if (e < fade_out_start)
        return 1.0;
    if (e < end)
        return 1.0 - (e - fade_out_start) / (end - fade_out_start);
    return 0.0;
}

class Satellites : public HudTest {
protected:
    // Race 50's puppet is a sprite the data folder lacks: it is made but shows nothing.
    std::weak_ptr<satellite_fader_t> show(double end, double fade_in, double fade_out)
    {
        return Interface::show_satellite(*mode, mode->implement.get(), 50, {1, 2, 3}, 0.75f, string_t("STAND"), end,
                                         fade_in, fade_out);
    }
    bool rendered(const puppet::puppet_t* puppet)
    {
        bool found = false;
        mode->implement->renders.for_each([&](render::node_t& node) { found = found || &node == puppet->node_ptr; });
        return found;
    }

    actor_rows_file rows{{{.id = 50, .kind = 'S', .number = 999}}};
};

TEST_F(Satellites, FadeInHoldAndFadeOutOverTheirLife)
{
    struct case_t {
        double end, fade_in, fade_out;
        std::vector<double> steps;
    };
    const case_t cases[] = {
        {2.0, 0.5, 0.5, {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.2, 0.1}},
        {1.0, 0.0, 0.3, {0.1, 0.5, 0.2, 0.1, 0.2}},
        {1.0, 0.4, 0.0, {0.2, 0.3, 0.3, 0.19, 0.02}},
        {0.5, 0.3, 0.3, {0.1, 0.2, 0.1, 0.15}}, // the fades overlap
    };
    for (const case_t& one : cases) {
        SCOPED_TRACE(testing::Message() << one.end << " " << one.fade_in << " " << one.fade_out);
        std::weak_ptr<satellite_fader_t> weak = show(one.end, one.fade_in, one.fade_out);
        ASSERT_FALSE(weak.expired());
        const std::shared_ptr<double> alpha = weak.lock()->alpha;
        std::weak_ptr<puppet::puppet_t> puppet = weak.lock()->puppet;
        EXPECT_EQ(*alpha, 0.0);
        EXPECT_TRUE(rendered(puppet.lock().get()));
        double e = 0;
        for (const double dt : one.steps) {
            step(dt);
            e += dt;
            SCOPED_TRACE(e);
            EXPECT_EQ(weak.expired(), e >= one.end);
            if (e < one.end) {
                EXPECT_NEAR(*alpha, faded_alpha(e, one.end, one.fade_in, one.fade_out), 1e-12);
            }
        }
        EXPECT_TRUE(weak.expired());
        EXPECT_TRUE(puppet.expired()); // the fader alone held it
    }
}

TEST_F(Satellites, ThePartsMarksHold)
{
    std::weak_ptr<satellite_fader_t> weak = show(2.0, 0.5, 0.5);
    const std::shared_ptr<double> alpha = weak.lock()->alpha;
    step(0.25);
    EXPECT_DOUBLE_EQ(*alpha, 0.5);
    step(0.75);
    EXPECT_DOUBLE_EQ(*alpha, 1.0);
    EXPECT_EQ(weak.lock()->phase, satellite_fader_t::holding);
    step(0.75);
    EXPECT_DOUBLE_EQ(*alpha, 0.5);
    step(0.2499);
    EXPECT_FALSE(weak.expired());
    step(0.0001);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(*alpha, 0.0);
}

TEST_F(Satellites, AZeroEndEndsOnTheFirstRunningStepAndAZeroFadeInJumpsToFull)
{
    std::weak_ptr<satellite_fader_t> at_once = show(0.0, 0.5, 0.5);
    std::weak_ptr<satellite_fader_t> jump = show(5.0, 0.0, 1.0);
    const std::shared_ptr<double> alpha = jump.lock()->alpha;

    advancer::state_t still;
    still.dt = 0.5;
    still.advance_dt = 0.5;
    at_once.lock()->advance(still);
    jump.lock()->advance(still);
    EXPECT_FALSE(at_once.expired()); // nothing while the core does not run
    EXPECT_EQ(*alpha, 0.0);

    step(0.001);
    EXPECT_TRUE(at_once.expired());
    EXPECT_EQ(*alpha, 1.0);
}

TEST_F(Satellites, ThePuppetStandsAtThePointWithTheValue)
{
    std::weak_ptr<satellite_fader_t> weak = show(1.0, 0.1, 0.1);
    const puppet::implement_t& node = *weak.lock()->puppet->node_ptr;
    EXPECT_EQ(node.base_position[0], 1.0f);
    EXPECT_EQ(node.base_position[1], 2.0f);
    EXPECT_EQ(node.base_position[2], 3.0f);
    EXPECT_EQ(node.ground_height, 0.75f);
}

TEST_F(Satellites, NothingWithoutARowOrAScene)
{
    const std::size_t owned = mode->owned_nodes.size();
    EXPECT_TRUE(Interface::show_satellite(*mode, mode->implement.get(), 51, {}, 0, string_t("STAND"), 1, 0, 0)
                    .expired());
    EXPECT_TRUE(Interface::show_satellite(*mode, nullptr, 50, {}, 0, string_t("STAND"), 1, 0, 0).expired());
    EXPECT_EQ(mode->owned_nodes.size(), owned);
}

TEST_F(Satellites, TheCockpitShowsOneTheCoreKeeps)
{
    facade->impl->cockpit->satellite(50, {1, 0, 1}, 0, string_t("STAND"), 1.0, 0.2, 0.2);
    const satellite_fader_t* found = nullptr;
    for (const auto& [part, keeper] : mode->owned_nodes)
        if (const auto* one = dynamic_cast<const satellite_fader_t*>(part))
            found = one;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->end, 1.0);
    EXPECT_EQ(found->fade_out_start, 0.8);
}

} // namespace
