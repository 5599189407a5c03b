#include "null_device.h"

#include <bit>
#include <cstring>

namespace orvane::test {
namespace {

using state_mirror_test = null_device_test;

DWORD bits(float value) { return std::bit_cast<DWORD>(value); }

TEST_F(state_mirror_test, render_states_start_at_the_creation_defaults)
{
    const std::pair<D3DRENDERSTATETYPE, DWORD> defaults[] = {
        {D3DRS_ZENABLE, D3DZB_TRUE}, // automatic depth buffer requested
        {D3DRS_ZWRITEENABLE, 1},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_ALPHATESTENABLE, 0},
        {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_ALPHAREF, 0},
        {D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_BLENDOP, D3DBLENDOP_ADD},
        {D3DRS_SEPARATEALPHABLENDENABLE, 0},
        {D3DRS_SRCBLENDALPHA, D3DBLEND_ONE},
        {D3DRS_DESTBLENDALPHA, D3DBLEND_ZERO},
        {D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD},
        {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
        {D3DRS_LIGHTING, 1},
        {D3DRS_AMBIENT, 0},
        {D3DRS_SPECULARENABLE, 0},
        {D3DRS_COLORVERTEX, 1},
        {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
        {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
        {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL},
        {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL},
        {D3DRS_FOGENABLE, 0},
        {D3DRS_FOGTABLEMODE, D3DFOG_NONE},
        {D3DRS_FOGVERTEXMODE, D3DFOG_NONE},
        {D3DRS_FOGSTART, bits(0.0f)},
        {D3DRS_FOGEND, bits(1.0f)},
        {D3DRS_FOGDENSITY, bits(1.0f)},
        {D3DRS_RANGEFOGENABLE, 0},
        {D3DRS_STENCILENABLE, 0},
        {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
        {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILMASK, 0xFFFFFFFF},
        {D3DRS_STENCILWRITEMASK, 0xFFFFFFFF},
        {D3DRS_CLIPPLANEENABLE, 0},
        {D3DRS_COLORWRITEENABLE, 0xF},
        {D3DRS_DEPTHBIAS, 0},
        {D3DRS_SLOPESCALEDEPTHBIAS, 0},
        {D3DRS_POINTSIZE_MAX, bits(64.0f)},
        {D3DRS_DEBUGMONITORTOKEN, 0xBAADCAFE},
    };
    for (const auto& [state, expected] : defaults) {
        DWORD value = 0x12345678;
        ASSERT_EQ(device->GetRenderState(state, &value), S_OK) << state;
        EXPECT_EQ(value, expected) << "render state " << state;
    }
}

TEST_F(state_mirror_test, stage_and_sampler_states_start_at_the_creation_defaults)
{
    DWORD value = 0;
    struct stage_case {
        DWORD stage;
        D3DTEXTURESTAGESTATETYPE type;
        DWORD expected;
    };
    const stage_case stages[] = {
        {0, D3DTSS_COLOROP, D3DTOP_MODULATE},    {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
        {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},  {2, D3DTSS_ALPHAOP, D3DTOP_DISABLE},
        {1, D3DTSS_COLORARG1, D3DTA_TEXTURE},    {1, D3DTSS_COLORARG2, D3DTA_CURRENT},
        {2, D3DTSS_TEXCOORDINDEX, 2},            {0, D3DTSS_RESULTARG, D3DTA_CURRENT},
        {1, D3DTSS_TEXTURETRANSFORMFLAGS, 0},    {0, D3DTSS_CONSTANT, 0},
    };
    for (const auto& c : stages) {
        ASSERT_EQ(device->GetTextureStageState(c.stage, c.type, &value), S_OK);
        EXPECT_EQ(value, c.expected) << "stage " << c.stage << " state " << c.type;
    }
    const std::pair<D3DSAMPLERSTATETYPE, DWORD> samplers[] = {
        {D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP}, {D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP},
        {D3DSAMP_MINFILTER, D3DTEXF_POINT},   {D3DSAMP_MAGFILTER, D3DTEXF_POINT},
        {D3DSAMP_MIPFILTER, D3DTEXF_NONE},    {D3DSAMP_MAXANISOTROPY, 1},
        {D3DSAMP_BORDERCOLOR, 0},
    };
    for (DWORD sampler : {0u, 15u})
        for (const auto& [type, expected] : samplers) {
            ASSERT_EQ(device->GetSamplerState(sampler, type, &value), S_OK);
            EXPECT_EQ(value, expected) << "sampler " << sampler << " state " << type;
        }
}

TEST_F(state_mirror_test, every_get_answers_what_set_stored)
{
    DWORD value = 0;
    ASSERT_EQ(device->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_REVSUBTRACT), S_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_FOGSTART, bits(12.5f)), S_OK);
    ASSERT_EQ(device->SetSamplerState(3, D3DSAMP_MAXANISOTROPY, 8), S_OK);
    ASSERT_EQ(device->SetTextureStageState(2, D3DTSS_CONSTANT, 0xFF00FF00), S_OK);
    ASSERT_EQ(device->GetRenderState(D3DRS_BLENDOP, &value), S_OK);
    EXPECT_EQ(value, D3DBLENDOP_REVSUBTRACT);
    ASSERT_EQ(device->GetRenderState(D3DRS_FOGSTART, &value), S_OK);
    EXPECT_EQ(value, bits(12.5f));
    ASSERT_EQ(device->GetSamplerState(3, D3DSAMP_MAXANISOTROPY, &value), S_OK);
    EXPECT_EQ(value, 8u);
    ASSERT_EQ(device->GetTextureStageState(2, D3DTSS_CONSTANT, &value), S_OK);
    EXPECT_EQ(value, 0xFF00FF00u);

    D3DMATRIX world = platform::d3d9::identity_matrix(), got{};
    world._41 = 5.0f;
    ASSERT_EQ(device->SetTransform(D3DTS_WORLD, &world), S_OK);
    ASSERT_EQ(device->GetTransform(D3DTS_WORLD, &got), S_OK);
    EXPECT_EQ(got._41, 5.0f);
    ASSERT_EQ(device->GetTransform(D3DTS_TEXTURE1, &got), S_OK);
    const D3DMATRIX identity = platform::d3d9::identity_matrix();
    EXPECT_EQ(std::memcmp(&got, &identity, sizeof got), 0) << "untouched: identity";

    D3DMATERIAL9 material{}, got_material{};
    material.Diffuse = {0.5f, 0.25f, 1.0f, 1.0f};
    material.Power = 8.0f;
    ASSERT_EQ(device->SetMaterial(&material), S_OK);
    ASSERT_EQ(device->GetMaterial(&got_material), S_OK);
    EXPECT_EQ(std::memcmp(&material, &got_material, sizeof material), 0);

    const float plane[4] = {0.0f, 1.0f, 0.0f, -2.0f};
    float got_plane[4] = {};
    ASSERT_EQ(device->SetClipPlane(0, plane), S_OK);
    ASSERT_EQ(device->GetClipPlane(0, got_plane), S_OK);
    EXPECT_EQ(got_plane[3], -2.0f);
}

TEST_F(state_mirror_test, invalid_states_and_indices_are_refused)
{
    DWORD value = 0;
    EXPECT_EQ(device->GetRenderState(static_cast<D3DRENDERSTATETYPE>(1), &value), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->SetRenderState(static_cast<D3DRENDERSTATETYPE>(300), 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->GetRenderState(D3DRS_ZENABLE, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->GetSamplerState(16, D3DSAMP_MINFILTER, &value), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->GetSamplerState(0, static_cast<D3DSAMPLERSTATETYPE>(14), &value), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->GetTextureStageState(8, D3DTSS_COLOROP, &value), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->GetTextureStageState(0, static_cast<D3DTEXTURESTAGESTATETYPE>(12), &value),
              D3DERR_INVALIDCALL);
    D3DMATRIX m{};
    EXPECT_EQ(device->GetTransform(static_cast<D3DTRANSFORMSTATETYPE>(4), &m), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->SetClipPlane(6, &m._11), D3DERR_INVALIDCALL);
}

TEST_F(state_mirror_test, lights_answer_only_once_set_and_enable_makes_the_default_light)
{
    D3DLIGHT9 light{};
    BOOL enabled = 7;
    EXPECT_EQ(device->GetLight(0, &light), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->GetLightEnable(0, &enabled), D3DERR_INVALIDCALL);

    ASSERT_EQ(device->LightEnable(3, TRUE), S_OK);
    ASSERT_EQ(device->GetLight(3, &light), S_OK);
    EXPECT_EQ(light.Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_EQ(light.Diffuse.r, 1.0f);
    EXPECT_EQ(light.Direction.z, 1.0f);
    ASSERT_EQ(device->GetLightEnable(3, &enabled), S_OK);
    EXPECT_TRUE(enabled);

    D3DLIGHT9 point{};
    point.Type = D3DLIGHT_POINT;
    point.Range = 10.0f;
    point.Attenuation1 = 0.5f;
    ASSERT_EQ(device->SetLight(7, &point), S_OK);
    ASSERT_EQ(device->GetLight(7, &light), S_OK);
    EXPECT_EQ(light.Attenuation1, 0.5f);
    ASSERT_EQ(device->GetLightEnable(7, &enabled), S_OK);
    EXPECT_FALSE(enabled) << "setting a light does not enable it";

    point.Type = static_cast<D3DLIGHTTYPE>(9);
    EXPECT_EQ(device->SetLight(1, &point), D3DERR_INVALIDCALL);
}

TEST_F(state_mirror_test, viewport_follows_the_render_target_and_is_checked)
{
    D3DVIEWPORT9 viewport{};
    ASSERT_EQ(device->GetViewport(&viewport), S_OK);
    EXPECT_EQ(viewport.Width, 64u);
    EXPECT_EQ(viewport.Height, 32u);
    EXPECT_EQ(viewport.MaxZ, 1.0f);

    const D3DVIEWPORT9 too_wide{10, 0, 60, 32, 0.0f, 1.0f};
    EXPECT_EQ(device->SetViewport(&too_wide), D3DERR_INVALIDCALL);
    const D3DVIEWPORT9 part{8, 4, 16, 8, 0.25f, 0.75f};
    ASSERT_EQ(device->SetViewport(&part), S_OK);

    IDirect3DTexture9* target = nullptr;
    ASSERT_EQ(device->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target,
                                    nullptr),
              S_OK);
    IDirect3DSurface9* level = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &level), S_OK);
    ASSERT_EQ(device->SetRenderTarget(0, level), S_OK);
    ASSERT_EQ(device->GetViewport(&viewport), S_OK);
    EXPECT_EQ(viewport.X, 0u);
    EXPECT_EQ(viewport.Width, 16u);
    EXPECT_EQ(viewport.MinZ, 0.0f);
    EXPECT_EQ(device->SetRenderTarget(0, nullptr), D3DERR_INVALIDCALL);

    // Releasing a bound target unbinds it rather than leaving the device pointing at it.
    level->Release();
    target->Release();
    IDirect3DSurface9* current = reinterpret_cast<IDirect3DSurface9*>(1);
    EXPECT_EQ(device->GetRenderTarget(0, &current), D3DERR_NOTFOUND);
    EXPECT_EQ(current, nullptr);
}

TEST_F(state_mirror_test, reset_resizes_and_returns_every_state_to_its_default)
{
    ASSERT_EQ(device->SetRenderState(D3DRS_LIGHTING, 0), S_OK);
    ASSERT_EQ(device->LightEnable(0, TRUE), S_OK);
    D3DPRESENT_PARAMETERS params = device->present_parameters();
    params.BackBufferWidth = 100;
    params.BackBufferHeight = 50;
    params.EnableAutoDepthStencil = 0;
    ASSERT_EQ(device->Reset(&params), S_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), S_OK);

    DWORD value = 0;
    ASSERT_EQ(device->GetRenderState(D3DRS_LIGHTING, &value), S_OK);
    EXPECT_EQ(value, 1u);
    ASSERT_EQ(device->GetRenderState(D3DRS_ZENABLE, &value), S_OK);
    EXPECT_EQ(value, 0u) << "no depth buffer any more";
    BOOL enabled = 0;
    EXPECT_EQ(device->GetLightEnable(0, &enabled), D3DERR_INVALIDCALL);

    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back), S_OK);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(back->GetDesc(&desc), S_OK);
    EXPECT_EQ(desc.Width, 100u);
    EXPECT_EQ(desc.Height, 50u);
    back->Release();
    IDirect3DSurface9* depth = nullptr;
    EXPECT_EQ(device->GetDepthStencilSurface(&depth), D3DERR_NOTFOUND);
}

TEST_F(state_mirror_test, scenes_pair_up)
{
    EXPECT_EQ(device->EndScene(), D3DERR_INVALIDCALL);
    ASSERT_EQ(device->BeginScene(), S_OK);
    EXPECT_EQ(device->BeginScene(), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_INVALIDCALL);
    ASSERT_EQ(device->EndScene(), S_OK);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(recorder->presents, 1);
}

TEST_F(state_mirror_test, caps_are_a_fixed_set)
{
    D3DCAPS9 caps{};
    ASSERT_EQ(device->GetDeviceCaps(&caps), S_OK);
    EXPECT_EQ(caps.MaxActiveLights, 8u);
    EXPECT_EQ(caps.MaxTextureBlendStages, 3u);
    EXPECT_TRUE(caps.TextureCaps & D3DPTEXTURECAPS_MIPMAP);
    EXPECT_TRUE(caps.PrimitiveMiscCaps & D3DPMISCCAPS_PERSTAGECONSTANT);
    // Effects run their shaders, so the shader options are offered.
    EXPECT_EQ(caps.PixelShaderVersion & 0xFFFF, D3DPS_VERSION(2, 0) & 0xFFFF);
    EXPECT_EQ(caps.VertexShaderVersion & 0xFFFF, D3DVS_VERSION(2, 0) & 0xFFFF);
}

} // namespace
} // namespace orvane::test
