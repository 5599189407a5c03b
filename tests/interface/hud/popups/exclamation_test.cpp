// The exclamation over a cell: its place on the layout, its opacity and squash over its life
// from the curves, its end after one second of running time, and standing still meanwhile.
#include "interface/hud/hud_fixture.h"

#include "device/d3d/passes/render_pass_3d.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/popups/exclamation.h"
#include "ui/widget/boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::exclamation_t;

// The curves as they are drawn: opacity up over 0.1 s and down over the last 0.1 s; the squash
// from 0.05 to full height by 0.15 s, 5 % down by 0.25 s and back by 0.35 s.
double curve_opacity(double e)
{
    if (e < 0.1)
        return std::max(0.0, e / 0.1);
    if (e <= 0.9)
        return 1.0;
    return std::max(0.0, 1.0 - (e - 0.9) / 0.1);
}

float curve_squash(double e)
{
    if (e < 0.15)
        return std::clamp(float(double(0.05f) + double(0.95f) * e / 0.15), 0.05f, 1.0f);
    if (e < 0.25)
        return std::clamp(float(1.0 - double(0.05f) * (e - 0.15) / 0.1), 0.95f, 1.0f);
    return std::clamp(float(double(0.95f) + double(0.05f) * (e - 0.25) / 0.1), 0.95f, 1.0f);
}

class Exclamations : public HudTest {
protected:
    std::shared_ptr<exclamation_t> pop(stratum::cell_pos cell)
    {
        auto made = exclamation_t::pop(*mode, cell);
        made->camera = &camera;
        made->update(0.0);
        return made;
    }
    bool drawn(const widget::image_box_t* image)
    {
        bool found = false;
        mode->draws.for_each([&](draw::node_t& node) { found = found || &node == image; });
        return found;
    }
};

TEST_F(Exclamations, FollowTheirCurvesOverTheirLifeAndGoAfterOneSecond)
{
    const stratum::cell_pos cell{3, 4};
    std::weak_ptr<exclamation_t> weak = pop(cell);
    const widget::image_box_t* image = weak.lock()->image.get();
    EXPECT_EQ(image->priority(), 0x7fff8005);
    EXPECT_EQ(image->depth(), 1.0f);
    EXPECT_TRUE(drawn(image));
    EXPECT_EQ(image->opacity(), 0.0);
    EXPECT_EQ(image->scale_x(), 0.25f);
    EXPECT_EQ(image->scale_y(), 0.25f * 0.05f);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"sc701"}));

    const D3DXVECTOR2 point = expected_layout(stratum::cell_pos_to_world(cell));
    double e = 0;
    const double steps[] = {0.05, 0.05, 0.05, 0.05, 0.05, 0.1, 0.15, 0.2, 0.1, 0.05, 0.05, 0.05, 0.04};
    for (const double dt : steps) {
        step(dt);
        e += dt;
        SCOPED_TRACE(e);
        ASSERT_FALSE(weak.expired());
        EXPECT_NEAR(image->x(), point.x, 1e-3);
        EXPECT_NEAR(image->y(), point.y - 100.0f, 1e-3);
        EXPECT_NEAR(image->opacity(), curve_opacity(e), 1e-12);
        EXPECT_EQ(image->scale_x(), 0.25f);
        EXPECT_FLOAT_EQ(image->scale_y(), 0.25f * curve_squash(e));
    }
    step(0.02); // one second reached
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(drawn(image));
}

TEST_F(Exclamations, ThePartsMarksHold)
{
    EXPECT_EQ(exclamation_t::opacity_at(0.0), 0.0);
    EXPECT_EQ(exclamation_t::squash_at(0.0), 0.05f);
    EXPECT_EQ(exclamation_t::opacity_at(0.5), 1.0);
    EXPECT_EQ(exclamation_t::squash_at(0.5), 1.0f);
    EXPECT_FLOAT_EQ(exclamation_t::squash_at(0.2), 0.975f);
    EXPECT_EQ(exclamation_t::squash_at(0.15), 1.0f);
    EXPECT_EQ(exclamation_t::opacity_at(1.0), 0.0);
}

TEST_F(Exclamations, StandStillWhileTheCoreDoesNotRun)
{
    const auto made = pop({3, 4});
    step(0.2);
    advancer::state_t still;
    still.dt = 0.5;
    still.advance_dt = 0.5;
    made->advance(still);
    EXPECT_DOUBLE_EQ(made->elapsed, 0.2);
    EXPECT_FLOAT_EQ(made->image->scale_y(), 0.25f * curve_squash(0.2));
}

TEST_F(Exclamations, AnAbsentCoordinateProjectsToNaNAndStillEndsOnTime)
{
    std::weak_ptr<exclamation_t> weak = pop({stratum::unset_coord, 4});
    step(0.5);
    ASSERT_FALSE(weak.expired());
    EXPECT_TRUE(std::isnan(weak.lock()->image->x()));
    step(0.5);
    EXPECT_TRUE(weak.expired());
}

TEST_F(Exclamations, TheCockpitPopsOneTheCoreKeeps)
{
    facade->impl->cockpit->pop_exclamation({5, 6});
    const exclamation_t* found = nullptr;
    for (const auto& [part, keeper] : mode->owned_nodes)
        if (const auto* one = dynamic_cast<const exclamation_t*>(part))
            found = one;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->cell, (stratum::cell_pos{5, 6}));
    EXPECT_EQ(found->camera, &core::camera_info());
}

} // namespace
