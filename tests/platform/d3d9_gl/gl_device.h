#pragma once
// A GL-backend device drawing into a small back buffer, with read-back of its pixels.
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>
#include "platform/d3d9/test_present_parameters.h"

namespace orvane::test {

struct screen_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

struct textured_screen_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};

inline constexpr DWORD screen_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;
inline constexpr DWORD textured_screen_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// A copy of a render target's pixels as 0xAARRGGBB, row by row.
struct target_pixels {
    UINT width = 0;
    UINT height = 0;
    std::vector<D3DCOLOR> values;
    D3DCOLOR at(int x, int y) const { return values.at(static_cast<std::size_t>(y) * width + x); }
};

// Every pixel of the device's current render target 0.
inline target_pixels read_render_target(IDirect3DDevice9* device)
{
    IDirect3DSurface9* target = nullptr;
    EXPECT_EQ(device->GetRenderTarget(0, &target), S_OK);
    const D3DSURFACE_DESC desc = target->desc();
    IDirect3DSurface9* copy = nullptr;
    EXPECT_EQ(device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM, &copy,
                                                  nullptr),
              S_OK);
    EXPECT_EQ(device->GetRenderTargetData(target, copy), S_OK);
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    target_pixels result{desc.Width, desc.Height, std::vector<D3DCOLOR>(std::size_t{desc.Width} * desc.Height)};
    for (UINT y = 0; y < desc.Height; ++y)
        std::memcpy(&result.values[std::size_t{y} * desc.Width],
                    static_cast<std::byte*>(locked.pBits) + y * locked.Pitch, 4 * desc.Width);
    copy->UnlockRect();
    copy->Release();
    target->Release();
    return result;
}

template <UINT Width, UINT Height>
class sized_gl_device_test : public testing::Test {
protected:
    static constexpr UINT width = Width;
    static constexpr UINT height = Height;

    void SetUp() override
    {
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
        direct3d = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS params = test_present_parameters(width, height);
        ASSERT_EQ(direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device), S_OK)
            << "no GL 3.3 context";
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0, 1.0f, 0), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
    }

    void TearDown() override
    {
        if (device) {
            device->EndScene();
            EXPECT_EQ(device->Release(), 0u);
        }
        if (direct3d)
            direct3d->Release();
    }

    // The pixel of the current render target 0 as 0xAARRGGBB.
    D3DCOLOR pixel(int x, int y) { return pixels().at(x, y); }

    // Every pixel of the current render target 0.
    target_pixels pixels() { return read_render_target(device); }

    void fill_quad(float left, float top, float right, float bottom, D3DCOLOR colour, float z = 0.0f)
    {
        const screen_vertex quad[4] = {{left, top, z, 1, colour},
                                       {right, top, z, 1, colour},
                                       {left, bottom, z, 1, colour},
                                       {right, bottom, z, 1, colour}};
        ASSERT_EQ(device->SetFVF(screen_fvf), S_OK);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(screen_vertex)), S_OK);
    }

    // A quad over the whole target mapping texels one to one (the half-pixel shift of 2D drawing).
    void texture_quad(IDirect3DBaseTexture9* texture, D3DCOLOR colour = 0xFFFFFFFF)
    {
        const float r = static_cast<float>(width) - 0.5f, b = static_cast<float>(height) - 0.5f;
        const textured_screen_vertex quad[4] = {{-0.5f, -0.5f, 0, 1, colour, 0, 0},
                                                {r, -0.5f, 0, 1, colour, 1, 0},
                                                {-0.5f, b, 0, 1, colour, 0, 1},
                                                {r, b, 0, 1, colour, 1, 1}};
        ASSERT_EQ(device->SetTexture(0, texture), S_OK);
        ASSERT_EQ(device->SetFVF(textured_screen_fvf), S_OK);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(textured_screen_vertex)), S_OK);
    }

    // A texture of one texel colour everywhere, written through LockRect in its own format.
    IDirect3DTexture9* solid_texture(D3DFORMAT format, const void* texel, UINT texel_bytes, UINT size = 4)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(device->CreateTexture(size, size, 1, 0, format, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
        for (UINT y = 0; y < size; ++y)
            for (UINT x = 0; x < size; ++x)
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * texel_bytes, texel,
                            texel_bytes);
        texture->UnlockRect(0);
        return texture;
    }

    IDirect3D9* direct3d = nullptr;
    IDirect3DDevice9* device = nullptr;
};

using gl_device_test = sized_gl_device_test<32, 32>;

// Channels of two colours within `tolerance` units of each other.
inline testing::AssertionResult near_colour(D3DCOLOR actual, D3DCOLOR expected, int tolerance = 1)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
    }
    return testing::AssertionSuccess();
}

} // namespace orvane::test
