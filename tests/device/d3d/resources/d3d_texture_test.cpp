#include "device/d3d/d3d_app_fixture.h"

#include "device/d3d/font/font_environment.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/settings/settings.h"
#include "device/d3d/draw/screen_vertex.h"
#include "platform/d3d9/null_renderer.h"

#include <algorithm>
#include <filesystem>
#include <cstring>

namespace orvane::test {
namespace {

using texture_cache_test = d3d_app_test;

// The first texel of level 0, read through a fresh system-memory backup.
std::uint32_t first_texel(D3DTexture* texture)
{
    if (texture->backup)
        texture->backup->Release();
    texture->backup = nullptr;
    EXPECT_EQ(texture->Backup(), S_OK);
    auto* copy = static_cast<IDirect3DTexture9*>(texture->backup);
    D3DLOCKED_RECT locked{};
    if (!copy || FAILED(copy->LockRect(0, &locked, nullptr, D3DLOCK_READONLY)))
        return 0;
    const std::uint32_t texel = *static_cast<const std::uint32_t*>(locked.pBits);
    copy->UnlockRect(0);
    return texel;
}

TEST_F(texture_cache_test, one_texture_per_path_ignoring_letter_case_but_not_separators)
{
    write("face.png", solid_png(8, 4, 0xFF102030));
    D3DTexture* first = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("face.png").c_str(), &first, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    EXPECT_EQ(first->name, "face.png");
    EXPECT_EQ(first->path, file("face.png"));

    const std::string shouted = file("FACE.PNG");
    D3DTexture* second = nullptr;
    ASSERT_EQ(D3D_LoadTexture(shouted.c_str(), &second, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->refcount, 2);
    EXPECT_EQ(D3D_FindTexture(shouted.c_str(), true, D3DFMT_UNKNOWN), first);
    EXPECT_EQ(first->refcount, 2) << "finding does not raise the count";

    // The same file named with a doubled separator is another text: another texture.
    std::string doubled = file("face.png");
    doubled.insert(doubled.size() - 8, "/");
    D3DTexture* third = nullptr;
    ASSERT_EQ(D3D_LoadTexture(doubled.c_str(), &third, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    EXPECT_NE(third, first);

    D3DTexture* forced = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("face.png").c_str(), &forced, D3D_LOAD_NEW_TEXTURE, D3DFMT_UNKNOWN,
                              D3DPOOL_MANAGED),
              S_OK);
    EXPECT_NE(forced, first);
    EXPECT_EQ(first->refcount, 2);

    EXPECT_EQ(first->Release(), 1);
    EXPECT_EQ(first->Release(), 0);
    EXPECT_EQ(D3D_FindTexture(file("face.png").c_str(), true, D3DFMT_UNKNOWN), forced);
    forced->Release();
    third->Release();
}

TEST_F(texture_cache_test, a_file_that_cannot_be_decoded_caches_nothing)
{
    write("late.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    D3DTexture* texture = reinterpret_cast<D3DTexture*>(1);
    EXPECT_TRUE(FAILED(D3D_LoadTexture(file("late.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)));
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(D3D_FindTexture(file("late.png").c_str(), false, D3DFMT_UNKNOWN), nullptr);
    EXPECT_NE(log_text().find("D3DTexture::Create(memory): "), std::string::npos);

    // Once the file is whole, the next load decodes it instead of receiving an empty texture.
    write("late.png", solid_png(4, 4, 0xFFFFFFFF));
    ASSERT_EQ(D3D_LoadTexture(file("late.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    ASSERT_NE(texture->texture, nullptr);
    EXPECT_EQ(texture->width, 4u);
    texture->Release();
}

TEST_F(texture_cache_test, a_missing_file_fails_and_is_logged_with_its_path)
{
    D3DTexture* texture = nullptr;
    EXPECT_EQ(D3D_LoadTexture(file("none.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), E_FAIL);
    EXPECT_EQ(texture, nullptr);
    EXPECT_NE(log_text().find("D3DTexture::Create(file): E_FAIL \"" + file("none.png") + "\""), std::string::npos)
        << log_text();
}

// The image formats the chooser of D3D_LoadTextureInFormatFor was asked about; it answers 16 bits.
std::vector<D3DFORMAT>& asked_formats()
{
    static std::vector<D3DFORMAT> asked;
    return asked;
}

D3DFORMAT sixteen_bits_for(D3DFORMAT image)
{
    asked_formats().push_back(image);
    return D3DFMT_A4R4G4B4;
}

TEST_F(texture_cache_test, a_texture_in_the_format_chosen_for_its_image_comes_from_one_read_of_its_bytes)
{
    const std::uint32_t cache_setting = settings.enable_image_cache;
    for (const std::uint32_t cached : {0u, 1u}) {
        SCOPED_TRACE(cached ? "through the image cache" : "from the file");
        settings.enable_image_cache = cached;
        D3D_ClearImageCache();
        asked_formats().clear();
        write("chosen.png", solid_png(8, 4, 0x80102030));
        D3DTexture* texture = nullptr;
        D3DFORMAT image = D3DFMT_UNKNOWN;
        ASSERT_EQ(D3D_LoadTextureInFormatFor(file("chosen.png").c_str(), &texture, sixteen_bits_for,
                                             D3DPOOL_MANAGED, &image),
                  S_OK);
        EXPECT_EQ(image, D3DFMT_A8R8G8B8);
        EXPECT_EQ(asked_formats(), std::vector<D3DFORMAT>{D3DFMT_A8R8G8B8});
        EXPECT_EQ(texture->format, D3DFMT_A4R4G4B4);
        EXPECT_EQ(texture->path, file("chosen.png"));
        EXPECT_EQ(texture->name, "chosen.png");
        EXPECT_EQ(texture->width, 8u);

        // Loaded in that format, the path's texture is shared.
        D3DTexture* again = nullptr;
        ASSERT_EQ(D3D_LoadTextureInFormatFor(file("CHOSEN.png").c_str(), &again, sixteen_bits_for, D3DPOOL_MANAGED,
                                             nullptr),
                  S_OK);
        EXPECT_EQ(again, texture);
        EXPECT_EQ(texture->refcount, 2);
        again->Release();

        // A cached image is chosen for and made without its file: no second read of the header.
        std::filesystem::remove(folder / "chosen.png");
        D3DTexture* fresh = nullptr;
        texture->Release();
        const HRESULT without_file = D3D_LoadTextureInFormatFor(file("chosen.png").c_str(), &fresh, sixteen_bits_for,
                                                                D3DPOOL_MANAGED, &image);
        if (cached) {
            ASSERT_EQ(without_file, S_OK);
            EXPECT_EQ(image, D3DFMT_A8R8G8B8) << "the cached copy answers the file's own format";
            EXPECT_EQ(fresh->format, D3DFMT_A4R4G4B4);
            fresh->Release();
        } else {
            EXPECT_EQ(without_file, E_FAIL);
            EXPECT_EQ(fresh, nullptr);
            EXPECT_EQ(image, D3DFMT_UNKNOWN);
        }
    }
    settings.enable_image_cache = cache_setting;
    D3D_ClearImageCache();
}

TEST_F(texture_cache_test, without_a_device_nothing_is_created)
{
    write("face.png", solid_png(4, 4, 0xFFFFFFFF));
    D3DApp::Release();
    D3DTexture* texture = nullptr;
    EXPECT_EQ(D3D_LoadTexture(file("face.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), E_FAIL);
    EXPECT_EQ(D3D_CreateTexture(&texture, 4, 4, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), E_FAIL);
    EXPECT_EQ(texture, nullptr);
}

TEST(texture_reduction, divisors_of_reduction_settings_and_their_scope)
{
    const std::pair<std::int32_t, UINT> cases[] = {{-2, 1}, {0, 1}, {1, 2}, {3, 8}, {31, 0x80000000u}, {40, 0x80000000u}};
    for (const auto& [exponent, divisor] : cases)
        EXPECT_EQ(orvane::d3d::reduction_divisor(exponent), divisor) << exponent;
    {
        orvane::d3d::scoped_load_reduction reduced(2);
        EXPECT_EQ(D3D_TextureLoadSettings().reduction, 4u);
    }
    EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u);
}

TEST_F(texture_cache_test, sizes_of_reduced_images_and_texture_coordinates_of_their_source_rectangles)
{
    write("wide.png", solid_png(64, 32, 0xFFFFFFFF));
    D3D_TextureLoadSettings().reduction = 2;
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("wide.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    D3D_TextureLoadSettings().reduction = 1;
    EXPECT_EQ(texture->tex_width, 32u);
    EXPECT_EQ(texture->tex_height, 16u);
    EXPECT_EQ(texture->width, 32u);
    EXPECT_EQ(texture->image_width, 64u);
    EXPECT_EQ(texture->filter, DWORD(3) /* linear */);

    // The right half of the image, in the image's own pixels, is the right half of the texture.
    auto* recorder = platform::d3d9::null_renderer_of(device);
    const float dest[4] = {10, 20, 42, 52};
    const float source[4] = {32, 0, 64, 32};
    ASSERT_EQ(D3DTexture::Draw(texture, dest, source, 0xFFFFFFFF, 0), S_OK);
    ASSERT_FALSE(recorder->draws.empty());
    std::vector<TVertex> quad(4);
    std::memcpy(quad.data(), recorder->draws.back().vertices.data(), sizeof(TVertex) * 4);
    EXPECT_FLOAT_EQ(quad[0].tu, 0.5f);
    EXPECT_FLOAT_EQ(quad[3].tu, 1.0f);
    EXPECT_FLOAT_EQ(quad[3].tv, 1.0f);
    EXPECT_FLOAT_EQ(quad[0].x, 9.5f);
    EXPECT_FLOAT_EQ(quad[3].y, 51.5f);
    texture->Release();
}

TEST_F(texture_cache_test, a_colour_fill_is_clamped_to_the_texture)
{
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3D_CreateTexture(&texture, 8, 8, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT), S_OK);
    const RECT beyond{-10, -10, 5000, 5000};
    EXPECT_EQ(texture->ColorFill(&beyond, 0xFF00FF00), S_OK);
    ASSERT_EQ(texture->Backup(), S_OK);
    auto* copy = static_cast<IDirect3DTexture9*>(texture->backup);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(copy->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), S_OK);
    const auto* texels = static_cast<const std::uint32_t*>(locked.pBits);
    EXPECT_TRUE(std::all_of(texels, texels + 64, [](std::uint32_t t) { return t == 0xFF00FF00; }));
    copy->UnlockRect(0);
    texture->Release();
}

TEST_F(texture_cache_test, default_pool_textures_come_back_after_a_reset_and_managed_ones_are_left_alone)
{
    write("face.png", solid_png(4, 4, 0xFFFFFFFF));
    D3DTexture* managed = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("face.png").c_str(), &managed, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    IDirect3DBaseTexture9* managed_before = managed->texture;
    D3DTexture* target = nullptr;
    ASSERT_EQ(D3D_CreateTexture(&target, 4, 4, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT), S_OK);
    ASSERT_EQ(target->ColorFill(nullptr, 0xFF123456), S_OK);

    ASSERT_EQ(D3D_GetApp()->Reset(nullptr), S_OK);
    EXPECT_EQ(managed->texture, managed_before);
    EXPECT_EQ(managed->backup, nullptr);
    ASSERT_NE(target->texture, nullptr);
    ASSERT_NE(target->backup, nullptr);

    EXPECT_EQ(first_texel(target), 0xFF123456u);
    managed->Release();
    target->Release();
}

TEST_F(texture_cache_test, a_default_pool_texture_without_a_backup_comes_back_black)
{
    D3DTexture* target = nullptr;
    ASSERT_EQ(D3D_CreateTexture(&target, 4, 4, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT), S_OK);
    target->texture->Release();
    target->texture = nullptr; // as a reset leaves it when its backup could not be made
    ASSERT_EQ(target->Restore(), S_OK);
    EXPECT_EQ(first_texel(target), 0xFF000000u);
    target->Release();
}

TEST_F(texture_cache_test, shutdown_destroys_textures_others_still_hold)
{
    write("face.png", solid_png(4, 4, 0xFFFFFFFF));
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("face.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    texture->AddRef();
    D3DApp::Release();
    EXPECT_EQ(D3D_FindTexture(file("face.png").c_str(), false, D3DFMT_UNKNOWN), nullptr);
}

TEST_F(texture_cache_test, a_shared_texture_held_past_the_shutdown_is_not_released_again)
{
    write("face.png", solid_png(4, 4, 0xFFFFFFFF));
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("face.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    std::shared_ptr<D3DTexture> kept_by_a_character = d3d::share_texture(texture);
    std::shared_ptr<D3DTexture> released_before = d3d::share_texture(texture);
    texture->AddRef();
    released_before.reset();
    EXPECT_EQ(texture->refcount, 1) << "a holder gives its count back before the shutdown";
    D3DApp::Release();
    EXPECT_EQ(D3D_FindTexture(file("face.png").c_str(), false, D3DFMT_UNKNOWN), nullptr);
    kept_by_a_character.reset(); // the texture is gone: nothing may touch it
}

TEST_F(texture_cache_test, fonts_load_their_icon_sheets_through_the_texture_loader)
{
    write("icons.png", solid_png(32, 16, 0xFFFFFFFF));
    const auto& environment = d3d::font_environment();
    ASSERT_EQ(environment.device, device);
    const auto sheet = environment.load_texture(file("icons.png"), 1);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->image_width(), 32u);
    EXPECT_EQ(sheet->image_height(), 16u);
    EXPECT_EQ(environment.load_texture(file("missing.png"), 1), nullptr);
}

} // namespace
} // namespace orvane::test
