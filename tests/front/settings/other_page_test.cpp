// The "その他" page of the settings dialog: its labels, what it changes at once, the filters the
// device offers and stores at once, what it reads and stores as it closes, and its reset.
#include "front/settings/other_page.h"

#include "app/cursor/mouse_cursor.h"
#include "app/frame/scripted_frame.h"
#include "app/window/window_placement.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/log/system_helpers.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

constexpr const char* other_page_values[] = {
    "BalloonEnable", "BalloonTime",      "AdvEffectEnable", "EnableImageCache", "ShadowEnable",
    "GlareEnable",   "BumpEnable",       "ReflectLevel",    "CursorAutoMove",   "CursorSpeed",
    "CursorImage",   "HSceneSkip",       "WindowDisguiseType", "FullScreenDisguiseType", "PauseInactive",
    "TextureFilterMin", "TextureFilterMag", "BtlSkipEnable", "BtlTextVisible", "BtlReopen", "BtlExclamation",
    "BtlSortMode"};

class OtherPage : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        platform::win::clear_dialog_answers();
        delete_values();
        settings = settings_t{};
        app::windowed_now = 1;
        page.body = front::draw_other_page;
    }
    void TearDown() override
    {
        platform::win::clear_dialog_answers();
        delete_values();
        settings = settings_t{};
        app::windowed_now = 1;
    }
    static void delete_values()
    {
        for (const char* name : other_page_values)
            reg_delete_value(settings_key::product, "main", name);
    }
    test::scripted_frame_t& opened()
    {
        front::open_other_page();
        frame.emplace(page);
        frame->turn();
        return *frame;
    }

    platform::win::dialog_t page;
    std::optional<test::scripted_frame_t> frame;
};

TEST(OtherPageLabels, BalloonDelayAndCursorSpeed)
{
    EXPECT_EQ(front::balloon_time_label(1500), platform::text::utf8_to_cp932("表示まで 1.5秒"));
    EXPECT_EQ(front::balloon_time_label(0), platform::text::utf8_to_cp932("表示まで 0.0秒"));
    EXPECT_EQ(front::balloon_time_label(500), platform::text::utf8_to_cp932("表示まで 0.5秒"));
    EXPECT_EQ(front::cursor_speed_label(1), platform::text::utf8_to_cp932("速度(瞬時)"));
    EXPECT_EQ(front::cursor_speed_label(4), platform::text::utf8_to_cp932("速度(低速)"));
}

