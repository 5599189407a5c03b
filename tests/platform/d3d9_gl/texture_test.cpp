// Lockable formats, render targets and cube faces, read back through the device.
#include "gl_device.h"

#include <vector>

namespace orvane::test {
namespace {

struct format_case {
    const char* name;
    D3DFORMAT format;
    std::vector<std::uint8_t> texel; // one texel (one 4x4 block for DXT), as LockRect sees it
    D3DCOLOR expected;
};

class format_test : public gl_device_test, public testing::WithParamInterface<format_case> {};

TEST_P(format_test, a_locked_texel_is_sampled_as_direct3d_converts_it)
{
    const format_case& c = GetParam();
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, c.format, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
    const bool block = c.texel.size() >= 8 && c.format >= D3DFMT_DXT1;
    for (UINT y = 0; y < (block ? 1u : 4u); ++y)
        for (UINT x = 0; x < (block ? 1u : 4u); ++x)
            std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * c.texel.size(), c.texel.data(),
                        c.texel.size());
    ASSERT_EQ(texture->UnlockRect(0), S_OK);
    texture_quad(texture);
    EXPECT_TRUE(near_colour(pixel(8, 8), c.expected));
    texture->Release();
}

INSTANTIATE_TEST_SUITE_P(
    lockable, format_test,
    testing::Values(
        format_case{"A8R8G8B8", D3DFMT_A8R8G8B8, {0x10, 0x20, 0x40, 0x80}, 0x80402010},
        format_case{"X8R8G8B8", D3DFMT_X8R8G8B8, {0x10, 0x20, 0x40, 0x00}, 0xFF402010},
        // R 1023, G 512, B 0, A 1 of 3
        format_case{"A2B10G10R10", D3DFMT_A2B10G10R10, {0xFF, 0x03, 0x08, 0x40}, D3DCOLOR_ARGB(85, 255, 128, 0)},
        format_case{"A1R5G5B5", D3DFMT_A1R5G5B5, {0x1F, 0x80}, 0xFF0000FF},
        format_case{"R5G6B5", D3DFMT_R5G6B5, {0x00, 0xF8}, 0xFFFF0000},
        format_case{"A4R4G4B4", D3DFMT_A4R4G4B4, {0x40, 0x8F}, D3DCOLOR_ARGB(136, 255, 68, 0)},
        format_case{"A8", D3DFMT_A8, {0x80}, D3DCOLOR_ARGB(128, 0, 0, 0)},
        format_case{"L8", D3DFMT_L8, {0x40}, D3DCOLOR_ARGB(255, 64, 64, 64)},
        format_case{"A8L8", D3DFMT_A8L8, {0x40, 0x80}, D3DCOLOR_ARGB(128, 64, 64, 64)},
        format_case{"A4L4", D3DFMT_A4L4, {0x84}, D3DCOLOR_ARGB(136, 68, 68, 68)},
        format_case{"R16F", D3DFMT_R16F, {0x00, 0x38}, D3DCOLOR_ARGB(255, 128, 255, 255)},
        format_case{"R32F", D3DFMT_R32F, {0x00, 0x00, 0x80, 0x3E}, D3DCOLOR_ARGB(255, 64, 255, 255)},
        format_case{"DXT1", D3DFMT_DXT1, {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0}, 0xFFFF0000},
        format_case{"DXT3",
                    D3DFMT_DXT3,
                    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0xE0, 0x07, 0x00, 0x00, 0, 0, 0, 0},
                    D3DCOLOR_ARGB(136, 0, 255, 0)},
        format_case{"DXT5",
                    D3DFMT_DXT5,
                    {0x80, 0x00, 0, 0, 0, 0, 0, 0, 0x1F, 0x00, 0x00, 0x00, 0, 0, 0, 0},
                    D3DCOLOR_ARGB(128, 0, 0, 255)}),
    [](const testing::TestParamInfo<format_case>& info) { return std::string(info.param.name); });

using target_test = gl_device_test;

