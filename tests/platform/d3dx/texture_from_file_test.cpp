#include "platform/d3dx/texture_from_file.h"

#include "platform/d3d9/formats.h"

#include "../d3d9/null_device.h"
#include "image_files.h"

#include <cstring>

using orvane::test::dds_spec_t;
using orvane::test::make_dds;
using orvane::test::written;

namespace {

using bytes_t = std::vector<std::uint8_t>;

class TextureFromFile : public orvane::test::null_device_test {
protected:
    // The texels of one level, row after row without padding.
    bytes_t level_bytes(IDirect3DBaseTexture9* texture, UINT face, UINT level)
    {
        IDirect3DSurface9* surface = texture->surface(face, level);
        D3DSURFACE_DESC desc{};
        surface->GetDesc(&desc);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
        const std::size_t row = orvane::platform::d3d9::row_pitch(desc.Format, desc.Width);
        const std::size_t rows = orvane::platform::d3d9::level_bytes(desc.Format, desc.Width, desc.Height) / row;
        bytes_t out(row * rows);
        for (std::size_t y = 0; y < rows; ++y)
            std::memcpy(out.data() + y * row, static_cast<const std::uint8_t*>(locked.pBits) + y * locked.Pitch, row);
        surface->UnlockRect();
        return out;
    }

    HRESULT load(const bytes_t& file, UINT width, UINT height, UINT levels, D3DFORMAT format,
                 IDirect3DTexture9** texture, D3DXIMAGE_INFO* info = nullptr)
    {
        return D3DXCreateTextureFromFileInMemoryEx(device, file.data(), UINT(file.size()), width, height, levels, 0,
                                                   format, D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_DEFAULT, 0, info,
                                                   nullptr, texture);
    }
};

// 4x2 RGBA: the left half white opaque, the right half black clear.
const std::uint8_t halves[] = {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0,
                               255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0};

bytes_t halves_png()
{
    return written([](stbi_write_func* f, void* c) { return stbi_write_png_to_func(f, c, 4, 2, 4, halves, 16); });
}

} // namespace

TEST_F(TextureFromFile, PngMakesAFullChainInItsOwnFormat)
{
    IDirect3DTexture9* texture = nullptr;
    D3DXIMAGE_INFO info{};
    ASSERT_EQ(load(halves_png(), D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, D3DFMT_UNKNOWN, &texture, &info), S_OK);
    EXPECT_EQ(info.Width, 4u);
    EXPECT_EQ(info.Height, 2u);
    EXPECT_EQ(info.Format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_PNG);
    EXPECT_EQ(texture->GetLevelCount(), 3u); // 4x2, 2x1, 1x1
    EXPECT_EQ(texture->format(), D3DFMT_A8R8G8B8);
    const bytes_t top = level_bytes(texture, 0, 0);
    EXPECT_EQ(std::memcmp(top.data(), halves, 8), 0); // white opaque reads the same either byte order
    const bytes_t smallest = level_bytes(texture, 0, 2);
    ASSERT_EQ(smallest.size(), 4u);
    for (std::uint8_t channel : smallest)
        EXPECT_NEAR(channel, 128, 1); // the mean of white and clear black
    texture->Release();
}

TEST_F(TextureFromFile, ReducedSizeAveragesAndConvertsFormat)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(load(halves_png(), 2, 1, 1, D3DFMT_A4R4G4B4, &texture), S_OK);
    EXPECT_EQ(texture->format(), D3DFMT_A4R4G4B4);
    const bytes_t texels = level_bytes(texture, 0, 0);
    ASSERT_EQ(texels.size(), 4u);
    EXPECT_EQ(texels[0] | texels[1] << 8, 0xFFFF);
    EXPECT_EQ(texels[2] | texels[3] << 8, 0x0000);
    texture->Release();
}

TEST_F(TextureFromFile, DxtDataIsTakenAsItIsWithTheLevelsTheFileHolds)
{
    dds_spec_t spec;
    spec.width = spec.height = 8;
    spec.pixel_flags = 0x4;
    spec.four_cc = D3DFMT_DXT5;
    spec.texel_bytes = 64;
    const bytes_t file = make_dds(spec);
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(load(file, 0, 0, 3, D3DFMT_UNKNOWN, &texture), S_OK);
    EXPECT_EQ(texture->GetLevelCount(), 1u);
    EXPECT_EQ(level_bytes(texture, 0, 0), bytes_t(file.begin() + 128, file.end()));
    texture->Release();
}

TEST_F(TextureFromFile, CubeMapFacesLandInOrder)
{
    dds_spec_t spec;
    spec.width = spec.height = 2;
    spec.caps2 = 0x200 | 0xFC00;
    spec.texel_bytes = 6 * 16;
    const bytes_t file = make_dds(spec);
    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(D3DXCreateCubeTextureFromFileInMemoryEx(device, file.data(), UINT(file.size()), D3DX_DEFAULT, 1, 0,
                                                      D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_NONE,
                                                      D3DX_DEFAULT, 0, nullptr, nullptr, &cube),
              S_OK);
    EXPECT_EQ(level_bytes(cube, 4, 0)[0], 4 * 16);
    cube->Release();

    IDirect3DCubeTexture9* not_cube = nullptr;
    const bytes_t png = halves_png();
    EXPECT_EQ(D3DXCreateCubeTextureFromFileInMemoryEx(device, png.data(), UINT(png.size()), D3DX_DEFAULT, 1, 0,
                                                      D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_NONE,
                                                      D3DX_DEFAULT, 0, nullptr, nullptr, &not_cube),
              D3DXERR_INVALIDDATA);
    EXPECT_EQ(not_cube, nullptr);
}

TEST_F(TextureFromFile, DamagedFileMakesNoTexture)
{
    bytes_t png = halves_png();
    png.resize(png.size() / 2);
    IDirect3DTexture9* texture = reinterpret_cast<IDirect3DTexture9*>(0x1);
    EXPECT_EQ(load(png, 0, 0, 1, D3DFMT_UNKNOWN, &texture), D3DXERR_INVALIDDATA);
    EXPECT_EQ(texture, nullptr);
    D3DXIMAGE_INFO info{};
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(png.data(), UINT(png.size()), &info), D3DXERR_INVALIDDATA);
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(nullptr, 0, &info), D3DERR_INVALIDCALL);
}
