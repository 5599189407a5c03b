// The display group of the launcher's settings page against made-up displays.
#include "front/launcher/display_settings.h"

#include "app/cursor/mouse_cursor.h"
#include "app/frame/scripted_frame.h"
#include "core/display_aspect.h"
#include "device/d3d/app/d3d_startup.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/d3d9/direct3d.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

constexpr const char* display_values[] = {"Fullscreen", "Fullcolor", "ScreenWidth", "ScreenHeight", "RefreshRate",
                                          "DisplayAdapter", "Vsync", "HWCursor", "ShaderEnable", "MipMap",
                                          "WheelEnable", "DwmComposition", "D3D9On12", "MovieSkip", "EvrMode2",
                                          "DevType", "DepthFormat", "DrawMode", "FieldReduce", "CharReduce"};

D3DDISPLAYMODE mode(UINT width, UINT height, UINT refresh = 60, D3DFORMAT format = D3DFMT_X8R8G8B8)
{
    return {width, height, refresh, format};
}

front::adapter_facts_t adapter(D3DDISPLAYMODE desktop, std::vector<D3DDISPLAYMODE> modes)
{
    return {desktop, std::move(modes)};
}

// A display with colour cursors and no pixel shaders, apart from the displays.
front::display_facts_t facts_of(std::vector<front::adapter_facts_t> adapters)
{
    front::display_facts_t facts;
    facts.adapters = std::move(adapters);
    facts.caps.Caps3 = D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD;
    facts.caps.CursorCaps = D3DCURSORCAPS_COLOR;
    facts.caps.PixelShaderVersion = D3DPS_VERSION(0, 0);
    facts.full_screen_32bit = true;
    facts.windowed = true;
    return facts;
}

const front::adapter_facts_t full_hd = adapter(
    mode(1920, 1080), {mode(640, 480), mode(800, 600), mode(800, 600, 75), mode(1024, 768), mode(1024, 768, 60, D3DFMT_R5G6B5),
                       mode(1600, 900), mode(1920, 1080)});

using platform::text::cp932_to_utf8;

std::vector<std::string> item_texts()
{
    std::vector<std::string> texts;
    for (const auto& item : front::display_group().items)
        texts.push_back(cp932_to_utf8(item));
    return texts;
}

std::string selected_item()
{
    const auto& group = front::display_group();
    return group.selected < 0 ? "" : cp932_to_utf8(group.items[static_cast<std::size_t>(group.selected)]);
}

class DisplaySettings : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        delete_values();
        kept_params_ = d3d::startup_present_parameters();
        use(facts_of({full_hd}));
        page.body = front::draw_display_group;
    }
    void TearDown() override
    {
        delete_values();
        front::display_facts_reader() = front::read_display_facts;
        d3d::startup_present_parameters() = kept_params_;
        app::mouse_cursor().hardware = true;
        core::display_aspect() = 16.0 / 9.0;
        settings = settings_t{};
    }
    static void delete_values()
    {
        for (const char* name : display_values)
            reg_delete_value(settings_key::product, "main", name);
    }
    static void use(front::display_facts_t facts)
    {
        front::display_facts_reader() = [facts](D3DDEVTYPE) { return facts; };
    }
    static void store_mode(std::uint32_t width, std::uint32_t height, std::uint32_t refresh = 0, std::uint32_t adapter = 0)
    {
        reg_write_dword("main", "ScreenWidth", width);
        reg_write_dword("main", "ScreenHeight", height);
        reg_write_dword("main", "RefreshRate", refresh);
        reg_write_dword("main", "DisplayAdapter", adapter);
    }

    platform::win::dialog_t page;

private:
    D3DPRESENT_PARAMETERS kept_params_{};
};

TEST_F(DisplaySettings, AWindowListsTheSizesBelowTheDesktopOnceAndOffersTheStandardSize)
{
    front::load_display_settings();
    EXPECT_EQ(item_texts(), (std::vector<std::string>{" 800 x  600（標準より縦に長い）", "1024 x  768（標準より縦に長い）",
                                                      "1280 x  720（フルスクリーン不可）", "1600 x  900"}));
    EXPECT_EQ(selected_item(), "1280 x  720（フルスクリーン不可）");
    const D3DPRESENT_PARAMETERS& params = d3d::startup_present_parameters();
    EXPECT_TRUE(params.Windowed);
    EXPECT_EQ(params.BackBufferWidth, 1280u);
    EXPECT_EQ(params.BackBufferHeight, 720u);
    EXPECT_EQ(params.FullScreen_RefreshRateInHz, 0u);
    EXPECT_EQ(params.PresentationInterval, D3DPRESENT_INTERVAL_DEFAULT);
    EXPECT_EQ(params.SwapEffect, D3DSWAPEFFECT_DISCARD);
}

