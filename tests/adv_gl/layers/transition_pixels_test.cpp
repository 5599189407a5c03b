// Rule transitions and the mosaic on the GL device: a layer shows where a generated rule image
// reaches its alpha (hard wipe, modulated, through the transition effect), and a mosaic layer
// shows the screen under it in blocks.
#include "adv/layers/scenario_layers.h"

#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"

#include "adv_gl/layers/layer_gl_fixture.h"

#include <cstring>

namespace orvane::test {
namespace {

class TransitionPixels : public layer_gl_test {
protected:
    void SetUp() override
    {
        create_device(1280, 720);
        ASSERT_NE(device, nullptr);
        reset_message_scenario();
        adv::scenario_state().backgroundColor = 0xFF0000FF;
    }
    // A red picture over the whole screen (a capture of a red screen), above the blue background.
    adv::CLayer& red_picture()
    {
        EXPECT_EQ(adv::CreateColorLayer(nullptr, 0xFFFF0000, 0, 1280, 720), S_OK);
        EXPECT_EQ(device->BeginScene(), S_OK);
        adv::DrawLayers(1.0);
        EXPECT_EQ(adv::CaptureLayer("Picture", nullptr, 1.0, 5), S_OK);
        EXPECT_EQ(device->EndScene(), S_OK);
        adv::RemoveLayers("BG");
        return *adv::FindLayerPlane("Picture");
    }

