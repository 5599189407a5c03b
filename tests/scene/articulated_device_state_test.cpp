#include "articulated_fixture.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/articulated/device_state.h"

#include <algorithm>

namespace orvane::test {
namespace {

using ArticulatedDeviceState = articulated_test;

TEST_F(ArticulatedDeviceState, EveryCapturedStateIsPutBack)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    ASSERT_NE(device, nullptr);
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3D_CreateTexture(&texture, 8, 8, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
    device->SetTexture(0, texture->texture);
    device->SetFVF(0x144);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    device->SetRenderState(D3DRS_STENCILREF, 7);
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_MIRROR);
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    {
        articulated::detail::SDeviceState saved(device);
        const auto captured = [](const auto& values) { return std::ranges::count_if(values, [](auto v) { return v.has_value(); }); };
        EXPECT_EQ(captured(saved.render_states), 25);
        EXPECT_EQ(captured(saved.sampler_states), 5);
        EXPECT_EQ(captured(saved.stage_states), 10);
        device->SetTexture(0, nullptr);
        device->SetFVF(0x112);
        device->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
        saved.SetRenderState(D3DRS_STENCILREF, 1);
        DWORD value = 0;
        device->GetRenderState(D3DRS_STENCILREF, &value);
        EXPECT_EQ(value, 7u) << "a captured state is set to its captured value";
        device->SetRenderState(D3DRS_STENCILREF, 3);
        device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    }
    DWORD value = 0;
    device->GetRenderState(D3DRS_ZFUNC, &value);
    EXPECT_EQ(value, DWORD(D3DCMP_LESSEQUAL));
    device->GetRenderState(D3DRS_STENCILREF, &value);
    EXPECT_EQ(value, 7u);
    device->GetSamplerState(0, D3DSAMP_ADDRESSU, &value);
    EXPECT_EQ(value, DWORD(D3DTADDRESS_MIRROR));
    device->GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, DWORD(D3DTOP_MODULATE));
    device->GetFVF(&value);
    EXPECT_EQ(value, 0x144u);
    IDirect3DBaseTexture9* bound = nullptr;
    device->GetTexture(0, &bound);
    EXPECT_EQ(bound, texture->texture);
    if (bound)
        bound->Release();
    device->SetTexture(0, nullptr);
    texture->Release();
}

} // namespace
} // namespace orvane::test
