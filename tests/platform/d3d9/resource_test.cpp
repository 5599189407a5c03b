#include "null_device.h"

#include "platform/d3d9/formats.h"

#include <cstring>

namespace orvane::test {
namespace {

using resource_test = null_device_test;

std::uint32_t read32(const D3DLOCKED_RECT& locked, int x, int y)
{
    std::uint32_t value;
    std::memcpy(&value, static_cast<const std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, 4);
    return value;
}

TEST_F(resource_test, textures_get_the_levels_asked_for_or_the_whole_chain)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 16, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    EXPECT_EQ(texture->GetLevelCount(), 7u);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(texture->GetLevelDesc(6, &desc), S_OK);
    EXPECT_EQ(desc.Width, 1u);
    EXPECT_EQ(desc.Height, 1u);
    ASSERT_EQ(texture->GetLevelDesc(2, &desc), S_OK);
    EXPECT_EQ(desc.Width, 16u);
    EXPECT_EQ(desc.Height, 4u);
    EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(texture->GetLevelDesc(7, &desc), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture->Release(), 0u);

    IDirect3DTexture9* bad = nullptr;
    EXPECT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_D24S8, D3DPOOL_MANAGED, &bad, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->CreateTexture(4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &bad, nullptr),
              D3DERR_INVALIDCALL);
}

TEST_F(resource_test, lock_rect_hands_out_the_texel_at_the_rectangle_and_checks_it)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    D3DLOCKED_RECT whole{}, part{};
    ASSERT_EQ(texture->LockRect(0, &whole, nullptr, 0), S_OK);
    EXPECT_EQ(whole.Pitch, 32);
    EXPECT_EQ(texture->LockRect(0, &part, nullptr, 0), D3DERR_INVALIDCALL) << "already locked";
    ASSERT_EQ(texture->UnlockRect(0), S_OK);
    EXPECT_EQ(texture->UnlockRect(0), D3DERR_INVALIDCALL);

    const RECT rect{2, 3, 4, 4};
    ASSERT_EQ(texture->LockRect(0, &part, &rect, 0), S_OK);
    EXPECT_EQ(static_cast<std::byte*>(part.pBits) - static_cast<std::byte*>(whole.pBits), 3 * 32 + 2 * 4);
    ASSERT_EQ(texture->UnlockRect(0), S_OK);

    const RECT outside{6, 6, 9, 8};
    EXPECT_EQ(texture->LockRect(0, &part, &outside, 0), D3DERR_INVALIDCALL);
    texture->Release();

    IDirect3DTexture9* dxt = nullptr;
    ASSERT_EQ(device->CreateTexture(16, 16, 1, 0, D3DFMT_DXT5, D3DPOOL_MANAGED, &dxt, nullptr), S_OK);
    ASSERT_EQ(dxt->LockRect(0, &whole, nullptr, 0), S_OK);
    EXPECT_EQ(whole.Pitch, 64) << "a row of 4x4 blocks";
    dxt->UnlockRect(0);
    const RECT unaligned{2, 0, 4, 4};
    EXPECT_EQ(dxt->LockRect(0, &part, &unaligned, 0), D3DERR_INVALIDCALL);
    dxt->Release();
}

