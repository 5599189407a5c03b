#include "front/launcher/display_settings.h"

#include "app/window/balloon_tip.h"
#include "app/cursor/mouse_cursor.h"
#include "core/display_aspect.h"
#include "device/d3d/app/d3d_startup.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

constexpr std::uint32_t standard_width = 1280;
constexpr std::uint32_t standard_height = 720;
constexpr double standard_aspect = 16.0 / 9.0;

display_group_t& group()
{
    static display_group_t state;
    return state;
}

std::uint32_t stored(const char* name, std::uint32_t fallback) { return reg_read_main_dword(name, fallback); }

void write(const char* name, std::uint32_t value) { reg_write_dword(main_key, name, value); }

void set_aspect(std::uint32_t width, std::uint32_t height)
{
    core::display_aspect() = height == 0 ? standard_aspect : double(width) / double(height);
}

void write_mode(std::uint32_t width, std::uint32_t height, std::uint32_t refresh_rate, std::uint32_t adapter)
{
    write("ScreenWidth", width);
    write("ScreenHeight", height);
    write("RefreshRate", refresh_rate);
    write("DisplayAdapter", adapter);
    set_aspect(width, height);
}

bool colour_cursor(const display_facts_t& facts) { return (facts.caps.CursorCaps & D3DCURSORCAPS_COLOR) != 0; }

bool pixel_shader_20(const display_facts_t& facts)
{
    return (facts.caps.PixelShaderVersion & 0xFFFF) >= (D3DPS_VERSION(2, 0) & 0xFFFF);
}

D3DDISPLAYMODE desktop_of(const display_facts_t& facts, std::uint32_t adapter)
{
    return adapter < facts.adapters.size() ? facts.adapters[adapter].desktop : D3DDISPLAYMODE{};
}

bool several_adapters(const std::vector<display_mode_t>& modes)
{
    return std::any_of(modes.begin(), modes.end(),
                       [&](const display_mode_t& mode) { return mode.adapter != modes.front().adapter; });
}

void build_present_parameters(const display_group_t& state)
{
    D3DPRESENT_PARAMETERS& params = d3d::startup_present_parameters();
    params.Windowed = state.windowed ? TRUE : FALSE;
    params.SwapEffect = (state.facts.caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD) != 0 ? D3DSWAPEFFECT_DISCARD
                                                                                                : D3DSWAPEFFECT_COPY;
    params.BackBufferFormat = back_buffer_format(state.facts, state.windowed);
    params.BackBufferWidth = state.width;
    params.BackBufferHeight = state.height;
    params.FullScreen_RefreshRateInHz = state.windowed ? 0 : state.refresh_rate;
    params.PresentationInterval = state.vsync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;
    params.MultiSampleType = D3DMULTISAMPLE_NONE;
}

// Window mode lists the window sizes below the desktop and always offers the standard size, or
// 800×600 on a desktop too small for it.
void list_window_sizes(display_group_t& state)
{
    const D3DDISPLAYMODE desktop = desktop_of(state.facts, 0);
    state.resolutions = enumerate_display_modes(state.facts, desktop.Width, desktop.Height, true);
    const auto listed = [&](std::uint32_t width, std::uint32_t height) {
        return std::any_of(state.resolutions.begin(), state.resolutions.end(),
                           [&](const display_mode_t& mode) { return mode.width == width && mode.height == height; });
    };
    if (!listed(standard_width, standard_height)) {
        const bool small_desktop = desktop.Width < standard_width || desktop.Height < standard_height;
        const display_mode_t added{small_desktop ? 800u : standard_width, small_desktop ? 600u : standard_height, 0,
                                   back_buffer_format(state.facts, true), 0};
        if (!listed(added.width, added.height))
            state.resolutions.push_back(added);
        if (small_desktop && (state.width >= standard_width || state.height >= standard_height)) {
            state.width = 800;
            state.height = 600;
            set_aspect(4, 3);
        }
    }
    std::sort(state.resolutions.begin(), state.resolutions.end(), display_mode_less);
}

