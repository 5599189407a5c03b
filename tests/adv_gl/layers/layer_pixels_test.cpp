// The scenario's layers on the GL device: what was drawn before goes, colour layers blend in
// priority order, and the curtains cover the borders of a screen that is not 16:9.
#include "adv/layers/scenario_layers.h"
#include "adv/scenario/scenario_state.h"
#include "adv/layers/scenario_picture_port.h"
#include "script/picture_port.h"

#include "adv_gl/layers/layer_gl_fixture.h"

namespace orvane::test {
namespace {

class LayerPixels : public layer_gl_test {};

TEST_F(LayerPixels, WhatWasDrawnBeforeGoesAndTheScreenTakesTheBackgroundColour)
{
    create_device(1024, 768);
    ASSERT_NE(device, nullptr);
    reset_message_scenario();
    ASSERT_EQ(device->BeginScene(), S_OK);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFFFFFF, 1.0f, 0), S_OK);
    ASSERT_EQ(device->EndScene(), S_OK);
    adv::scenario_state().backgroundColor = 0xFF204060;
    draw();
    EXPECT_EQ(pixel(512, 384) & 0xFFFFFF, 0x204060u);
    EXPECT_EQ(pixel(512, 20) & 0xFFFFFF, 0u) << "the border above the screen rectangle";
}

TEST_F(LayerPixels, ColourLayersBlendInPriorityOrder)
{
    create_device(1280, 720);
    ASSERT_NE(device, nullptr);
    reset_message_scenario();
    ASSERT_EQ(adv::CreateColorLayer("Box", 0x800000FF, 1, 200, 100), S_OK);
    ASSERT_EQ(adv::CreateColorLayer(nullptr, 0xFFFF0000, 0, 1280, 720), S_OK);
    draw();
    const D3DCOLOR inside = pixel(100, 50);
    EXPECT_NEAR(red(inside), 127, 2);
    EXPECT_NEAR(blue(inside), 128, 2);
    EXPECT_EQ(pixel(300, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixel(100, 150) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(LayerPixels, CurtainsGrowOverTheBordersOfANarrowerScreen)
{
    create_device(1024, 768); // the screen rectangle: 1024 × 576 from y = 96
    ASSERT_NE(device, nullptr);
    reset_message_scenario();
    ASSERT_EQ(adv::CreateColorLayer("White", 0xFFFFFFFF, 1, 1280, 720), S_OK);
    adv::CLayer* white = adv::FindLayerPlane("White");
    white->position[1] = 0; // over the upper border too
    white->flags |= D3DPlane::positions_changed;

    adv::scenario_state_t& state = adv::scenario_state();
    // Opening at 0.125 s left: k = 0.25, alpha 63, the bars half their full extent.
    state.curtainSeconds = 0.125;
    draw();
    EXPECT_NEAR(green(pixel(512, 20)), 255 - 63, 2);
    EXPECT_EQ(green(pixel(512, 60)), 255);

    // Closed: the full border in black.
    state.curtainSeconds = 0;
    state.curtainClosing = true;
    draw();
    EXPECT_EQ(green(pixel(512, 60)), 0);
    EXPECT_EQ(green(pixel(512, 100)), 255);
}

TEST_F(LayerPixels, AFadeShowsTheOldSceneFadingOutOverTheNewOne)
{
    create_device(1280, 720);
    ASSERT_NE(device, nullptr);
    reset_message_scenario();
    ASSERT_EQ(adv::CreateColorLayer(nullptr, 0xFFFF0000, 0, 1280, 720), S_OK);
    ASSERT_EQ(device->BeginScene(), S_OK);
    adv::Fade(1.0);
    ASSERT_EQ(device->EndScene(), S_OK);
    ASSERT_EQ(adv::FindLayerEntry("FADE")->priority, 199);
    ASSERT_EQ(adv::CreateColorLayer(nullptr, 0xFF0000FF, 0, 1280, 720), S_OK);
    const int expected_red[] = {255, 127, 0};
    for (int step = 0; step < 3; ++step) {
        adv::UpdateLayers(step == 0 ? 0 : 0.5);
        draw();
        const D3DCOLOR centre = pixel(640, 360);
        EXPECT_NEAR(red(centre), expected_red[step], 3) << step;
        EXPECT_NEAR(blue(centre), 255 - expected_red[step], 3) << step;
    }
    EXPECT_EQ(adv::FindLayerPlane("FADE"), nullptr);
}

TEST_F(LayerPixels, CapturesCopyTheScreenOrALayerAtAScaleAndTheIntervalRefreshesThem)
{
    create_device(1280, 720);
    ASSERT_NE(device, nullptr);
    reset_message_scenario();
    adv::install_picture_port();
    script::picture_port& pictures = script::ports::picture.get();
    ASSERT_EQ(adv::CreateColorLayer(nullptr, 0xFF00FF00, 0, 1280, 720), S_OK);
    ASSERT_EQ(device->BeginScene(), S_OK);
    pictures.capture("Shot", "", 5, 1.0, 1.0);
    ASSERT_EQ(adv::CaptureLayer("Half", "Shot", 0.5, 6), S_OK);
    EXPECT_EQ(adv::CaptureLayer("None", "NoSuchLayer", 1.0, 6), S_FALSE);
    ASSERT_EQ(device->EndScene(), S_OK);
    EXPECT_EQ(adv::FindLayerPlane("None"), nullptr);
    const adv::CLayer* half = adv::FindLayerPlane("Half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 640);
    EXPECT_EQ(half->height, 360);
    EXPECT_EQ(half->position[0], 640);
    EXPECT_EQ(adv::last_layer_name(), "Shot");
    adv::RemoveLayers("Half");

    // The capture covers the screen; what is under it shows once a whole interval has passed.
    struct step_t {
        D3DCOLOR under;
        D3DCOLOR shown;
    };
    const step_t steps[] = {
        {0xFF0000FF, 0x00FF00}, // 0.5 s
        {0xFF0000FF, 0x0000FF}, // 1.0 s: refreshed
        {0xFFFF0000, 0x0000FF}, // 0.5 s into the next interval
        {0xFFFF0000, 0xFF0000}, // refreshed again
    };
    adv::CLayer* shot = adv::FindLayerPlane("Shot");
    int n = 0;
    for (const step_t& step : steps) {
        ASSERT_EQ(adv::CreateColorLayer(nullptr, step.under, 0, 1280, 720), S_OK);
        adv::UpdateLayers(0.5);
        shot->color = 0; // the refresh reads what is under it
        shot->flags |= D3DPlane::replace_alpha;
        draw();
        ASSERT_EQ(device->BeginScene(), S_OK);
        adv::RefreshPeriodicCapture();
        ASSERT_EQ(device->EndScene(), S_OK);
        shot->color = 0xFFFFFFFF;
        shot->flags |= D3DPlane::replace_alpha;
        draw();
        EXPECT_EQ(pixel(640, 360) & 0xFFFFFF, step.shown) << n++;
    }
}

} // namespace
} // namespace orvane::test
