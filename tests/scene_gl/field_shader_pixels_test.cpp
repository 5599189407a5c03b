// The field effects on the GL device: the normal-map technique with a flat normal map lights a
// quad as the fixed pipeline does, and the shadow map darkens the ground exactly under a caster.
#include "device/d3d/resources/d3deffect.h"
#include "field_gl_fixture.h"
#include "scene/field/field_subset_draw.h"
#include "scene/field/normal_map_effect.h"
#include "scene/field/shadow_map.h"

#include <cmath>

namespace orvane::test {
namespace {

using scene::field_render_state;

class FieldShaderPixels : public field_gl_test {
protected:
    void SetUp() override { open(320, 240); }

    void write_plate_textures() const
    {
        png("plate.png", 4, [](int x, int y) {
            return (x + y) % 2 ? std::array<std::uint8_t, 4>{230, 150, 40, 255}
                               : std::array<std::uint8_t, 4>{40, 170, 160, 255};
        });
        solid_png("flat.png", {128, 128, 255, 128});
    }
};

// A checkered plate facing the camera, with a flat normal map beside it.
constexpr const char* plate_source = "frame Top\nmesh Plate\nmaterial plate 0.9 0.8 0.7 1 plate.png\n"
                                     "vertex -2 -1.5 0 0 0 -1 0 1\nvertex -2 1.5 0 0 0 -1 0 0\n"
                                     "vertex 2 1.5 0 0 0 -1 1 0\nvertex 2 -1.5 0 0 0 -1 1 1\nface 0 0 1 2 3\n";

TEST_F(FieldShaderPixels, AFlatNormalMapLightsAsTheFixedPipeline)
{
    write_plate_textures();
    scene::CModel* model = load("plate", plate_source, "@material plate @normalmap flat.png");
    ASSERT_NE(model, nullptr);
    const auto frame = [&](bool shaders) {
        if (shaders) {
            auto holder = std::make_unique<scene::SFieldEffectHolder>();
            EXPECT_EQ(D3D_LoadEffect(&holder->effect, sample_shader("NormalMap.fx").c_str()), S_OK);
            field_render_state().normal_map_effect = std::move(holder);
        } else {
            field_render_state().normal_map_effect.reset();
        }
        begin_frame(D3DXVECTOR3(0, 0, -5), D3DXVECTOR3(0, 0, 0));
        light_warm({0.4f, -0.3f, 1});
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        EXPECT_EQ(model->Draw(1, scene::all_layers, 0xFFFFFFFF, nullptr), S_OK);
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    };
    const target_pixels fixed = frame(false);
    const target_pixels shaded = frame(true);
    ASSERT_EQ(field_render_state().normal_map_effect->technique, 2) << "the normal-map technique drew";
    const difference_t difference = compare(fixed, shaded);
    EXPECT_GT(difference.covered, 10000) << "the plate fills much of the screen";
    EXPECT_LE(difference.worst, 3) << "the same light, texture and material";
}

TEST_F(FieldShaderPixels, EveryTechniqueOfTheSampleEffectDraws)
{
    write_plate_textures();
    scene::CModel* model = load("plate", plate_source, "@material plate @normalmap flat.png");
    ASSERT_NE(model, nullptr);
    auto holder = std::make_unique<scene::SFieldEffectHolder>();
    ASSERT_EQ(D3D_LoadEffect(&holder->effect, sample_shader("NormalMap.fx").c_str()), S_OK);
    field_render_state().normal_map_effect = std::move(holder);
    D3DMesh& plate = *static_cast<D3DMesh*>(model->mesh->root->pMeshContainer);
    ASSERT_NE(plate.textures[0], nullptr);
    for (int technique = 0; technique < 8; ++technique) {
        begin_frame(D3DXVECTOR3(0, 0, -5), D3DXVECTOR3(0, 0, 0));
        light_white_into_the_screen();
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        D3D_SetTransform(D3DTS_WORLD, &identity);
        ASSERT_EQ(scene::SelectNormalMapTechnique(technique), S_OK) << technique;
        D3DTexture* texture = plate.textures[0];
        ASSERT_EQ(scene::SetNormalMapParams({texture, texture, texture, nullptr, texture, 0.06f, 0.02f, 0.03f}), S_OK);
        EXPECT_EQ(plate.drawn_mesh()->DrawSubset(0), S_OK);
        scene::EndNormalMapPass();
        EXPECT_EQ(device->EndScene(), S_OK);
        EXPECT_NE(read_render_target(device).at(160, 120) & 0xFFFFFF, 0u) << "technique " << technique << " drew";
    }
}

TEST_F(FieldShaderPixels, ACasterDarkensExactlyTheGroundInItsShadow)
{
    solid_png("ground.png", {200, 200, 200, 255});
    solid_png("roof.png", {220, 30, 30, 255});
    // The ground at y = 0 receives only; the roof at y = 2 over x and z from -0.5 to 0.5 casts only.
    const std::string source =
        "frame Top\nmesh Scene\nmaterial ground 1 1 1 1 ground.png\nmaterial roof 1 1 1 1 roof.png\n"
        "vertex -6 0 -6 0 1 0 0 1\nvertex -6 0 6 0 1 0 0 0\nvertex 6 0 6 0 1 0 1 0\nvertex 6 0 -6 0 1 0 1 1\n"
        "vertex -0.5 2 -0.5 0 1 0 0 1\nvertex -0.5 2 0.5 0 1 0 0 0\nvertex 0.5 2 0.5 0 1 0 1 0\n"
        "vertex 0.5 2 -0.5 0 1 0 1 1\nface 0 0 1 2 3\nface 1 4 5 6 7\n";
    scene::CModel* model = load("scene", source, "@material ground @caster 0\n@material roof @receiver 0");
    ASSERT_NE(model, nullptr);
    auto shadow = std::make_shared<scene::CShadowMap>();
    ASSERT_EQ(shadow->LoadEffect(sample_shader("ShadowMap.fx").c_str()), S_OK);
    ASSERT_EQ(shadow->CreateTargets(512, 512), S_OK);
    shadow->ComputeReceiverBox(model);
    shadow->strength = 0.5f;
    shadow->bias = 0.002f;
    field_render_state().shadow_map = shadow;

    // Light from the upper left: the roof's shadow lies over x from 1.5 to 2.5.
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1, 1, 1, 1};
    light.Direction = {1, -1, 0};
    const auto frame = [&](bool shadows) {
        begin_frame(D3DXVECTOR3(0, 9, -7), D3DXVECTOR3(1, 0, 0));
        device->SetLight(0, &light);
        device->LightEnable(0, TRUE);
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        EXPECT_EQ(model->Draw(1, scene::all_layers, 0xFFFFFFFF, nullptr), S_OK);
        if (shadows) {
            shadow->light = light;
            shadow->BeginCasterPass();
            EXPECT_EQ(shadow->BeginCasterTarget(), S_OK);
            field_render_state().pass_id = scene::field_pass::shadow_caster;
            EXPECT_EQ(model->Draw(1, scene::all_layers, 0xFFFFFFFF, nullptr), S_OK);
            shadow->EndCasterPass();
            shadow->BeginReceiverPass();
            field_render_state().pass_id = scene::field_pass::shadow_receiver;
            EXPECT_EQ(model->Draw(1, scene::all_layers, 0xFFFFFFFF, nullptr), S_OK);
            field_render_state().pass_id = 0;
            shadow->EndReceiverPass();
            shadow->RestoreStates();
        }
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    };
    const target_pixels plain = frame(false);
    const target_pixels shadowed = frame(true);

    constexpr float margin = 0.1f;
    int inside = 0, outside = 0;
    for (float x = -3; x <= 5; x += 0.125f)
        for (float z = -2; z <= 2; z += 0.125f) {
            const bool in_shadow = x > 1.5f + margin && x < 2.5f - margin && std::fabs(z) < 0.5f - margin;
            const bool lit = x < 1.5f - margin || x > 2.5f + margin || std::fabs(z) > 0.5f + margin;
            const auto [px, py] = pixel_of(D3DXVECTOR3(x, 0, z));
            if (px < 0 || py < 0 || px >= 320 || py >= 240)
                continue;
            const D3DCOLOR before = plain.at(px, py), after = shadowed.at(px, py);
            if (channel(before, 16) != channel(before, 8))
                continue; // the red roof covers the ground here
            if (in_shadow) {
                ++inside;
                EXPECT_NEAR(channel(after, 8), channel(before, 8) / 2, 2) << "ground " << x << " " << z;
            } else if (lit) {
                ++outside;
                EXPECT_EQ(after, before) << "ground " << x << " " << z;
            }
        }
    EXPECT_GT(inside, 20);
    EXPECT_GT(outside, 200);
}

} // namespace
} // namespace orvane::test