TEST_F(target_test, a_texture_drawn_into_is_then_drawn_with)
{
    IDirect3DTexture9* target = nullptr;
    ASSERT_EQ(device->CreateTexture(width, height, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target,
                                    nullptr),
              S_OK);
    IDirect3DSurface9* level = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &level), S_OK);
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device->GetRenderTarget(0, &back), S_OK);

    ASSERT_EQ(device->SetRenderTarget(0, level), S_OK);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), S_OK);
    fill_quad(0, 0, 16, 16, 0xFFFFFF00);
    EXPECT_EQ(pixel(20, 20), 0xFF0000FFu) << "read back from the texture's level";
    EXPECT_EQ(pixel(3, 3), 0xFFFFFF00u);

    ASSERT_EQ(device->SetRenderTarget(0, back), S_OK);
    texture_quad(target);
    EXPECT_EQ(pixel(3, 3), 0xFFFFFF00u);
    EXPECT_EQ(pixel(20, 3), 0xFF0000FFu);
    back->Release();
    level->Release();
    target->Release();
}

TEST_F(target_test, stretch_rect_and_color_fill_reach_render_targets)
{
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device->GetRenderTarget(0, &back), S_OK);
    fill_quad(0, 0, 2, 2, 0xFFFF0000);
    IDirect3DSurface9* copy = nullptr;
    ASSERT_EQ(device->CreateRenderTarget(8, 8, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, TRUE, &copy, nullptr), S_OK);
    const RECT corner{0, 0, 2, 2};
    ASSERT_EQ(device->StretchRect(back, &corner, copy, nullptr, D3DTEXF_POINT), S_OK);
    const RECT fill{6, 6, 8, 8};
    ASSERT_EQ(device->ColorFill(copy, &fill, 0xFF00FF00), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    auto at = [&](int x, int y) {
        D3DCOLOR c;
        std::memcpy(&c, static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, 4);
        return c;
    };
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(5, 5), 0xFFFF0000u) << "2x2 stretched to 8x8";
    EXPECT_EQ(at(7, 7), 0xFF00FF00u);
    copy->UnlockRect();
    copy->Release();
    back->Release();
}

// Texels written into a lockable render target reach its GL storage as they were stored; the
// unused byte of X8R8G8B8 reads as opaque whatever it holds.
TEST_F(target_test, locked_render_target_texels_are_copied_as_stored)
{
    struct case_t {
        D3DFORMAT format;
        D3DCOLOR stored[3];
        D3DCOLOR expected[3];
    };
    const case_t cases[] = {
        {D3DFMT_A8R8G8B8, {0x80402010, 0x00FFFFFF, 0xFF000001}, {0x80402010, 0x00FFFFFF, 0xFF000001}},
        {D3DFMT_X8R8G8B8, {0x00402010, 0x7F0180FE, 0xFFFFFFFF}, {0xFF402010, 0xFF0180FE, 0xFFFFFFFF}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.format);
        IDirect3DSurface9* target = nullptr;
        ASSERT_EQ(device->CreateRenderTarget(5, 2, c.format, D3DMULTISAMPLE_NONE, 0, TRUE, &target, nullptr), S_OK);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(target->LockRect(&locked, nullptr, 0), S_OK);
        for (UINT y = 0; y < 2; ++y)
            for (UINT x = 0; x < 5; ++x)
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &c.stored[(x + y) % 3], 4);
        ASSERT_EQ(target->UnlockRect(), S_OK);
        IDirect3DSurface9* copy = nullptr;
        ASSERT_EQ(device->CreateRenderTarget(5, 2, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, TRUE, &copy, nullptr), S_OK);
        ASSERT_EQ(device->StretchRect(target, nullptr, copy, nullptr, D3DTEXF_POINT), S_OK);
        ASSERT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
        for (UINT y = 0; y < 2; ++y)
            for (UINT x = 0; x < 5; ++x) {
                D3DCOLOR read = 0;
                std::memcpy(&read, static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, 4);
                EXPECT_EQ(read, c.expected[(x + y) % 3]) << x << ", " << y;
            }
        copy->UnlockRect();
        copy->Release();
        target->Release();
    }
}