TEST_F(DisplaySettings, ASmallDesktopOffers800x600AndTheStoredStandardSizeBecomesIt)
{
    use(facts_of({adapter(mode(1024, 768), {mode(800, 600), mode(1024, 768)})}));
    store_mode(1280, 720);
    front::load_display_settings();
    EXPECT_EQ(item_texts(), (std::vector<std::string>{" 800 x  600（標準より縦に長い）"})) << "listed once";
    EXPECT_EQ(selected_item(), " 800 x  600（標準より縦に長い）");
    EXPECT_DOUBLE_EQ(core::display_aspect(), 4.0 / 3.0);
    EXPECT_EQ(d3d::startup_present_parameters().BackBufferWidth, 800u);
    EXPECT_EQ(reg_read_main_dword("ScreenWidth", 0), 1280u) << "the stored size stays until the player changes it";
}

TEST_F(DisplaySettings, FullScreenModesShowTheirRefreshRateAndAspectMarks)
{
    use(facts_of({adapter(mode(2560, 1440), {mode(1280, 1024), mode(1366, 768), mode(2560, 1080, 144), mode(2560, 1440)})}));
    reg_write_dword("main", "Fullscreen", 1);
    store_mode(2560, 1080, 144);
    front::load_display_settings();
    EXPECT_EQ(item_texts(), (std::vector<std::string>{"1280 x 1024 60Hz（標準より縦に長い）", "1366 x  768 60Hz",
                                                      "2560 x 1080 144Hz（標準より横に長い）", "2560 x 1440 60Hz"}));
    EXPECT_EQ(selected_item(), "2560 x 1080 144Hz（標準より横に長い）");
    const D3DPRESENT_PARAMETERS& params = d3d::startup_present_parameters();
    EXPECT_FALSE(params.Windowed);
    EXPECT_EQ(params.BackBufferWidth, 2560u);
    EXPECT_EQ(params.FullScreen_RefreshRateInHz, 144u);
}

TEST_F(DisplaySettings, TwoMonitorsNumberEveryItemAndTheBestButtonTakesTheBestMonitor)
{
    use(facts_of({adapter(mode(1920, 1080), {mode(1280, 720), mode(1920, 1080)}),
                  adapter(mode(2560, 1440), {mode(1280, 720, 75), mode(2560, 1440), mode(3840, 2160)})}));
    reg_write_dword("main", "Fullscreen", 1);
    store_mode(1280, 720, 75, 1);
    front::load_display_settings();
    EXPECT_EQ(item_texts(), (std::vector<std::string>{"#1  1280 x  720 60Hz", "#2  1280 x  720 75Hz",
                                                      "#1  1920 x 1080 60Hz", "#2  2560 x 1440 60Hz"}))
        << "a mode larger than its monitor is left out";
    EXPECT_EQ(selected_item(), "#2  1280 x  720 75Hz");
    EXPECT_EQ(front::display_group().best_adapter, 1u);

    test::scripted_frame_t frame(page);
    frame.turn(front::best_resolution_button);
    EXPECT_EQ(reg_read_main_dword("Fullscreen", 0), 1u);
    EXPECT_EQ(reg_read_main_dword("ScreenWidth", 0), 2560u);
    EXPECT_EQ(reg_read_main_dword("DisplayAdapter", 0), 1u);
    EXPECT_EQ(selected_item(), "#2  2560 x 1440 60Hz");
}

TEST_F(DisplaySettings, AStoredFullScreenModeTheDisplayLacksGivesWayToAListedOne)
{
    use(facts_of({adapter(mode(1920, 1080), {mode(1280, 720), mode(1920, 1080)})}));
    reg_write_dword("main", "Fullscreen", 1);
    store_mode(1600, 900, 60);
    front::load_display_settings();
    EXPECT_EQ(selected_item(), "1920 x 1080 60Hz");
    EXPECT_EQ(d3d::startup_present_parameters().BackBufferWidth, 1920u);
}

TEST_F(DisplaySettings, WithoutAnyModeTheListSaysSo)
{
    use(facts_of({adapter(mode(1920, 1080), {})}));
    reg_write_dword("main", "Fullscreen", 1);
    front::load_display_settings();
    EXPECT_EQ(item_texts(), (std::vector<std::string>{"対応している解像度がありません。"}));
    EXPECT_TRUE(front::display_group().resolutions.empty());
    test::scripted_frame_t frame(page);
    frame.turn(front::resolution_combo);
    EXPECT_FALSE(reg_value_exists("main", "ScreenWidth")) << "the message is no mode";
}

