// The plain subset draw: which passes draw a subset, the technique and parameters of the
// "NormalMap" effect, and the per-draw states (animation frame, depth bias, scrolling, tracing).
#include "field_draw_fixture.h"
#include "scene/field/material_helpers.h"
#include "scene/field/normal_map_effect.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>

namespace orvane::test {
namespace {

using scene::field_render_state;
namespace pass = scene::field_pass;

constexpr std::size_t rock = 0;

TEST_F(FieldDrawTest, EachPassDrawsTheSubsetsItsMaterialAllows)
{
    struct case_t {
        const char* text;
        bool scene, reflection, under_water;
    };
    const case_t cases[] = {
        {"@material rock", true, true, true},
        {"@material rock @reflect", true, false, false},
        {"@material rock @water 0.1 0.2", true, false, false},
        {"@material rock @water 0.1 0", true, true, true},
        {"@material rock @reflect_caster 1", false, true, false},
        {"@material rock @reflect_caster 0", true, false, true},
    };
    for (const case_t& c : cases) {
        scene::CModel* model = load(c.text);
        ASSERT_NE(model, nullptr) << c.text;
        EXPECT_EQ(!draw(*model, rock).empty(), c.scene) << c.text << " in the scene";
        EXPECT_EQ(!draw(*model, rock, pass::reflection).empty(), c.reflection) << c.text << " in the reflection";
        EXPECT_EQ(!draw(*model, rock, pass::under_water).empty(), c.under_water) << c.text << " under water";
    }
}

TEST_F(FieldDrawTest, TheTechniqueFollowsTheMaterialAndTheTargets)
{
    load_normal_map_effect();
    struct case_t {
        const char* text;
        bool reflect_target, under_target;
        const char* technique;
    };
    const case_t cases[] = {
        {"@material rock", false, false, "DefaultMap"},
        {"@material rock @scroll 2 0.1 0.1", false, false, "DefaultMap2"},
        {"@material rock @normalmap normal.png", false, false, "NormalMap"},
        {"@material rock @normalmap normal.png 0.5", false, false, "ParallaxMap"},
        {"@material rock @normalmap normal.png @reflect", false, false, "NormalMap"},
        {"@material rock @normalmap normal.png @reflect", true, false, "ReflectMap"},
        {"@material rock @normalmap normal.png @water 0.1 0", true, true, "WaterMap"},
        {"@material rock @normalmap normal.png @water 0.1 0.2", false, true, "UnderMap"},
        {"@material rock @normalmap normal.png @water 0.1 0.2", false, false, "WaterMap"},
        {"@material rock @normalmap normal.png @water 0.1 0.2 @reflect", true, true, "WaterUnderMap"},
    };
    ID3DXEffect& effect = *field_render_state().normal_map_effect->effect->effect;
    for (const case_t& c : cases) {
        for (D3DTexture*& texture : field_render_state().textures)
            if (texture) {
                texture->Release();
                texture = nullptr;
            }
        if (c.reflect_target)
            make_target(scene::SFieldRenderState::reflection);
        if (c.under_target)
            make_target(scene::SFieldRenderState::under_water);
        scene::CModel* model = load(c.text);
        ASSERT_NE(model, nullptr) << c.text;
        const auto draws = draw(*model, rock);
        ASSERT_EQ(draws.size(), 1u) << c.text;
        EXPECT_NE(draws[0].state.program, nullptr) << c.text << ": drawn by the effect";
        EXPECT_EQ(effect.GetCurrentTechnique(), effect.GetTechniqueByName(c.technique)) << c.text;
        EXPECT_EQ(d3d::current_effect(), nullptr) << c.text << ": the effect ends with the draw";
        // In the other views every subset draws through the fixed stages.
        for (const auto& drawn : draw(*model, rock, pass::under_water))
            EXPECT_EQ(drawn.state.program, nullptr) << c.text;
    }
}

TEST_F(FieldDrawTest, WithoutBumpMappingANormalMapMaterialKeepsNoNormalMap)
{
    load_normal_map_effect();
    ID3DXEffect& effect = *field_render_state().normal_map_effect->effect->effect;
    scene::CModel* model = load("@material rock @normalmap normal.png");
    ASSERT_NE(model, nullptr);
    draw(*model, rock);
    ASSERT_GT(container(*model).textures2.size(), rock);
    EXPECT_NE(container(*model).textures2[rock], nullptr) << "loaded while bump mapping is on";

    settings.bump_enable = 0;
    const auto draws = draw(*model, rock);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(effect.GetCurrentTechnique(), effect.GetTechniqueByName("DefaultMap"));
    EXPECT_EQ(container(*model).textures2[rock], nullptr) << "released once bump mapping is off";
}

TEST_F(FieldDrawTest, AMissingEffectLeavesTheFixedStages)
{
    auto holder = std::make_unique<scene::SFieldEffectHolder>();
    EXPECT_NE(D3D_LoadEffect(&holder->effect, file("missing.fx").c_str()), S_OK);
    field_render_state().normal_map_effect = std::move(holder);
    scene::CModel* model = load("@material rock @normalmap normal.png");
    ASSERT_NE(model, nullptr);
    const auto draws = draw(*model, rock);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].state.program, nullptr);
    EXPECT_NE(draws[0].state.textures[0], nullptr) << "the base texture on stage 0";
}

