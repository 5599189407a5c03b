#include "camp_effects_fixture.h"
#include "probe_effect.h"
#include "recording_catalogue.h"

#include "app/frame/toplevel_draw.h"
#include "camp/system/camp_effects.h"
#include "camp/system/change_effect.h"
#include "camp/system/effect_camera.h"
#include "device/d3d/app/d3d_app.h"

#include <cmath>
#include <numbers>

namespace orvane::camp::test {
namespace {

using ChangeEffect = CampEffects;

TEST_F(ChangeEffect, TwoChangesInQuickSuccessionShareOneNodeWhoseTimeIsNotDoubled)
{
    system_t& camp = open(false);
    play_change_effect(camp);
    const std::shared_ptr<effects_t> node = acquire_effects(camp, 0.0);
    EXPECT_EQ(node->remaining, 10.0);
    EXPECT_TRUE(camp.effects_used);
    node->advance(step(4.0));
    play_change_effect(camp);
    EXPECT_EQ(acquire_effects(camp, 0.0), node);
    EXPECT_EQ(node->remaining, 10.0);
}

TEST_F(ChangeEffect, WhenTheTimeIsUpTheNodeStepsLivingEffectsOnASecondAtATime)
{
    system_t& camp = open(false);
    orvane::test::probe_log_t log;
    auto* effect = new orvane::test::probe_effect(log, "glow", 5);
    std::weak_ptr<effects_t> weak = acquire_effects(camp, 1.0);

    weak.lock()->advance(step(0.5));
    EXPECT_EQ(effect->updates.size(), 1u) << "the node advances the registry";
    weak.lock()->advance(step(0.6));
    ASSERT_FALSE(weak.expired()) << "an effect still lives";
    EXPECT_EQ(weak.lock()->remaining, 1.0);
    EXPECT_EQ(effect->updates.size(), 1u) << "the step that ran out updates nothing";
    weak.lock()->advance(step(0.4, false));
    EXPECT_EQ(weak.lock()->remaining, 1.0) << "standing time is not spent";
    weak.lock()->advance(step(0.7));
    EXPECT_EQ(effect->updates.size(), 3u);

    delete effect;
    weak.lock()->advance(step(0.5));
    EXPECT_TRUE(weak.expired()) << "time up and no effect left";
}

TEST_F(ChangeEffect, InTheDungeonThreeSoundsPlayInOrderAndNoEffectsNodeIsMade)
{
    system_t& camp = open(true);
    orvane::test::recording_catalogue_t catalogue;
    const std::size_t entries = app::toplevel_draw_entry_count();
    play_change_effect(camp);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"ef064", "ef109", "ef802"}));
    EXPECT_FALSE(camp.effects_used);
    EXPECT_TRUE(catalogue.calls.empty());
    EXPECT_EQ(app::toplevel_draw_entry_count(), entries + 1) << "the flash still shows";
}

TEST_F(ChangeEffect, TheBurstRisesWhereTheScreenPointMeetsTheDepthOfTheCameraCentre)
{
    orvane::test::recording_catalogue_t catalogue;
    const D3DVIEWPORT9 viewport{0, 0, 1280, 720, 0.0f, 1.0f};
    D3DXMATRIX identity, world;
    D3DXMatrixIdentity(&identity);
    D3DXMatrixTranslation(&world, 1, 2, 3);
    // Clip space is world space moved by (1, 2, 3): the centre lies at depth 3, and the screen
    // point (1184, 684) is clip (0.85, -0.9).
    spawn_change_burst(viewport, identity, identity, world);
    // Letterboxed at half size 50 pixels down: the point is (592, 392), clip (-0.075, -0.0888889).
    core::view_rect() = {0, 50, 640, 410};
    core::view_scale() = 0.5;
    spawn_change_burst(viewport, identity, identity, identity);
    // btConfig 72 is missing: 5.0 x 0.4.
    EXPECT_EQ(catalogue.calls, (std::vector<std::string>{
                                   "CUpper((-0.15, -2.9, 0), 0xC8C83232, 1, true, 5, 2)",
                                   "CUpper((-0.15, -2.9, 0), 0xC8C85032, 1, true, 5, 2)",
                                   "CUpper((-0.075, -0.0888889, 0), 0xC8C83232, 1, true, 5, 2)",
                                   "CUpper((-0.075, -0.0888889, 0), 0xC8C85032, 1, true, 5, 2)",
                               }));
}

TEST_F(ChangeEffect, AViewportWithoutAreaStartsNoBurst)
{
    orvane::test::recording_catalogue_t catalogue;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    spawn_change_burst(D3DVIEWPORT9{0, 0, 0, 0, 0.0f, 1.0f}, identity, identity, identity);
    EXPECT_TRUE(catalogue.calls.empty());
}