    // A rule image whose alpha rises from 0 at the left edge to 255 at the right.
    static D3DTexture* generated_rule()
    {
        D3DTexture* rule = nullptr;
        EXPECT_EQ(D3D_CreateTexture(&rule, 256, 4, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(rule->plain_texture()->LockRect(0, &locked, nullptr, 0), S_OK);
        for (int y = 0; y < 4; ++y)
            for (std::uint32_t x = 0; x < 256; ++x) {
                const std::uint32_t texel = x << 24 | 0xFFFFFF;
                std::memcpy(static_cast<std::uint8_t*>(locked.pBits) + y * locked.Pitch + x * 4, &texel, 4);
            }
        rule->plain_texture()->UnlockRect(0);
        return rule;
    }

    static void use_rule(float smooth, D3DEffect* effect = nullptr)
    {
        adv::layer_entry_t* entry = adv::FindLayerEntry("Picture");
        entry->transition.ruleTexture = generated_rule();
        entry->transition.smooth = smooth;
        entry->transition.effect = effect;
        if (effect)
            entry->transition.technique = effect->effect->GetTechniqueByName("universal");
        entry->plane->ruleCoords = 1;
    }

    static void set_alpha(adv::CLayer& layer, std::uint32_t alpha)
    {
        layer.color = (layer.color & 0xFFFFFF) | alpha << 24;
        layer.flags |= D3DPlane::replace_alpha;
    }
};

// Rule alpha near x: about x / 1280 × 255.
TEST_F(TransitionPixels, AHardWipeShowsTheLayerWhereTheRuleReachesItsAlpha)
{
    adv::CLayer& picture = red_picture();
    use_rule(0);
    struct step_t {
        std::uint32_t alpha;
        bool left_red, middle_red, right_red; // x = 160, 640 + 80, 1200
    };
    const step_t steps[] = {{255, false, false, false}, {128, false, true, true}, {0, true, true, true}};
    for (const step_t& step : steps) {
        set_alpha(picture, step.alpha);
        draw();
        EXPECT_EQ(pixel(160, 360) & 0xFFFFFF, step.left_red ? 0xFF0000u : 0x0000FFu) << step.alpha;
        EXPECT_EQ(pixel(720, 360) & 0xFFFFFF, step.middle_red ? 0xFF0000u : 0x0000FFu) << step.alpha;
        EXPECT_EQ(pixel(1200, 360) & 0xFFFFFF, step.right_red ? 0xFF0000u : 0x0000FFu) << step.alpha;
    }
    EXPECT_EQ(picture.ruleCoords, -1);
    EXPECT_EQ(picture.color >> 24, 0u) << "the alpha comes back after the opaque draw";
}

TEST_F(TransitionPixels, ANegativeSmoothnessModulatesTheLayerByTheRule)
{
    red_picture();
    use_rule(-1);
    draw();
    for (const int x : {160, 640, 1120}) {
        const double rule = (x + 0.5) / 1280.0;
        const D3DCOLOR c = pixel(x, 360);
        EXPECT_NEAR(red(c), 255 * rule, 6) << x;
        EXPECT_NEAR(blue(c), 255 * (1 - rule), 6) << x;
    }
}

TEST_F(TransitionPixels, TheTransitionEffectFadesTheEdgeOverItsSmoothness)
{
    D3DEffect* effect = nullptr;
    ASSERT_EQ(D3D_LoadEffect(&effect, ORVANE_SHADER_DIR "/transition.fx"), S_OK);
    adv::CLayer& picture = red_picture();
    use_rule(0.25f, effect);
    struct step_t {
        std::uint32_t alpha;
        int left_red, middle_red, right_red; // x = 160, 640, 1120
    };
    // Shown = clamp((rule - alpha) / 0.25 + 1): rules of 0.125, 0.5 and 0.875.
    const step_t steps[] = {{255, 0, 0, 128}, {128, 0, 255, 255}, {0, 255, 255, 255}};
    for (const step_t& step : steps) {
        set_alpha(picture, step.alpha);
        draw();
        EXPECT_NEAR(red(pixel(160, 360)), step.left_red, 10) << step.alpha;
        EXPECT_NEAR(red(pixel(640, 360)), step.middle_red, 10) << step.alpha;
        EXPECT_NEAR(red(pixel(1120, 360)), step.right_red, 10) << step.alpha;
    }
}

TEST_F(TransitionPixels, ALayerFadedBeforeItsFirstRuleDrawShowsAtItsFadedAlpha)
{
    // As after a load, whose replay runs a wipe to its end before anything is drawn: the rule's
    // vertices are made at the first draw and keep the fade.
    D3DEffect* effect = nullptr;
    ASSERT_EQ(D3D_LoadEffect(&effect, ORVANE_SHADER_DIR "/transition.fx"), S_OK);
    adv::CLayer& picture = red_picture();
    use_rule(0.25f, effect);
    set_alpha(picture, 0);
    draw();
    for (const int x : {160, 640, 1120})
        EXPECT_NEAR(red(pixel(x, 360)), 255, 10) << x;
    EXPECT_EQ(picture.ruleCoords, -1);
}

TEST_F(TransitionPixels, AMosaicShowsTheScreenUnderAColourLayerInBlocks)
{
    ASSERT_EQ(adv::CreateColorLayer(nullptr, 0xFF0000FF, 0, 1280, 720), S_OK);
    ASSERT_EQ(adv::CreateColorLayer("Bar", 0xFFFF0000, 1, 100, 720), S_OK);
    draw();
    ASSERT_NE(pixel(99, 360), pixel(100, 360));
    ASSERT_EQ(adv::CreateColorLayer("Mosaic", 0xFFFFFFFF, 2, 1280, 720), S_OK);
    adv::CLayer* mosaic = adv::FindLayerPlane("Mosaic");
    mosaic->mosaicSize = 8;
    draw();
    ASSERT_NE(mosaic->texture, nullptr);
    EXPECT_EQ(mosaic->texture->width, 160u);
    EXPECT_EQ(mosaic->texture->height, 90u);
    // One colour over each 8-pixel block; the bar's edge at 100 lies inside the block 96-103.
    for (int x = 96; x < 104; ++x)
        EXPECT_EQ(pixel(x, 360), pixel(96, 360)) << x;
    EXPECT_EQ(pixel(8, 360) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixel(640, 360) & 0xFFFFFF, 0x0000FFu);
    // The next draw copies the screen as it is then.
    adv::FindLayerPlane("Bar")->color = 0xFF00FF00;
    adv::FindLayerPlane("Bar")->flags |= D3DPlane::replace_colour;
    draw();
    EXPECT_EQ(pixel(8, 360) & 0xFFFFFF, 0x00FF00u);
}

} // namespace
} // namespace orvane::test