// A clear over a render target whose texels were written through LockRect: what the clear
// leaves out still shows the written texels, what it covers the clear colour.
TEST_F(target_test, a_clear_keeps_the_written_texels_it_does_not_cover)
{
    constexpr D3DCOLOR written = 0xFF102030, cleared = 0xFF00FF00;
    struct case_t {
        const char* name;
        D3DVIEWPORT9 viewport;
        std::vector<D3DRECT> rects;
        RECT covered;
    };
    const case_t cases[] = {
        {"whole target", {0, 0, 8, 4, 0, 1}, {}, {0, 0, 8, 4}},
        {"viewport of the left half", {0, 0, 4, 4, 0, 1}, {}, {0, 0, 4, 4}},
        {"rectangle of the bottom row", {0, 0, 8, 4, 0, 1}, {{0, 3, 8, 4}}, {0, 3, 8, 4}},
        {"rectangles that together cover it", {0, 0, 8, 4, 0, 1}, {{0, 0, 8, 2}, {0, 2, 8, 4}}, {0, 0, 8, 4}},
    };
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device->GetRenderTarget(0, &back), S_OK);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        IDirect3DSurface9* target = nullptr;
        ASSERT_EQ(device->CreateRenderTarget(8, 4, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, TRUE, &target, nullptr),
                  S_OK);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(target->LockRect(&locked, nullptr, 0), S_OK);
        for (UINT y = 0; y < 4; ++y)
            for (UINT x = 0; x < 8; ++x)
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &written, 4);
        ASSERT_EQ(target->UnlockRect(), S_OK);
        ASSERT_EQ(device->SetRenderTarget(0, target), S_OK);
        ASSERT_EQ(device->SetViewport(&c.viewport), S_OK);
        ASSERT_EQ(device->Clear(static_cast<DWORD>(c.rects.size()),
                                c.rects.empty() ? nullptr : c.rects.data(),
                                D3DCLEAR_TARGET, cleared, 1.0f, 0),
                  S_OK);
        const target_pixels shown = pixels();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool covered = x >= c.covered.left && x < c.covered.right && y >= c.covered.top &&
                                     y < c.covered.bottom;
                EXPECT_EQ(shown.at(x, y), covered ? cleared : written) << x << ", " << y;
            }
        ASSERT_EQ(device->SetRenderTarget(0, back), S_OK);
        target->Release();
    }
    back->Release();
}

TEST_F(target_test, cube_faces_answer_their_directions)
{
    const D3DCOLOR faces[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(device->CreateCubeTexture(4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube, nullptr), S_OK);
    for (int face = 0; face < 6; ++face) {
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(cube->LockRect(static_cast<D3DCUBEMAP_FACES>(face), 0, &locked, nullptr, 0), S_OK);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &faces[face], 4);
        cube->UnlockRect(static_cast<D3DCUBEMAP_FACES>(face), 0);
    }
    struct cube_vertex {
        float x, y, z, rhw;
        D3DCOLOR colour;
        float u, v, w;
    };
    const float directions[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    ASSERT_EQ(device->SetTexture(0, cube), S_OK);
    ASSERT_EQ(device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE3(0)), S_OK);
    for (int face = 0; face < 6; ++face) {
        const float l = static_cast<float>(face * 4), r = l + 4;
        const float* d = directions[face];
        const cube_vertex quad[4] = {{l, 0, 0, 1, 0xFFFFFFFF, d[0], d[1], d[2]},
                                     {r, 0, 0, 1, 0xFFFFFFFF, d[0], d[1], d[2]},
                                     {l, 4, 0, 1, 0xFFFFFFFF, d[0], d[1], d[2]},
                                     {r, 4, 0, 1, 0xFFFFFFFF, d[0], d[1], d[2]}};
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(cube_vertex)), S_OK);
    }
    for (int face = 0; face < 6; ++face)
        EXPECT_EQ(pixel(face * 4 + 2, 2), faces[face]) << "face " << face;
    cube->Release();
}

TEST_F(target_test, reset_resizes_the_back_buffer_and_drawing_goes_on)
{
    D3DPRESENT_PARAMETERS params = device->present_parameters();
    params.BackBufferWidth = 48;
    params.BackBufferHeight = 16;
    ASSERT_EQ(device->EndScene(), S_OK);
    ASSERT_EQ(device->Reset(&params), S_OK);
    ASSERT_EQ(device->BeginScene(), S_OK);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF808080, 1.0f, 0), S_OK);
    fill_quad(40, 8, 48, 16, 0xFFFF0000);
    EXPECT_EQ(pixel(47, 15), 0xFFFF0000u);
    EXPECT_EQ(pixel(39, 15), 0xFF808080u);
    ASSERT_EQ(device->EndScene(), S_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), S_OK);
    ASSERT_EQ(device->BeginScene(), S_OK);
}

} // namespace
} // namespace orvane::test
