// The scenario's layers on the GL device: what was drawn before goes, colour layers blend in
// priority order, and the curtains cover the borders of a screen that is not 16:9.
#include "adv/scenario_layers.h"
#include "adv/scenario_state.h"
#include "app/process.h"

#include "../adv/scenario_reset_helper.h"
#include "../device/d3d_gl/gl_app_fixture.h"

namespace orvane::test {
namespace {

class LayerPixels : public d3d_app_gl_test {
protected:
    void TearDown() override
    {
        adv::RemoveLayers(nullptr);
        reset_message_scenario();
        d3d_app_gl_test::TearDown();
    }

    void draw()
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        adv::DrawLayers(1.0);
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    static int red(D3DCOLOR c) { return int(c >> 16 & 0xFF); }
    static int green(D3DCOLOR c) { return int(c >> 8 & 0xFF); }
    static int blue(D3DCOLOR c) { return int(c & 0xFF); }
};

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

} // namespace
} // namespace orvane::test