// The anisotropic levels follow MaxAnisotropy; none without the capability bits.
TEST(OtherPageFilters, TheLevelsADeviceOffers)
{
    struct device_t {
        DWORD filter_caps;
        DWORD max_anisotropy;
        std::vector<int> min_levels;
        std::vector<int> mag_levels;
    };
    constexpr DWORD all = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR | D3DPTFILTERCAPS_MINFANISOTROPIC |
                          D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MAGFLINEAR | D3DPTFILTERCAPS_MAGFANISOTROPIC;
    for (const device_t& device : {
             device_t{all, 16, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
             device_t{all, 8, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
             device_t{all, 2, {0, 1, 2}, {0, 1, 2}},
             device_t{all, 1, {0, 1}, {0, 1}},
             device_t{D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR | D3DPTFILTERCAPS_MAGFLINEAR, 16, {0, 1}, {1}},
             device_t{0, 16, {}, {}},
         }) {
        D3DCAPS9 caps{};
        caps.TextureFilterCaps = device.filter_caps;
        caps.MaxAnisotropy = device.max_anisotropy;
        EXPECT_EQ(front::offered_filter_levels(caps, false), device.min_levels) << device.max_anisotropy;
        EXPECT_EQ(front::offered_filter_levels(caps, true), device.mag_levels) << device.max_anisotropy;
    }
}

TEST_F(OtherPage, TheBalloonAndCursorControlsChangeTheirValuesAtOnce)
{
    auto& page_frame = opened();
    page_frame.slide(front::balloon_time_trackbar, 3);
    page_frame.turn();
    EXPECT_EQ(settings.balloon_time, 1500u);
    page_frame.slide(front::cursor_speed_trackbar, 4);
    page_frame.turn();
    EXPECT_EQ(settings.cursor_speed, 1u) << "the right end is instant";
    EXPECT_EQ(app::mouse_cursor().speed, 1);

    // Without balloons their delay is greyed and takes no move.
    page_frame.turn(front::balloon_check);
    EXPECT_EQ(settings.balloon_enable, 0u);
    page_frame.slide(front::balloon_time_trackbar, 1);
    page_frame.turn();
    EXPECT_EQ(settings.balloon_time, 1500u);
    page_frame.turn(front::cursor_auto_move_check);
    EXPECT_FALSE(app::mouse_cursor().auto_move);
    page_frame.slide(front::cursor_speed_trackbar, 1);
    page_frame.turn();
    EXPECT_EQ(settings.cursor_speed, 1u);
}

TEST_F(OtherPage, InFullScreenThePauseBoxIsCheckedGreyedAndNeitherReadNorStored)
{
    app::windowed_now = 0;
    settings.pause_inactive = 0;
    auto& page_frame = opened();
    page_frame.turn(front::pause_inactive_check);
    front::close_other_page();
    EXPECT_EQ(settings.pause_inactive, 0u);
    EXPECT_FALSE(reg_value_exists("main", "PauseInactive"));

    app::windowed_now = 1;
    front::open_other_page();
    page_frame.turn(front::pause_inactive_check);
    front::close_other_page();
    EXPECT_EQ(settings.pause_inactive, 1u);
    EXPECT_EQ(reg_read_main_dword("PauseInactive", 0), 1u);
}

// A device offering every filter up to eight-fold anisotropy; the filter chosen is used and
// stored at once; the reset shows "線形" and writes it only where a filter was stored, while the
// filters in use stay.
TEST_F(OtherPage, AFilterChosenIsStoredAtOnceAndTheResetShowsLinearWhileTheFiltersStay)
{
    ASSERT_TRUE(D3DApp::CreateDirect3D(false));
    D3DCAPS9& caps = D3D_GetApp()->caps;
    caps.TextureFilterCaps = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR | D3DPTFILTERCAPS_MINFANISOTROPIC |
                             D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MAGFLINEAR;
    caps.MaxAnisotropy = 8;
    auto& page_frame = opened();
    page_frame.turn(front::filter_min_combo); // the next entry after "線形"
    EXPECT_EQ(settings.texture_filter_min, 2u);
    EXPECT_EQ(reg_read_main_dword("TextureFilterMin", 0), 2u) << "stored at once";
    for (int press = 0; press < 4; ++press)
        page_frame.turn(front::filter_min_combo); // x4, x8, then round to "なし" and "線形"
    EXPECT_EQ(settings.texture_filter_min, 1u);
    page_frame.turn(front::filter_mag_combo); // "線形" is the last magnification entry: round to "なし"
    EXPECT_EQ(settings.texture_filter_mag, 0u);
    EXPECT_EQ(reg_read_main_dword("TextureFilterMag", 9), 0u);

    ASSERT_TRUE(reg_delete_value(settings_key::product, "main", "TextureFilterMin"));
    platform::win::queue_dialog_answer(IDYES);
    page_frame.turn(front::reset_other_page_button);
    EXPECT_FALSE(reg_value_exists("main", "TextureFilterMin")) << "not stored: nothing written";
    EXPECT_EQ(reg_read_main_dword("TextureFilterMag", 9), 1u) << "stored: linear written";
    EXPECT_EQ(settings.texture_filter_mag, 0u) << "the filter in use stays";
    // The combo shows linear again: one press goes round to "なし" (from "なし" it would go on to "線形").
    page_frame.turn(front::filter_mag_combo);
    EXPECT_EQ(settings.texture_filter_mag, 0u);
    EXPECT_EQ(reg_read_main_dword("TextureFilterMag", 9), 0u);
    D3DApp::Release();
}

TEST_F(OtherPage, TheResetPutsBackTheDefaultsAndDeletesThePagesValues)
{
    ASSERT_TRUE(reg_write_dword("main", "BalloonTime", 1500));
    ASSERT_TRUE(reg_write_dword("main", "HSceneSkip", 0));
    settings.balloon_time = 1500;
    settings.h_scene_skip = 0;
    settings.cursor_speed = 1;
    settings.shadow_enable = 0;
    auto& page_frame = opened();
    platform::win::queue_dialog_answer(IDYES);
    page_frame.turn(front::reset_other_page_button);
    EXPECT_EQ(settings.balloon_time, 500u);
    EXPECT_EQ(settings.cursor_speed, 4u);
    EXPECT_EQ(settings.h_scene_skip, 1u);
    EXPECT_EQ(settings.shadow_enable, 0u) << "carried without a control: the live value stays";
    EXPECT_EQ(app::mouse_cursor().speed, 4);
    for (const char* name : {"BalloonTime", "HSceneSkip"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
}

TEST_F(OtherPage, ClosingStoresOnlyWhatLeftItsDefaultOrWasStoredAndTwiceChangesNothing)
{
    ASSERT_TRUE(reg_write_dword("main", "ShadowEnable", 1));
    ASSERT_TRUE(reg_write_dword("main", "LimitDifferenceCG", 1));
    auto& page_frame = opened();
    page_frame.turn(front::scenario_effects_check);
    front::close_other_page();
    EXPECT_EQ(reg_read_main_dword("AdvEffectEnable", 1), 0u);
    EXPECT_EQ(reg_read_main_dword("ShadowEnable", 0), 1u) << "stored already: written with its value";
    for (const char* name : {"BalloonEnable", "BalloonTime", "CursorSpeed", "WindowDisguiseType", "HSceneSkip"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
    EXPECT_EQ(reg_value_exists("main", "EnableImageCache"),
              settings.enable_image_cache != default_enable_image_cache(total_physical_memory()));
    front::open_other_page();
    front::close_other_page();
    EXPECT_EQ(reg_read_main_dword("AdvEffectEnable", 1), 0u);
    EXPECT_EQ(reg_read_main_dword("LimitDifferenceCG", 0), 1u) << "the page has no box for it";
    reg_delete_value(settings_key::product, "main", "LimitDifferenceCG");
}

// A 1 x 1 24-bit bitmap, which the image cache decodes and keeps.
std::string one_pixel_bitmap()
{
    const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                   1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0x20, 0x40, 0x80, 0};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST_F(OtherPage, SwitchingTheImageCacheOffEmptiesItAsThePageCloses)
{
    D3D_ClearImageCache();
    test::temp_folder folder;
    const auto image = folder.path() / "pixel.bmp";
    test::write_file_bytes(image, one_pixel_bitmap());
    ASSERT_NE(D3D_ReadImage(image.string().c_str(), true).data, nullptr);
    ASSERT_EQ(D3D_GetImageCacheStats().entries, 1u);
    settings.enable_image_cache = 1;
    auto& page_frame = opened();
    front::close_other_page();
    EXPECT_EQ(D3D_GetImageCacheStats().entries, 1u) << "kept while the cache stays on";
    front::open_other_page();
    page_frame.turn(front::image_cache_check);
    front::close_other_page();
    EXPECT_EQ(settings.enable_image_cache, 0u);
    EXPECT_EQ(D3D_GetImageCacheStats().entries, 0u);
}

// The battle options: the sorting mode changes at once, the three boxes as the page closes, when
// all five are stored by the store rule (BtlReopen, without a box, with its live value); the reset
// puts the four back and deletes their values.
TEST_F(OtherPage, TheBattleOptionsAreReadAsThePageClosesAndTheSortingModeAtOnce)
{
    settings.btl_reopen = 0;
    ASSERT_TRUE(reg_write_dword("main", "BtlTextVisible", 1));
    auto& page_frame = opened();
    page_frame.turn(front::battle_sort_combo); // "整頓できる" to the next, "自動で整頓する"
    EXPECT_EQ(settings.btl_sort_mode, 3u) << "at once";
    page_frame.turn(front::battle_skip_check);
    page_frame.turn(front::battle_exclamation_check);
    EXPECT_EQ(settings.btl_skip_enable, 0u) << "read as the page closes";
    front::close_other_page();
    EXPECT_EQ(settings.btl_skip_enable, 1u);
    EXPECT_EQ(settings.btl_exclamation, settings_t{}.btl_exclamation != 0 ? 0u : 1u);
    EXPECT_EQ(reg_read_main_dword("BtlSkipEnable", 0), 1u);
    EXPECT_EQ(reg_read_main_dword("BtlSortMode", 0), 3u);
    EXPECT_EQ(reg_read_main_dword("BtlReopen", 1), 0u) << "kept without a box, stored by the rule";
    EXPECT_EQ(reg_read_main_dword("BtlTextVisible", 0), 1u) << "at its default but stored before";
    EXPECT_EQ(reg_value_exists("main", "BtlExclamation"), settings.btl_exclamation != settings_t{}.btl_exclamation);

    front::open_other_page();
    platform::win::queue_dialog_answer(IDYES);
    page_frame.turn(front::reset_other_page_button);
    EXPECT_EQ(settings.btl_skip_enable, 0u);
    EXPECT_EQ(settings.btl_sort_mode, 2u);
    EXPECT_EQ(settings.btl_exclamation, settings_t{}.btl_exclamation);
    EXPECT_EQ(settings.btl_reopen, 0u);
    for (const char* name : {"BtlSkipEnable", "BtlTextVisible", "BtlExclamation", "BtlSortMode"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
    EXPECT_TRUE(reg_value_exists("main", "BtlReopen"));
    // The boxes show the defaults again: closing now stores nothing new.
    front::close_other_page();
    EXPECT_FALSE(reg_value_exists("main", "BtlSkipEnable"));
}

} // namespace
