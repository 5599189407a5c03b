#include "data/saves/slot_thumbnail.h"
#include "data/save_fixture.h"
#include "platform/d3d9/null_device.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace orvane::data;

class SlotThumbnail : public orvane::test::null_device_test {
protected:
    void SetUp() override
    {
        null_device_test::SetUp();
        std::filesystem::remove_all(orvane::write_folder() / "save");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(orvane::write_folder() / "save");
        null_device_test::TearDown();
    }

    // A texture of one colour; its top-level surface is handed out with a reference.
    IDirect3DSurface9* solid_surface(UINT width, UINT height, D3DCOLOR colour)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
        for (UINT y = 0; y < height; ++y)
            for (UINT x = 0; x < width; ++x)
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &colour, 4);
        texture->UnlockRect(0);
        IDirect3DSurface9* surface = nullptr;
        EXPECT_EQ(texture->GetSurfaceLevel(0, &surface), S_OK);
        texture->Release();
        return surface;
    }
};

TEST_F(SlotThumbnail, PictureAndPageTextRoundTrip)
{
    IDirect3DSurface9* surface = solid_surface(32, 18, 0xFF336699);
    EXPECT_EQ(write_slot_thumbnail(surface, "ページの文", 12), 0);
    surface->Release();

    slot_thumbnail_t thumbnail;
    ASSERT_TRUE(read_slot_thumbnail(12, thumbnail));
    EXPECT_EQ(thumbnail.page_text, "ページの文");
    EXPECT_EQ(thumbnail.picture.width, 32u);
    EXPECT_EQ(thumbnail.picture.height, 18u);
    EXPECT_TRUE(thumbnail.point_filter);
    D3DCOLOR first = 0;
    std::memcpy(&first, thumbnail.picture.texels.data(), 4);
    EXPECT_EQ(first & 0xFFFFFF, 0x336699u);
}

TEST_F(SlotThumbnail, LargePicturesAreSmoothedAndNoPictureDeletesTheFile)
{
    IDirect3DSurface9* surface = solid_surface(256, 144, 0xFF000000);
    ASSERT_EQ(write_slot_thumbnail(surface, "", 3), 0);
    surface->Release();
    slot_thumbnail_t thumbnail;
    ASSERT_TRUE(read_slot_thumbnail(3, thumbnail));
    EXPECT_FALSE(thumbnail.point_filter);
    EXPECT_EQ(thumbnail.page_text, "");

    EXPECT_EQ(write_slot_thumbnail(nullptr, "ignored", 3), 0);
    EXPECT_FALSE(read_slot_thumbnail(3, thumbnail));
}

TEST_F(SlotThumbnail, DamagedThumbnailsAreRefused)
{
    IDirect3DSurface9* surface = solid_surface(8, 8, 0xFFFFFFFF);
    ASSERT_EQ(write_slot_thumbnail(surface, "text", 4), 0);
    surface->Release();
    const auto path = orvane::write_folder() / "save" / "save004.bmp";
    const std::string good = orvane::test::read_file_bytes(path);

    const std::string cut_text = good.substr(0, good.size() - 2);
    const std::string cut_picture = good.substr(0, 40);
    std::string wrong_magic_bytes = good;
    wrong_magic_bytes[0] = 'X';
    const std::string wrong_magic = wrong_magic_bytes;
    for (const std::string* damaged : {&cut_text, &cut_picture, &wrong_magic}) {
        orvane::test::write_file_bytes(path, *damaged);
        slot_thumbnail_t thumbnail;
        EXPECT_FALSE(read_slot_thumbnail(4, thumbnail));
    }
}

} // namespace