D3DXMATRIX as_matrix(const D3DMATRIX& m)
{
    D3DXMATRIX out;
    static_cast<D3DMATRIX&>(out) = m;
    return out;
}

// The record of one light as the effect reads it, written out from the rules for each kind.
D3DLIGHT9 expected_record(D3DLIGHT9 light, bool enabled, bool lighting, const D3DXMATRIX& inverse)
{
    if (!enabled) {
        D3DLIGHT9 none{};
        const int type = INT_MAX;
        std::memcpy(&none.Type, &type, sizeof type);
        none.Attenuation0 = 1;
        return none;
    }
    D3DXVECTOR3 p(light.Position), d(light.Direction);
    D3DXVec3TransformCoord(&p, &p, &inverse);
    D3DXVec3TransformNormal(&d, &d, &inverse);
    D3DXVec3Normalize(&d, &d);
    light.Position = p;
    light.Direction = d;
    if (!lighting) {
        light.Diffuse = {1, 1, 1, 1};
        light.Specular = light.Ambient = {0, 0, 0, 0};
    }
    if (light.Type == D3DLIGHT_POINT) {
        light.Direction = {0, 0, 0};
        light.Range = 1;
        light.Falloff = light.Theta = light.Phi = 0;
    } else if (light.Type == D3DLIGHT_SPOT) {
        light.Attenuation0 = 1;
        light.Attenuation1 = light.Attenuation2 = 0;
    } else {
        light.Position = {0, 0, 0};
        light.Range = light.Falloff = 0;
        light.Attenuation0 = 1;
        light.Attenuation1 = light.Attenuation2 = 0;
        light.Theta = lighting ? 1.0f : 0.0f;
        light.Phi = lighting ? 0.0f : 1.0f;
    }
    return light;
}

TEST_F(FieldDrawTest, LightRecordsAreInObjectSpaceByKind)
{
    load_normal_map_effect();
    scene::CModel* model = load("@material rock");
    ASSERT_NE(model, nullptr);
    D3DLIGHT9 lights[4]{};
    lights[0].Type = D3DLIGHT_DIRECTIONAL;
    lights[0].Direction = {1, -2, 0.5f};
    lights[0].Diffuse = {0.7f, 0.6f, 0.5f, 1};
    lights[1].Type = D3DLIGHT_POINT;
    lights[1].Position = {4, 5, 6};
    lights[1].Direction = {0, 1, 0};
    lights[1].Range = 20;
    lights[1].Attenuation1 = 0.5f;
    lights[1].Theta = 0.3f;
    lights[2].Type = D3DLIGHT_SPOT;
    lights[2].Position = {-1, 8, 2};
    lights[2].Direction = {0, -1, 0};
    lights[2].Attenuation0 = 0.2f;
    lights[2].Attenuation2 = 0.1f;
    lights[2].Theta = 0.4f;
    lights[2].Phi = 0.8f;
    lights[2].Specular = {0.3f, 0.3f, 0.3f, 1};
    lights[3] = lights[0];
    const bool enabled[4] = {true, true, true, false};
    for (DWORD i = 0; i < 4; ++i) {
        device->SetLight(i, &lights[i]);
        device->LightEnable(i, enabled[i]);
    }
    D3DXMATRIX world, inverse;
    D3DXMatrixTranslation(&world, 1, 2, 3);
    D3DXMatrixInverse(&inverse, nullptr, &world);
    ID3DXEffect& effect = *field_render_state().normal_map_effect->effect->effect;
    for (const bool lighting : {true, false}) {
        device->SetRenderState(D3DRS_LIGHTING, lighting);
        D3D_SetTransform(D3DTS_WORLD, &world);
        draw(*model, rock);
        D3DLIGHT9 seen[8];
        ASSERT_EQ(effect.GetValue(effect.GetParameterByName(nullptr, "LightObj"), seen, sizeof seen), S_OK);
        for (DWORD i = 0; i < 8; ++i) {
            const D3DLIGHT9 expected = i < 4 ? expected_record(lights[i], enabled[i], lighting, inverse)
                                             : expected_record({}, false, lighting, inverse);
            EXPECT_EQ(std::memcmp(&seen[i], &expected, sizeof expected), 0) << "light " << i << " lighting " << lighting;
        }
    }
}