TEST_F(DisplaySettings, EachCheckBoxStoresItsSettingAndTheHiddenMovieMode)
{
    struct box_t {
        int control;
        const char* setting;
    };
    const box_t boxes[] = {{front::vsync_check, "Vsync"},
                           {front::hardware_cursor_check, "HWCursor"},
                           {front::mip_map_check, "MipMap"},
                           {front::wheel_check, "WheelEnable"}};
    test::scripted_frame_t frame(page);
    frame.turn();
    for (const box_t& box : boxes) {
        frame.turn(box.control);
        EXPECT_EQ(reg_read_main_dword(box.setting, 7), 0u) << box.setting;
        EXPECT_EQ(static_cast<std::int32_t>(reg_read_main_dword("EvrMode2", 0)), 1) << box.setting;
        frame.turn(box.control);
        EXPECT_EQ(reg_read_main_dword(box.setting, 7), 1u) << box.setting << ": stored once, written back";
    }
    EXPECT_EQ(reg_read_main_dword("Fullscreen", 7), 7u) << "window mode is the default and was never stored";
}

TEST_F(DisplaySettings, LoadedValuesShowAndReachTheNextStart)
{
    reg_write_dword("main", "Vsync", 0);
    reg_write_dword("main", "HWCursor", 0);
    reg_write_dword("main", "WheelEnable", 0);
    store_mode(1024, 768);
    front::load_display_settings();
    const auto& group = front::display_group();
    EXPECT_FALSE(group.vsync);
    EXPECT_FALSE(group.hardware_cursor);
    EXPECT_FALSE(group.wheel);
    EXPECT_EQ(selected_item(), "1024 x  768（標準より縦に長い）");
    EXPECT_EQ(d3d::startup_present_parameters().PresentationInterval, D3DPRESENT_INTERVAL_IMMEDIATE);
    EXPECT_EQ(d3d::startup_present_parameters().BackBufferWidth, 1024u);
    EXPECT_FALSE(app::mouse_cursor().hardware);
    EXPECT_EQ(settings.wheel_enable, 0u);
    EXPECT_DOUBLE_EQ(core::display_aspect(), 1024.0 / 768.0);
}

TEST_F(DisplaySettings, WhatTheDeviceCannotDoIsOffAndItsBoxIgnoresClicks)
{
    front::display_facts_t facts = facts_of({full_hd});
    facts.caps.CursorCaps = 0;
    use(facts);
    test::scripted_frame_t frame(page);
    frame.turn();
    EXPECT_FALSE(front::display_group().hardware_cursor);
    EXPECT_FALSE(front::display_group().shader) << "no pixel shader 2.0";
    frame.turn(front::shader_check);
    frame.turn(front::hardware_cursor_check);
    EXPECT_FALSE(reg_value_exists("main", "ShaderEnable"));
    EXPECT_FALSE(reg_value_exists("main", "HWCursor"));
}

TEST_F(DisplaySettings, ChoosingAResolutionWritesItAndItShowsSelected)
{
    test::scripted_frame_t frame(page);
    frame.turn();
    frame.turn(front::resolution_combo); // 1280×720 -> the next item, 1600×900
    EXPECT_EQ(reg_read_main_dword("ScreenWidth", 0), 1600u);
    EXPECT_EQ(reg_read_main_dword("ScreenHeight", 0), 900u);
    EXPECT_EQ(reg_read_main_dword("RefreshRate", 7), 60u) << "the entry's, unused in a window";
    EXPECT_EQ(reg_read_main_dword("DisplayAdapter", 7), 0u);
    EXPECT_EQ(selected_item(), "1600 x  900");
    EXPECT_EQ(d3d::startup_present_parameters().FullScreen_RefreshRateInHz, 0u);
    frame.turn(front::default_resolution_button);
    EXPECT_EQ(reg_read_main_dword("ScreenWidth", 0), 1280u);
    EXPECT_EQ(selected_item(), "1280 x  720（フルスクリーン不可）");
}