// Full screen lists the full-screen modes; a stored mode that is not among them gives way to
// one that is, or to the desktop.
void list_full_screen_modes(display_group_t& state)
{
    state.resolutions = state.full_screen_modes;
    const bool current_listed = std::any_of(state.resolutions.begin(), state.resolutions.end(), [&](const display_mode_t& mode) {
        return mode.width == state.width && mode.height == state.height && mode.refresh_rate == state.refresh_rate &&
               mode.adapter == state.adapter;
    });
    if (current_listed)
        return;
    const display_mode_t* best = nullptr;
    std::uint32_t best_width = 0, best_height = 0;
    for (const display_mode_t& mode : state.resolutions) {
        if ((best_width < state.width && (best_width < mode.width || mode.width >= state.width)) ||
            (best_height < state.height && (best_height < mode.height || mode.height >= state.height))) {
            best = &mode;
            best_width = mode.width;
            best_height = mode.height;
        }
    }
    if (best && best_width > 0 && best_height > 0) {
        state.width = best->width;
        state.height = best->height;
        state.refresh_rate = best->refresh_rate;
        state.adapter = best->adapter;
    } else {
        const D3DDISPLAYMODE desktop = desktop_of(state.facts, state.adapter);
        state.width = desktop.Width;
        state.height = desktop.Height;
    }
    set_aspect(state.width, state.height);
}

std::string item_text(const display_group_t& state, const display_mode_t& mode, bool numbered)
{
    char text[96];
    if (state.windowed) {
        const bool full_screen_possible =
            std::any_of(state.full_screen_modes.begin(), state.full_screen_modes.end(), [&](const display_mode_t& full) {
                return full.adapter == 0 && full.width == mode.width && full.height == mode.height;
            });
        std::snprintf(text, sizeof text, "%4u x %4u%s", unsigned(mode.width), unsigned(mode.height),
                      full_screen_possible ? "" : "（フルスクリーン不可）");
    } else if (numbered) {
        std::snprintf(text, sizeof text, "#%u  %4u x %4u %uHz", unsigned(mode.adapter + 1), unsigned(mode.width),
                      unsigned(mode.height), unsigned(mode.refresh_rate));
    } else {
        std::snprintf(text, sizeof text, "%4u x %4u %uHz", unsigned(mode.width), unsigned(mode.height),
                      unsigned(mode.refresh_rate));
    }
    std::string shown = text;
    const float ratio = float(mode.width) / float(mode.height);
    if (ratio - 16.0f / 9.0f > 0.01f)
        shown += "（標準より横に長い）";
    else if (ratio - 16.0f / 9.0f < -0.01f)
        shown += "（標準より縦に長い）";
    return utf8_to_cp932(shown);
}

void fill_resolution_items(display_group_t& state)
{
    const bool numbered = several_adapters(state.full_screen_modes);
    const D3DFORMAT format = back_buffer_format(state.facts, state.windowed);
    for (std::size_t at = 0; at < state.resolutions.size(); ++at) {
        const display_mode_t& mode = state.resolutions[at];
        state.items.push_back(item_text(state, mode, numbered));
        if (mode.width == state.width && mode.height == state.height && mode.format == format &&
            (state.windowed || (mode.refresh_rate == state.refresh_rate && mode.adapter == state.adapter)))
            state.selected = static_cast<int>(at);
    }
    if (state.items.empty()) {
        state.items.push_back(utf8_to_cp932("対応している解像度がありません。"));
        state.selected = 0;
    }
}

void store_screen_mode(bool full_screen)
{
    const display_group_t& state = group();
    const D3DDISPLAYMODE desktop = desktop_of(state.facts, 0);
    if (!full_screen && (state.width >= desktop.Width || state.height >= desktop.Height)) {
        write("ScreenWidth", standard_width);
        write("ScreenHeight", standard_height);
        write("DisplayAdapter", 0);
    }
    reg_store_dword(main_key, "Fullscreen", full_screen ? 1 : 0, 0);
    load_display_settings();
}

