// The camera, light and fast-forward entries of the facade on the 3D layer and the core.
#include "interface/commands/facade_fixture.h"

#include "core/layer3d_ports.h"
#include "foundation/settings/settings.h"

#include <cmath>

using namespace orvane;
using orvane::test::FacadeTest;

namespace {

using Scene = FacadeTest;

constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();

D3DLIGHT9 white_light()
{
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_POINT;
    light.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    light.Position = {nan_f, 2.0f, nan_f};
    return light;
}

TEST_F(Scene, AnOrbitSetToNaNAfterNumbersTakesTheFloorsDefaultsOnce)
{
    core::field_state_t& field = mode->implement->field;
    field.definition.camera[graphic::raw_camera_t::yaw] = 0.5f;
    field.definition.follow_rates[3] = 9.0f;
    auto chain = facade->main_container();
    chain->push(facade->set_camera_orbit(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::yaw], 1.0f);
    EXPECT_EQ(field.live.follow_rates[3], 4.0f);

    chain->push(facade->set_camera_orbit(nan_f, nan_f, nan_f, nan_f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::yaw], 0.5f);
    EXPECT_EQ(field.live.follow_rates[3], 9.0f);

    // A second NaN call leaves what the first restored.
    graphic::detach_camera(field.target_camera)[graphic::raw_camera_t::yaw] = 7.0f;
    chain->push(facade->set_camera_orbit(nan_f, nan_f, nan_f, nan_f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::yaw], 7.0f);
}

TEST_F(Scene, LookAtTakesOnlyAWholePoint)
{
    core::field_state_t& field = mode->implement->field;
    field.definition.follow_rates = {3, 3, 3, 3, 3, 3};
    auto chain = facade->main_container();
    chain->push(facade->look_at(1.0f, 2.0f, 3.0f, nan_f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::z], 3.0f);
    EXPECT_EQ(field.live.follow_rates[0], 3.0f);
    chain->push(facade->look_at(9.0f, nan_f, 9.0f, 0.0f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::x], 1.0f);
}

// The floor scripts' camera: a move of no time jumps, a timed one takes the floor's damping; a
// NaN coordinate of the aim keeps the target's; the view angle is the field of view; the release
// drops every camera hold.
TEST_F(Scene, TheScriptsCameraCommandsAimOrbitAndReleaseWithTheirTimes)
{
    core::field_state_t& field = mode->implement->field;
    field.definition.follow_rates = {3, 3, 3, 9, 9, 9};
    field.definition.perspective_smoothing = {6, 6};
    auto chain = facade->main_container();

    chain->push(facade->camera_aim({1.0f, 2.0f, 3.0f}, 7, 0.0f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::x], 1.0f);
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::z], 3.0f);
    EXPECT_EQ(field.live.follow_rates[0], 0.0f) << "no time: a jump";
    chain->push(facade->camera_aim({nan_f, 5.0f, nan_f}, 0, 1.5f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::x], 1.0f);
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::y], 5.0f);
    EXPECT_EQ(field.live.follow_rates[1], 3.0f) << "a timed move: the floor's damping";

    chain->push(facade->camera_orbit({0.25f, nan_f, nan_f}, 0.0f));
    EXPECT_EQ((*field.target_camera)[graphic::raw_camera_t::yaw], 0.25f);
    EXPECT_EQ(field.live.follow_rates[3], 0.0f);
    chain->push(facade->camera_view_angle(0.5f, 2.0f));
    EXPECT_EQ((*field.perspective)[graphic::_FLDPERS::fov], 0.5f);
    EXPECT_EQ(field.live.perspective_smoothing[0], 6.0f);

    const auto hold = std::make_shared<int>(0);
    facade->impl->focus.holds.push_back(hold);
    chain->push(facade->camera_release(0.0f));
    EXPECT_TRUE(facade->impl->focus.holds.empty());
}

TEST_F(Scene, AShakeGoesOnTheLayersList)
{
    facade->main_container()->push(facade->shake(0.3f, 0.5));
    ASSERT_EQ(mode->implement->field.shakes.size(), 1u);
    EXPECT_EQ(mode->implement->field.shakes[0].amplitude, 0.3f);
    EXPECT_EQ(mode->implement->field.shakes[0].duration, 0.5);
}

TEST_F(Scene, ANinthLightShowsNothingAndLeavesTheOthers)
{
    auto& live = mode->implement->field.live;
    std::vector<std::shared_ptr<int>> holders;
    for (int i = 0; i < 9; ++i) {
        holders.push_back(std::make_shared<int>(i));
        facade->main_container()->push(facade->light(holders.back(), white_light(), 0.0, 0.0));
    }
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(live.light_enabled[std::size_t(slot)], 1);
    EXPECT_EQ(live.lights[0].Position.x, 0.0f); // a point light's missing coordinate
    holders[3].reset();
    step();
    EXPECT_EQ(live.light_enabled[3], 0);
    EXPECT_EQ(live.light_enabled[4], 1);
    // A null holder lights nothing.
    facade->main_container()->push(facade->light(nullptr, white_light(), 0.0, 0.0));
    EXPECT_EQ(live.light_enabled[3], 0);
}

TEST_F(Scene, ALightReleasedDuringItsFadeInFadesOutFromWhereItGot)
{
    auto& live = mode->implement->field.live;
    auto holder = std::make_shared<int>(0);
    facade->main_container()->push(facade->light(holder, white_light(), 1.0, 1.0));
    EXPECT_EQ(live.lights[0].Diffuse.r, 0.0f);
    step(0.5);
    EXPECT_FLOAT_EQ(live.lights[0].Diffuse.r, 0.5f);
    holder.reset();
    step(0.5);
    EXPECT_FLOAT_EQ(live.lights[0].Diffuse.r, 0.25f);
    step(0.6);
    EXPECT_EQ(live.light_enabled[0], 0);
}

TEST_F(Scene, TrackBlocksFastForwardUnlessTurnsAreSkipped)
{
    for (const std::uint32_t skip : {0u, 1u}) {
        SCOPED_TRACE(skip);
        settings.btl_skip_enable = skip;
        mode->state_maker->ff_blockers.clear();
        auto token = std::make_shared<int>(0);
        facade->main_container()->push(facade->track(token));
        EXPECT_EQ(mode->state_maker->is_fast_forward_blocked(), skip == 0);
    }
    settings.btl_skip_enable = 0;
}

} // namespace

namespace {

class clearing_effects_t : public core::effect_port_t {
public:
    clearing_effects_t() { core::install_effect_port(this); }
    ~clearing_effects_t() override { core::install_effect_port(nullptr); }
    void clear_effects() override { ++clears; }
    int clears = 0;
};

TEST_F(Scene, TheFloorsEffectsEndWithItsPresentation)
{
    clearing_effects_t effects;
    step();
    EXPECT_EQ(effects.clears, 0);
    facade.reset();
    mode.reset();
    EXPECT_EQ(effects.clears, 1);
}

} // namespace