TEST_F(DisplaySettings, SwitchingToAWindowAsLargeAsTheDesktopTakesTheStandardSize)
{
    reg_write_dword("main", "Fullscreen", 1);
    store_mode(1920, 1080, 60);
    test::scripted_frame_t frame(page);
    frame.turn();
    EXPECT_EQ(selected_item(), "1920 x 1080 60Hz");
    frame.turn(front::full_screen_check);
    EXPECT_EQ(reg_read_main_dword("Fullscreen", 7), 0u) << "stored before, so written";
    EXPECT_EQ(reg_read_main_dword("ScreenWidth", 0), 1280u);
    EXPECT_EQ(reg_read_main_dword("ScreenHeight", 0), 720u);
    EXPECT_TRUE(front::display_group().windowed);
    EXPECT_TRUE(d3d::startup_present_parameters().Windowed);
    EXPECT_FALSE(reg_value_exists("main", "EvrMode2")) << "the screen-mode box stores no other box";

    frame.turn(front::full_screen_check);
    EXPECT_EQ(reg_read_main_dword("Fullscreen", 7), 1u);
    frame.turn(front::standard_display_button);
    EXPECT_EQ(reg_read_main_dword("Fullscreen", 7), 0u);
    EXPECT_TRUE(front::display_group().windowed);
}

TEST_F(DisplaySettings, TheResetDeletesTheGroupsValuesAndWritesTheStandardMode)
{
    reg_write_dword("main", "Fullscreen", 1);
    store_mode(1920, 1080, 60);
    for (const char* name : {"Vsync", "HWCursor", "ShaderEnable", "MipMap", "WheelEnable", "MovieSkip", "EvrMode2"})
        reg_write_dword("main", name, name == std::string("MovieSkip") ? 1 : 0);
    reg_write_dword("main", "DepthFormat", 77);
    settings.mip_map = 0;
    front::reset_display_group();
    for (const char* name : {"Fullscreen", "Fullcolor", "HWCursor", "Vsync", "ShaderEnable", "WheelEnable", "MipMap",
                             "DwmComposition", "D3D9On12", "MovieSkip", "EvrMode2"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
    for (const char* name : {"DrawMode", "DepthFormat", "FieldReduce", "CharReduce", "RefreshRate", "DisplayAdapter"})
        EXPECT_EQ(reg_read_main_dword(name, 7), 0u) << name;
    EXPECT_EQ(reg_read_main_dword("ScreenWidth", 0), 1280u);
    EXPECT_EQ(reg_read_main_dword("ScreenHeight", 0), 720u);
    EXPECT_EQ(settings.mip_map, 1u);
    EXPECT_TRUE(front::display_group().windowed);
    EXPECT_TRUE(front::display_group().vsync);
    EXPECT_EQ(d3d::startup_present_parameters().BackBufferWidth, 1280u);
    EXPECT_DOUBLE_EQ(core::display_aspect(), 16.0 / 9.0);
}

TEST(DisplayModes, TheOrderIsStrictAndPutsFewerBitsThenSmallerViewsFirst)
{
    using front::display_mode_t;
    const display_mode_t low_colour{1920, 1080, 60, D3DFMT_R5G6B5, 0};
    const display_mode_t small{1024, 768, 60, D3DFMT_X8R8G8B8, 0};
    const display_mode_t wide{1300, 720, 60, D3DFMT_X8R8G8B8, 0};
    const display_mode_t tall{1280, 740, 60, D3DFMT_X8R8G8B8, 0};
    const display_mode_t fast{1280, 740, 120, D3DFMT_X8R8G8B8, 0};
    const display_mode_t second{1280, 740, 120, D3DFMT_X8R8G8B8, 1};
    EXPECT_TRUE(front::display_mode_less(low_colour, small));
    EXPECT_TRUE(front::display_mode_less(small, tall));
    EXPECT_NE(front::display_mode_less(wide, tall), front::display_mode_less(tall, wide)) << "one of two sizes of a scale";
    EXPECT_TRUE(front::display_mode_less(tall, fast));
    EXPECT_TRUE(front::display_mode_less(fast, second));
    EXPECT_FALSE(front::display_mode_less(second, second));
}

TEST(DisplayModes, TheLayerReportsItsDisplay)
{
    platform::d3d9::set_backend(platform::d3d9::backend_t::null);
    const front::display_facts_t facts = front::read_display_facts(D3DDEVTYPE_HAL);
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
    ASSERT_EQ(facts.adapters.size(), 1u);
    EXPECT_EQ(facts.adapters[0].desktop.Width, 1280u);
    ASSERT_EQ(facts.adapters[0].modes.size(), 1u);
    EXPECT_TRUE(facts.windowed);
    EXPECT_TRUE(facts.full_screen_32bit);
    EXPECT_NE(facts.caps.CursorCaps & D3DCURSORCAPS_COLOR, 0u);
}

} // namespace