TEST_F(resource_test, render_targets_lock_only_when_made_lockable)
{
    IDirect3DSurface9* locked_target = nullptr;
    IDirect3DSurface9* plain_target = nullptr;
    ASSERT_EQ(device->CreateRenderTarget(4, 4, D3DFMT_X8R8G8B8, D3DMULTISAMPLE_NONE, 0, TRUE, &locked_target, nullptr),
              S_OK);
    ASSERT_EQ(device->CreateRenderTarget(4, 4, D3DFMT_X8R8G8B8, D3DMULTISAMPLE_NONE, 0, FALSE, &plain_target, nullptr),
              S_OK);
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(locked_target->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    EXPECT_EQ(locked_target->UnlockRect(), S_OK);
    EXPECT_EQ(plain_target->LockRect(&locked, nullptr, 0), D3DERR_INVALIDCALL);
    locked_target->Release();
    plain_target->Release();
}

TEST_F(resource_test, cube_faces_are_separate_surfaces_sharing_the_texture_count)
{
    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(device->CreateCubeTexture(8, 2, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube, nullptr), S_OK);
    IDirect3DSurface9* face0 = nullptr;
    IDirect3DSurface9* face5 = nullptr;
    ASSERT_EQ(cube->GetCubeMapSurface(D3DCUBEMAP_FACE_POSITIVE_X, 0, &face0), S_OK);
    ASSERT_EQ(cube->GetCubeMapSurface(D3DCUBEMAP_FACE_NEGATIVE_Z, 1, &face5), S_OK);
    EXPECT_NE(face0, face5);
    D3DSURFACE_DESC desc{};
    face5->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 4u);
    EXPECT_EQ(cube->GetCubeMapSurface(static_cast<D3DCUBEMAP_FACES>(6), 0, &face0), D3DERR_INVALIDCALL);
    face5->Release();
    face0->Release();
    EXPECT_EQ(cube->Release(), 0u) << "the faces' references were the texture's";
}

// A fill writes the colour's texel, as the format encodes it, into every texel of the rectangle
// and nothing else, for texels of every size, colours whose bytes differ or are all alike, and
// rectangles that cover whole rows or parts of them.
TEST_F(resource_test, color_fill_writes_exactly_the_rectangle_in_every_texel_size)
{
    constexpr UINT width = 300, height = 9;
    const RECT whole{0, 0, width, height}, inner{3, 2, 290, 7}, column{299, 0, 300, 9}, band{0, 4, 300, 6};
    for (D3DFORMAT format : {D3DFMT_A8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8, D3DFMT_A8L8, D3DFMT_R32F}) {
        const UINT bytes = platform::d3d9::format_info(format).bytes;
        for (D3DCOLOR colour : {0xFF336699u, 0x00000000u, 0xFFFFFFFFu, 0x80FF0000u}) {
            for (const RECT& rect : {whole, inner, column, band}) {
                SCOPED_TRACE(testing::Message() << "format " << format << ", colour " << std::hex << colour << std::dec
                                                << ", rect " << rect.left << "," << rect.top << "-" << rect.right
                                                << "," << rect.bottom);
                IDirect3DSurface9* surface = nullptr;
                ASSERT_EQ(device->CreateOffscreenPlainSurface(width, height, format, D3DPOOL_DEFAULT, &surface, nullptr),
                          S_OK);
                D3DLOCKED_RECT locked{};
                ASSERT_EQ(surface->LockRect(&locked, nullptr, 0), S_OK);
                auto* texels = static_cast<std::byte*>(locked.pBits);
                for (UINT y = 0; y < height; ++y)
                    std::memset(texels + y * locked.Pitch, 0x5A, width * bytes);
                surface->UnlockRect();

                ASSERT_EQ(device->ColorFill(surface, &rect, colour), S_OK);
                std::byte expected[4];
                platform::d3d9::write_texel(format, platform::d3d9::colour_to_rgba(colour), expected);
                ASSERT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
                int wrong = 0;
                for (LONG y = 0; y < static_cast<LONG>(height); ++y)
                    for (LONG x = 0; x < static_cast<LONG>(width); ++x) {
                        const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
                        const std::byte* texel = static_cast<const std::byte*>(locked.pBits) + y * locked.Pitch + x * bytes;
                        for (UINT b = 0; b < bytes; ++b)
                            wrong += texel[b] != (inside ? expected[b] : std::byte{0x5A});
                    }
                EXPECT_EQ(wrong, 0);
                surface->UnlockRect();
                surface->Release();
            }
        }
    }
}

