#include "device/d3d/d3d_app_fixture.h"

#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/settings/settings.h"

#include <filesystem>

namespace orvane::test {
namespace {

class image_cache_test : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        D3D_ClearImageCache();
        settings.enable_image_cache = 1;
    }

    HRESULT load(const std::string& path)
    {
        D3DTexture* texture = nullptr;
        const HRESULT result = D3D_LoadTexture(path.c_str(), &texture, D3D_LOAD_NEW_TEXTURE, D3DFMT_UNKNOWN,
                                               D3DPOOL_MANAGED);
        if (texture)
            texture->Release();
        return result;
    }
};

TEST_F(image_cache_test, a_second_load_is_a_hit_that_does_not_read_the_file)
{
    write("face.png", solid_png(8, 8, 0xFF336699));
    ASSERT_EQ(load(file("face.png")), S_OK);
    std::filesystem::remove(folder / "face.png");
    ASSERT_EQ(load(file("FACE.png")), S_OK) << "paths differing in letter case share one entry";
    const D3DImageCacheStats stats = D3D_GetImageCacheStats();
    EXPECT_EQ(stats.lookups, 2u);
    EXPECT_EQ(stats.hits, 1u);
    EXPECT_EQ(stats.entries, 1u);
    EXPECT_EQ(stats.total_bytes, 128u + 8 * 8 * 4);
}

TEST_F(image_cache_test, the_cached_image_keeps_its_colours_and_alpha)
{
    write("half.png", solid_png(4, 4, 0x80FF0000));
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("half.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    EXPECT_EQ(texture->format, D3DFMT_A8R8G8B8);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->plain_texture()->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), S_OK);
    EXPECT_EQ(*static_cast<const std::uint32_t*>(locked.pBits), 0x80FF0000u);
    texture->plain_texture()->UnlockRect(0);
    texture->Release();
}

TEST_F(image_cache_test, the_least_recently_used_image_goes_first_and_an_oversized_one_still_enters)
{
    const std::uint64_t each = 128 + 16 * 16 * 4;
    D3D_SetImageCacheBudget(2 * each);
    for (const char* name : {"a.png", "b.png", "c.png"})
        write(name, solid_png(16, 16, 0xFFFFFFFF));
    ASSERT_EQ(load(file("a.png")), S_OK);
    ASSERT_EQ(load(file("b.png")), S_OK);
    ASSERT_EQ(load(file("a.png")), S_OK); // a is now the more recent
    ASSERT_EQ(load(file("c.png")), S_OK); // b goes
    EXPECT_EQ(D3D_GetImageCacheStats().entries, 2u);
    std::filesystem::remove(folder / "a.png");
    EXPECT_EQ(load(file("a.png")), S_OK) << "a stayed cached";
    std::filesystem::remove(folder / "b.png");
    EXPECT_EQ(load(file("b.png")), E_FAIL) << "b was evicted";

    write("big.png", solid_png(64, 64, 0xFFFFFFFF));
    ASSERT_EQ(load(file("big.png")), S_OK);
    const D3DImageCacheStats stats = D3D_GetImageCacheStats();
    EXPECT_EQ(stats.entries, 1u);
    EXPECT_EQ(stats.total_bytes, 128u + 64 * 64 * 4);
}

TEST_F(image_cache_test, bypassed_damaged_and_dds_files_are_not_cached)
{
    write("face.png", solid_png(4, 4, 0xFFFFFFFF));
    D3D_ImageCacheBypass() = 1;
    ASSERT_EQ(load(file("face.png")), S_OK);
    D3D_RestoreImageCacheBypass(0);
    EXPECT_EQ(D3D_GetImageCacheStats().lookups, 0u);

    write("broken.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0});
    EXPECT_TRUE(FAILED(load(file("broken.png"))));
    EXPECT_EQ(D3D_GetImageCacheStats().entries, 0u);

    EXPECT_TRUE(D3D_ConvertImage("DDS ", 4).empty());
    D3D_ClearImageCache();
    EXPECT_EQ(D3D_GetImageCacheStats().lookups, 0u);
}

TEST(image_cache_budget, an_eighth_of_the_memory_between_128_and_512_mib)
{
    constexpr std::uint64_t mib = 1024 * 1024;
    EXPECT_EQ(D3D_ImageCacheBudgetFor(16384 * mib), 512 * mib);
    EXPECT_EQ(D3D_ImageCacheBudgetFor(2048 * mib), 256 * mib);
    EXPECT_EQ(D3D_ImageCacheBudgetFor(512 * mib), 128 * mib);
}

} // namespace
} // namespace orvane::test