// Every box as it stands after the click that changed one of them, then the screen mode.
void store_check_boxes(const display_group_t& boxes, bool full_screen)
{
    reg_store_dword(main_key, "Vsync", boxes.vsync ? 1 : 0, 1);
    reg_store_dword(main_key, "HWCursor", boxes.hardware_cursor ? 1 : 0, 1);
    reg_store_dword(main_key, "ShaderEnable", boxes.shader ? 1 : 0, 1);
    reg_store_dword(main_key, "WheelEnable", boxes.wheel ? 1 : 0, 1);
    settings.mip_map = boxes.mip_map ? 1 : 0;
    reg_store_dword(main_key, "MipMap", settings.mip_map, 1);
    settings.movie_skip = boxes.movie_skip ? 1 : 0;
    reg_store_dword(main_key, "MovieSkip", settings.movie_skip, 0);
    settings.evr_mode2 = boxes.new_movie_mode ? 1 : static_cast<std::uint32_t>(-1);
    reg_store_dword(main_key, "EvrMode2", settings.evr_mode2, 0);
    store_screen_mode(full_screen);
}

// Full screen on the best adapter's best mode, or its desktop when it lists none.
void choose_best_mode()
{
    const display_group_t& state = group();
    display_mode_t best{};
    const auto on_adapter = std::find_if(state.full_screen_modes.rbegin(), state.full_screen_modes.rend(),
                                         [&](const display_mode_t& mode) { return mode.adapter == state.best_adapter; });
    if (on_adapter != state.full_screen_modes.rend()) {
        best = *on_adapter;
    } else {
        const D3DDISPLAYMODE desktop = desktop_of(state.facts, state.best_adapter);
        best = {desktop.Width, desktop.Height, desktop.RefreshRate, desktop.Format, state.best_adapter};
    }
    write("Fullscreen", 1);
    write_mode(best.width, best.height, best.refresh_rate, best.adapter);
    load_display_settings();
}

void tip(platform::win::dialog_frame_t& frame, const char* utf8) { app::balloon_tip(frame, utf8_to_cp932(utf8)); }

// A check box of the group; true when it was clicked.
bool check(platform::win::dialog_frame_t& frame, int control, const char* label, bool& value, bool enabled,
           const char* help)
{
    frame.set_enabled(enabled);
    const bool clicked = frame.check_box(control, utf8_to_cp932(label), value);
    frame.set_enabled(true);
    tip(frame, help);
    return clicked;
}

} // namespace

const display_group_t& display_group() { return group(); }

void load_display_settings()
{
    display_group_t state;
    state.facts = display_facts_reader()(static_cast<D3DDEVTYPE>(stored("DevType", D3DDEVTYPE_HAL)));
    state.windowed = stored("Fullscreen", 0) == 0 && state.facts.windowed;
    state.vsync = stored("Vsync", 1) != 0;
    state.hardware_cursor = stored("HWCursor", 1) != 0 && colour_cursor(state.facts);
    state.shader = stored("ShaderEnable", 1) != 0 && pixel_shader_20(state.facts);
    state.wheel = stored("WheelEnable", 1) != 0;
    state.mip_map = settings.mip_map != 0;
    state.movie_skip = settings.movie_skip != 0;
    state.new_movie_mode = settings.evr_mode2 == 0 || static_cast<std::int32_t>(settings.evr_mode2) > 0;
    state.refresh_rate = stored("RefreshRate", 0);
    state.adapter = stored("DisplayAdapter", 0);
    state.width = stored("ScreenWidth", standard_width);
    state.height = stored("ScreenHeight", standard_height);
    if (state.adapter >= state.facts.adapters.size() || state.windowed) {
        state.adapter = 0;
        state.refresh_rate = 0;
    }
    set_aspect(state.width, state.height);

    state.full_screen_modes = enumerate_display_modes(state.facts, 0, 0, false);
    std::sort(state.full_screen_modes.begin(), state.full_screen_modes.end(), display_mode_less);
    if (!state.full_screen_modes.empty())
        state.best_adapter = best_display_mode(state.full_screen_modes).adapter;
    if (state.windowed)
        list_window_sizes(state);
    else
        list_full_screen_modes(state);
    fill_resolution_items(state);
    if (state.selected >= 0 && static_cast<std::size_t>(state.selected) < state.resolutions.size()) {
        const display_mode_t& chosen = state.resolutions[static_cast<std::size_t>(state.selected)];
        state.width = chosen.width;
        state.height = chosen.height;
        state.refresh_rate = state.windowed ? 0 : chosen.refresh_rate;
        state.adapter = state.windowed ? 0 : chosen.adapter;
    }
    build_present_parameters(state);
    app::mouse_cursor().hardware = state.hardware_cursor;
    settings.wheel_enable = state.wheel ? 1 : 0;
    group() = std::move(state);
}