TEST_F(resource_test, color_fill_update_surface_and_stretch_rect_move_texels)
{
    IDirect3DSurface9* target = nullptr;
    ASSERT_EQ(device->CreateRenderTarget(8, 8, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, TRUE, &target, nullptr), S_OK);
    ASSERT_EQ(device->ColorFill(target, nullptr, 0xFF0000FF), S_OK);
    const RECT corner{0, 0, 2, 2};
    ASSERT_EQ(device->ColorFill(target, &corner, 0x80FF0000), S_OK);
    const RECT outside{0, 0, 9, 2};
    EXPECT_EQ(device->ColorFill(target, &outside, 0), D3DERR_INVALIDCALL);

    IDirect3DSurface9* copy = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(8, 8, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr), S_OK);
    ASSERT_EQ(device->GetRenderTargetData(target, copy), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    EXPECT_EQ(read32(locked, 1, 1), 0x80FF0000u);
    EXPECT_EQ(read32(locked, 2, 2), 0xFF0000FFu);
    copy->UnlockRect();

    // Upload a 2x2 pattern into a texture level, then stretch the level into the target.
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(2, 2, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &texture, nullptr), S_OK);
    IDirect3DSurface9* staging = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(2, 2, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &staging, nullptr), S_OK);
    ASSERT_EQ(staging->LockRect(&locked, nullptr, 0), S_OK);
    const std::uint32_t pattern[2][2] = {{0x00112233, 0x00445566}, {0x00778899, 0x00AABBCC}};
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch, pattern[y], 8);
    staging->UnlockRect();
    IDirect3DSurface9* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), S_OK);
    ASSERT_EQ(device->UpdateSurface(staging, nullptr, level, nullptr), S_OK);
    EXPECT_EQ(device->UpdateSurface(level, nullptr, staging, nullptr), D3DERR_INVALIDCALL) << "wrong direction";
    ASSERT_EQ(device->StretchRect(level, nullptr, target, nullptr, D3DTEXF_POINT), S_OK);
    ASSERT_EQ(device->GetRenderTargetData(target, copy), S_OK);
    ASSERT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    EXPECT_EQ(read32(locked, 0, 0), 0xFF112233u) << "X8 reads as opaque in an A8 target";
    EXPECT_EQ(read32(locked, 7, 0), 0xFF445566u);
    EXPECT_EQ(read32(locked, 4, 7), 0xFFAABBCCu);
    copy->UnlockRect();

    level->Release();
    texture->Release();
    staging->Release();
    copy->Release();
    target->Release();
}

TEST_F(resource_test, buffers_lock_within_their_size)
{
    IDirect3DVertexBuffer9* vertices = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(64, D3DUSAGE_WRITEONLY, D3DFVF_XYZ, D3DPOOL_MANAGED, &vertices, nullptr), S_OK);
    void* data = nullptr;
    EXPECT_EQ(vertices->Lock(60, 8, &data, 0), D3DERR_INVALIDCALL);
    ASSERT_EQ(vertices->Lock(0, 0, &data, D3DLOCK_DISCARD), S_OK);
    ASSERT_EQ(vertices->Unlock(), S_OK);
    D3DVERTEXBUFFER_DESC desc{};
    ASSERT_EQ(vertices->GetDesc(&desc), S_OK);
    EXPECT_EQ(desc.Size, 64u);
    EXPECT_EQ(desc.FVF, D3DFVF_XYZ);
    vertices->Release();

    IDirect3DIndexBuffer9* indices = nullptr;
    EXPECT_EQ(device->CreateIndexBuffer(12, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &indices, nullptr),
              D3DERR_INVALIDCALL);
}

TEST_F(resource_test, a_device_outlives_the_resources_made_from_it)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    ASSERT_EQ(device->SetTexture(0, texture), S_OK);
    EXPECT_EQ(device->Release(), 1u) << "the texture still holds the device";
    device = nullptr;
    EXPECT_EQ(texture->Release(), 0u);
}

} // namespace
} // namespace orvane::test