TEST_F(FieldDrawTest, FogAndMaterialReachTheEffect)
{
    load_normal_map_effect();
    scene::CModel* model = load("@material rock");
    ASSERT_NE(model, nullptr);
    ID3DXEffect& effect = *field_render_state().normal_map_effect->effect->effect;
    const auto value = [&](const char* name) {
        D3DXVECTOR4 v;
        effect.GetFloatArray(effect.GetParameterByName(nullptr, name), &v.x, 4);
        return v;
    };
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    device->SetRenderState(D3DRS_FOGSTART, std::bit_cast<DWORD>(10.0f));
    device->SetRenderState(D3DRS_FOGEND, std::bit_cast<DWORD>(50.0f));
    draw(*model, rock);
    EXPECT_EQ(value("vFog"), D3DXVECTOR4(50.0f / 40.0f, -1.0f / 40.0f, 0, 0));
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    draw(*model, rock);
    EXPECT_EQ(value("vFog"), D3DXVECTOR4(0, 0, 0, 0));

    D3DMATERIAL9 material{};
    ASSERT_EQ(effect.GetValue(effect.GetParameterByName(nullptr, "Material"), &material, sizeof material), S_OK);
    EXPECT_EQ(material.Diffuse.r, 0.5f);
    EXPECT_EQ(material.Diffuse.a, 0.75f);
}

TEST_F(FieldDrawTest, AnimationFramesAreARemainderOfTheModelTime)
{
    struct case_t {
        std::size_t count;
        float speed;
        double time;
        std::size_t frame;
    };
    const case_t cases[] = {
        {4, 2, 0.0, 0}, {4, 2, 0.49, 0}, {4, 2, 0.5, 1}, {4, 2, 1.99, 3}, {4, 2, 2.0, 0},
        {4, 2, -0.25, 3}, {4, 0, 5.0, 0}, {4, -2, 5.0, 0}, {0, 2, 5.0, 0},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(scene::AnimationFrameAt(c.count, c.speed, c.time), c.frame)
            << c.count << " frames, speed " << c.speed << ", time " << c.time;
}

TEST_F(FieldDrawTest, TheFrameShownIsTheAnimationFrameOfTheModelTime)
{
    // "stone.png" has no number: its frames count from 0, unpadded.
    for (const char* frame : {"stone0.png", "stone1.png", "stone2.png"})
        write(frame, solid_png(4, 4, 0xFF808080));
    for (const char* text : {"@material rock @anime 3 0", "@material rock @anime 3 -1", "@material rock @anime 3 1.5"}) {
        scene::CModel* model = load(text);
        ASSERT_NE(model, nullptr);
        const auto& frames = static_cast<const scene::SFieldMaterialExtend&>(
                                 *records(*model)[rock].owned)
                                 .anime_frames;
        ASSERT_EQ(frames.size(), 3u);
        for (const auto& loaded : frames)
            ASSERT_TRUE(loaded) << text;
        model->local_time = 1.1;
        const auto draws = draw(*model, rock);
        ASSERT_EQ(draws.size(), 1u);
        const std::size_t expected = std::string(text).ends_with("1.5") ? 2 : 0;
        EXPECT_EQ(draws[0].state.textures[0], frames[expected].get()->texture) << text;
    }
}

TEST_F(FieldDrawTest, DepthBiasPullsADecalTowardTheEyeForItsDrawOnly)
{
    scene::CModel* model = load("@material rock @zbias 4");
    ASSERT_NE(model, nullptr);
    const auto draws = draw(*model, rock);
    ASSERT_EQ(draws.size(), 1u);
    const float bias = std::bit_cast<float>(draws[0].state.render[D3DRS_DEPTHBIAS]);
    EXPECT_FLOAT_EQ(bias, -4.0f / 65536.0f) << "negative: nearer than the coplanar floor";
    DWORD after = 1;
    device->GetRenderState(D3DRS_DEPTHBIAS, &after);
    EXPECT_EQ(after, 0u);
    // The plain moss beside it draws without a bias.
    const auto plain = draw(*model, 1);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].state.render[D3DRS_DEPTHBIAS], 0u);
}