void draw_display_group(platform::win::dialog_frame_t& frame)
{
    if (frame.first_turn())
        load_display_settings();
    const display_group_t& state = group();
    bool full_screen = !state.windowed;
    if (check(frame, full_screen_check, "フルスクリーンで表示(&F)", full_screen, state.facts.windowed,
              "画面全体を使ってゲームをプレイします。"))
        store_screen_mode(full_screen);
    int selected = state.selected;
    if (frame.combo(resolution_combo, utf8_to_cp932("解像度(&R)"), state.items, selected) &&
        static_cast<std::size_t>(selected) < state.resolutions.size()) {
        const display_mode_t chosen = state.resolutions[static_cast<std::size_t>(selected)];
        write_mode(chosen.width, chosen.height, chosen.refresh_rate, chosen.adapter);
        load_display_settings();
    }
    tip(frame, "ゲーム画面の解像度を選びます。\r\n下の方ほど高品質ですが、速度が低下することがあります。");
    if (frame.button(default_resolution_button, utf8_to_cp932("解像度を戻す"))) {
        write_mode(standard_width, standard_height, 0, 0);
        load_display_settings();
    }
    tip(frame, "解像度の設定を初期設定に戻します。");
    frame.same_line();
    if (frame.button(best_resolution_button, utf8_to_cp932("最高品質の解像度に設定する")))
        choose_best_mode();
    tip(frame, "画面モードの各設定を現在のデスクトップと同じにします。\r\n"
               "液晶ディスプレイや高解像度でゲームを楽しみたい方向けですが、高速なビデオカードが必要です。");
    frame.same_line();
    if (frame.button(standard_display_button, utf8_to_cp932("標準的な設定にする"))) {
        reg_store_dword(main_key, "Fullscreen", 0, 0);
        write_mode(standard_width, standard_height, 0, 0);
        load_display_settings();
    }
    tip(frame, "画面モードの各設定を初期設定に戻します。");

    display_group_t boxes = state;
    bool clicked = check(frame, vsync_check, "垂直同期を行う(&V)", boxes.vsync, true,
                         "表示速度をディスプレイ機器の垂直同期に合わせます。");
    clicked |= check(frame, hardware_cursor_check, "ハードウェアカーソルを使用する(&H)", boxes.hardware_cursor,
                     colour_cursor(state.facts),
                     "ハードウェアカーソル機能がある場合、使用することでカーソルの動きをスムーズにします。\r\n"
                     "マウスカーソルがうまく動かない場合や、マウスを動かしている間ゲーム進行が止まる場合は無効にしてみてください。");
    clicked |= check(frame, shader_check, "シェーダを使用する(&S)", boxes.shader, pixel_shader_20(state.facts),
                     "シェーダ機能を有効にし描画品質を向上させます。\r\n正常に表示されない場合は無効にしてみてください。");
    clicked |= check(frame, mip_map_check, "ミップマップを使用する(&M)", boxes.mip_map, true,
                     "ミップマップ機能を有効にし描画品質を向上させます。\r\n"
                     "正常に表示されない場合やビデオメモリが少ない場合は無効にしてみてください。");
    clicked |= check(frame, wheel_check, "マウスホイールを使用する(&W)", boxes.wheel, true,
                     "マウスホイールによる操作を受け付けます。");
    if (clicked)
        store_check_boxes(boxes, full_screen);
}

void reset_display_group()
{
    for (const char* name : {"Fullscreen", "Fullcolor", "DepthFormat", "FieldReduce", "CharReduce", "HWCursor", "Vsync",
                             "ShaderEnable", "WheelEnable", "MipMap", "DwmComposition", "D3D9On12", "MovieSkip", "EvrMode2"})
        reg_delete_value(settings_key::product, main_key, name);
    settings.mip_map = 1;
    settings.dwm_composition = 1;
    settings.d3d9_on_12 = 0;
    settings.movie_skip = 0;
    settings.evr_mode2 = 0;
    write_mode(standard_width, standard_height, 0, 0);
    for (const char* name : {"DrawMode", "DepthFormat", "FieldReduce", "CharReduce"})
        write(name, 0);
    load_display_settings();
}

} // namespace orvane::front