TEST_F(ChangeEffect, WithTheDefaultCatalogueTheNodeRunsItsTimeWithNothingToDraw)
{
    system_t& camp = open(false);
    play_change_effect(camp);
    EXPECT_TRUE(std::all_of(EffectSlots.begin(), EffectSlots.end(), [](CEffect* e) { return e == nullptr; }));
    std::weak_ptr<effects_t> weak = acquire_effects(camp, 0.0);
    weak.lock()->advance(step(9.5));
    ASSERT_FALSE(weak.expired());
    weak.lock()->advance(step(0.5));
    EXPECT_TRUE(weak.expired());
}

TEST_F(ChangeEffect, TheCampsTeardownClearsTheEffectsOnlyWhenItStartedOne)
{
    orvane::test::probe_log_t log;
    new orvane::test::probe_effect(log, "kept", 5);
    open(false);
    camp_holder().body->Release();
    EXPECT_TRUE(log.events.empty()) << "a camp without effects leaves the registry alone";

    play_change_effect(open(false));
    camp_holder().body->Release();
    EXPECT_EQ(log.events, (std::vector<std::string>{"~kept"}));
}

struct camera_case_t {
    double aspect;
    float stretch;
};

TEST_F(ChangeEffect, TheEffectCameraStandsBackOnScreensNarrowerThanSixteenByNine)
{
    graphic::raw_camera_t camera;
    camera[graphic::raw_camera_t::x] = 1;
    camera[graphic::raw_camera_t::y] = 2;
    camera[graphic::raw_camera_t::z] = 3;
    camera[graphic::raw_camera_t::distance] = 100;
    const camera_case_t cases[] = {{4.0 / 3.0, 4.0f / 3.0f}, {16.0 / 9.0, 1.0f}, {21.0 / 9.0, 1.0f}};
    const float pitch = 25.0f * std::numbers::pi_v<float> / 180.0f;
    for (const auto& [aspect, stretch] : cases) {
        const effect_camera_t made = make_effect_camera(camera, 25.0f, aspect);
        EXPECT_EQ(made.target, D3DXVECTOR3(1, 2, 3));
        const float distance = 100.0f * stretch;
        // Yaw 0: behind the centre along -z, raised by the pitch.
        EXPECT_NEAR(made.eye.x, 1.0f, 1e-3f) << aspect;
        EXPECT_NEAR(made.eye.y, 2.0f + distance * std::sin(pitch), 1e-3f) << aspect;
        EXPECT_NEAR(made.eye.z, 3.0f - distance * std::cos(pitch), 1e-3f) << aspect;
    }
}

TEST_F(ChangeEffect, DrawingWithTheEffectCameraPutsTheDevicesViewBack)
{
    const D3DVIEWPORT9 small{10, 20, 300, 200, 0.0f, 1.0f};
    D3D_SetViewport(&small);
    D3DXMATRIX view, world, projection;
    D3DXMatrixTranslation(&view, 5, 6, 7);
    D3DXMatrixTranslation(&world, 1, 1, 1);
    D3DXMatrixScaling(&projection, 2, 2, 2);
    D3D_SetTransform(D3DTS_VIEW, &view);
    D3D_SetTransform(D3DTS_WORLD, &world);
    D3D_SetTransform(D3DTS_PROJECTION, &projection);
    D3DVIEWPORT9 inside{};
    D3DXMATRIX inside_view;
    with_effect_camera([&] {
        device->GetViewport(&inside);
        device->GetTransform(D3DTS_VIEW, &inside_view);
        draw_effect_layers();
    });
    EXPECT_EQ(inside.Width, 640u) << "the whole back buffer";
    D3DXMATRIX expected_view;
    const effect_camera_t& camera = effect_camera();
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXMatrixLookAtLH(&expected_view, &camera.eye, &camera.target, &up);
    EXPECT_EQ(inside_view, expected_view);

    D3DVIEWPORT9 after{};
    device->GetViewport(&after);
    EXPECT_EQ(after.X, 10u);
    EXPECT_EQ(after.Height, 200u);
    D3DXMATRIX read;
    device->GetTransform(D3DTS_VIEW, &read);
    EXPECT_EQ(read, view);
    device->GetTransform(D3DTS_WORLD, &read);
    EXPECT_EQ(read, world);
    device->GetTransform(D3DTS_PROJECTION, &read);
    EXPECT_EQ(read, projection);
}

} // namespace
} // namespace orvane::camp::test