TEST_F(FieldDrawTest, APeriodicScrollRunsBackWhileItsCosineIsNegative)
{
    scene::CModel* model = load("@material rock @scroll 1 0.25 0.5 4");
    ASSERT_NE(model, nullptr);
    struct case_t {
        double time;
        float sign;
    };
    for (const case_t c : {case_t{0.5, 1.0f}, case_t{1.5, -1.0f}, case_t{2.5, -1.0f}, case_t{3.5, 1.0f}}) {
        model->local_time = c.time;
        const double cosine = std::cos(2 * std::numbers::pi * c.time / 4);
        D3DXMATRIX expected;
        scene::MakeScrollMatrix(&expected, false, 0.25f * c.sign, 0.5f * c.sign, std::fabs(cosine), false);
        const auto draws = draw(*model, rock);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(as_matrix(draws[0].state.texture_transform[0]), expected) << "time " << c.time;
        EXPECT_EQ(draws[0].state.stage[0][D3DTSS_TEXTURETRANSFORMFLAGS], DWORD(D3DTTFF_COUNT2));
        DWORD flags = 1;
        device->GetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, &flags);
        EXPECT_EQ(flags, DWORD(D3DTTFF_DISABLE)) << "off again after the draw";
    }
}

TEST_F(FieldDrawTest, ATracedSubsetTurnsTowardTheCameraAndTheWorldComesBack)
{
    scene::CModel* model = load("@material rock @trace 0 1 0");
    ASSERT_NE(model, nullptr);
    D3D_SetCamera(D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(1, 0, 1), D3DXVECTOR3(0, 1, 0));
    D3DXMATRIX world, turn;
    D3DXMatrixTranslation(&world, 3, 0, 0);
    D3D_SetTransform(D3DTS_WORLD, &world);
    D3DXMatrixRotationY(&turn, std::numbers::pi_v<float> / 4);
    const auto draws = draw(*model, rock);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(as_matrix(draws[0].state.world[0]), turn * world);
    EXPECT_EQ(D3DXMATRIX(D3D_GetApp()->world), world);
    D3DXMATRIX on_device;
    device->GetTransform(D3DTS_WORLD, &on_device);
    EXPECT_EQ(on_device, world);
}

TEST_F(FieldDrawTest, TheSampleEffectsHoldEveryNameTheDrawsUse)
{
    D3DEffect* normal_map = nullptr;
    D3DEffect* shadow_map = nullptr;
    ASSERT_EQ(D3D_LoadEffect(&normal_map, sample_shader("NormalMap.fx").c_str()), S_OK) << log_text();
    ASSERT_EQ(D3D_LoadEffect(&shadow_map, sample_shader("ShadowMap.fx").c_str()), S_OK) << log_text();
    for (const char* technique : {"DefaultMap", "DefaultMap2", "NormalMap", "ParallaxMap", "ReflectMap", "WaterMap",
                                  "UnderMap", "WaterUnderMap"})
        EXPECT_NE(normal_map->effect->GetTechniqueByName(technique), nullptr) << technique;
    for (const char* parameter :
         {"mWV", "vEyePos", "AmbientColor", "LightObj", "Material", "LightSpecular", "Power", "vFog", "DecaleTex",
          "mTex0", "mTex1", "NormalMap", "WaterWave", "ReflectMap", "Aspect", "ReflectEnable", "CubeMap", "CubeEnable",
          "UnderMap", "UnderWave", "HeightScale"})
        EXPECT_NE(normal_map->effect->GetParameterByName(nullptr, parameter), nullptr) << parameter;
    EXPECT_NE(shadow_map->effect->GetTechniqueByName("RenderShadowScene"), nullptr);
    for (const char* parameter :
         {"ShadowTex", "mLVP", "TexSize", "Bias", "SceneTex", "LightAmbient", "mWVP", "mWV", "mP", "mTex0"})
        EXPECT_NE(shadow_map->effect->GetParameterByName(nullptr, parameter), nullptr) << parameter;
    normal_map->Release();
    shadow_map->Release();
}

} // namespace
} // namespace orvane::test
