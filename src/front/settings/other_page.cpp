#include "front/settings/other_page.h"

#include "app/window/balloon_tip.h"
#include "app/frame/frame.h"
#include "app/cursor/mouse_cursor.h"
#include "app/window/window_placement.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/log/system_helpers.h"
#include "foundation/settings/dword_settings.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "foundation/settings/sort_mode_texts.h"
#include "front/settings/settings_dialog.h"
#include "front/settings/settings_page_reset.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

constexpr std::uint32_t balloon_time_step = 500;

constexpr std::array<const char*, 4> cursor_speed_names = {"瞬時", "高速", "中速", "低速"};
constexpr std::array<const char*, 4> disguise_names = {"偽装しない", "全面真っ黒にする", "メモ帳を装う", "タスクトレイに格納"};
constexpr std::size_t full_screen_disguises = 3;

struct filter_level_t {
    const char* name;
    DWORD min_cap;
    DWORD mag_cap;
    DWORD anisotropy; // the least MaxAnisotropy, 0 for none
};
constexpr std::array<filter_level_t, 6> filter_levels = {{
    {"なし", D3DPTFILTERCAPS_MINFPOINT, D3DPTFILTERCAPS_MAGFPOINT, 0},
    {"線形", D3DPTFILTERCAPS_MINFLINEAR, D3DPTFILTERCAPS_MAGFLINEAR, 0},
    {"異方性(x2)", D3DPTFILTERCAPS_MINFANISOTROPIC, D3DPTFILTERCAPS_MAGFANISOTROPIC, 2},
    {"異方性(x4)", D3DPTFILTERCAPS_MINFANISOTROPIC, D3DPTFILTERCAPS_MAGFANISOTROPIC, 4},
    {"異方性(x8)", D3DPTFILTERCAPS_MINFANISOTROPIC, D3DPTFILTERCAPS_MAGFANISOTROPIC, 8},
    {"異方性(x16)", D3DPTFILTERCAPS_MINFANISOTROPIC, D3DPTFILTERCAPS_MAGFANISOTROPIC, 16},
}};
constexpr std::uint32_t default_filter_level = 1;

struct help_t {
    int control;
    const char* text; // UTF-8
};
constexpr std::array<help_t, 16> other_page_help = {{
    {balloon_check, "特定のメニューで説明が吹き出しで表示されます。"},
    {balloon_time_trackbar, "説明ウィンドウを表示するまでの時間を調整します。"},
    {cursor_auto_move_check, "メニューが表示されたときに自動的にマウスカーソルが移動します。"},
    {cursor_speed_trackbar, "自動的に移動するときのマウスカーソルの速度を調整します。"},
    {cursor_image_combo, "マウスカーソルの見た目を変更します。"},
    {scenario_effects_check, "シナリオパートのエフェクトを有効にします。\r\n無効にするとエフェクトが抑えられ、より高速に動作するようになります。"},
    {image_cache_check, "画像を再利用し、高速に早送りやパートの切り替えをできるようにします。\r\nメモリが少ない環境では効果が弱い場合があります。"},
    {filter_min_combo, "画像を表示するときの補間の種類を選びます。\r\n基本的に下のものほど滑らかになります。"},
    {filter_mag_combo, "画像を表示するときの補間の種類を選びます。\r\n基本的に下のものほど滑らかになります。"},
    {window_disguise_combo, "ウィンドウモード時の偽装の種類です。\r\nゲーム中にF1を押すと偽装します。"},
    {full_screen_disguise_combo, "フルスクリーン時の偽装の種類です。\r\nゲーム中にF1を押すと偽装します。"},
    {pause_inactive_check, "デスクトップやほかのウィンドウをクリックするなどして\r\nゲームを非アクティブにしたときに、ゲームの進行を一時的に停止します。"},
    {battle_skip_check, "敵と接近中や、何かの上に乗ってもスキップ状態を解除しません。"},
    {battle_text_check, "敵の残りＨＰや、罠の名前などを常に表示します。"},
    {battle_sort_combo, sort_mode_help},
    {battle_exclamation_check, "通路で敵と遭遇した時に、！マークを表示し一瞬立ち止まります。"},
}};

// Stored with the store rule as the page closes, in this order, each against its built-in
// default; `EnableImageCache` and `CursorImage` have defaults of their own, `PauseInactive` is
// stored in window mode only.
constexpr std::array<dword_setting_t, 12> plain_stored = {
    dword_setting("BalloonEnable"),
    dword_setting("BalloonTime"),
    dword_setting("AdvEffectEnable"),
    dword_setting("ShadowEnable"),
    dword_setting("GlareEnable"),
    dword_setting("BumpEnable"),
    dword_setting("ReflectLevel"),
    dword_setting("CursorAutoMove"),
    dword_setting("CursorSpeed"),
    dword_setting("HSceneSkip"),
    dword_setting("WindowDisguiseType"),
    dword_setting("FullScreenDisguiseType"),
};
constexpr std::array<const char*, 15> reset_deleted = {
    "BalloonEnable", "BalloonTime",  "AdvEffectEnable", "EnableImageCache", "ShadowEnable",
    "GlareEnable",   "BumpEnable",   "ReflectLevel",    "CursorAutoMove",   "CursorSpeed",
    "CursorImage",   "HSceneSkip",   "WindowDisguiseType", "FullScreenDisguiseType", "PauseInactive"};

struct other_page_state_t {
    bool pause_inactive = false;
    bool scenario_effects = true;
    bool image_cache = false;
    bool battle_skip = false;
    bool battle_text = true;
    bool battle_exclamation = false;
    std::vector<int> min_levels, mag_levels;
    int min_choice = -1, mag_choice = -1;
};

other_page_state_t& other_page_state()
{
    static other_page_state_t state;
    return state;
}

bool windowed() { return app::windowed_now != 0; }

std::uint32_t image_cache_default() { return default_enable_image_cache(total_physical_memory()); }

std::uint32_t startup_cursor_image() { return app::mouse_cursor().startup_cursor_image; }

void help(platform::win::dialog_frame_t& frame, int control)
{
    for (const help_t& entry : other_page_help)
        if (entry.control == control)
            app::balloon_tip(frame, utf8_to_cp932(entry.text));
}

int choice_of_level(const std::vector<int>& levels, std::uint32_t level)
{
    const auto found = std::find(levels.begin(), levels.end(), static_cast<int>(level));
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

std::vector<std::string> level_names(const std::vector<int>& levels)
{
    std::vector<std::string> names;
    for (const int level : levels)
        names.push_back(utf8_to_cp932(filter_levels[static_cast<std::size_t>(level)].name));
    return names;
}

std::vector<std::string> names_of(const char* const* names, std::size_t count)
{
    std::vector<std::string> converted;
    for (std::size_t at = 0; at < count; ++at)
        converted.push_back(utf8_to_cp932(names[at]));
    return converted;
}

void fill_filter_combos()
{
    other_page_state_t& state = other_page_state();
    reg_read_value("main", "TextureFilterMin", &settings.texture_filter_min, 4);
    reg_read_value("main", "TextureFilterMag", &settings.texture_filter_mag, 4);
    const D3DApp* app = D3D_GetApp();
    const D3DCAPS9 caps = app ? app->caps : D3DCAPS9{};
    state.min_levels = offered_filter_levels(caps, false);
    state.mag_levels = offered_filter_levels(caps, true);
    state.min_choice = choice_of_level(state.min_levels, settings.texture_filter_min);
    state.mag_choice = choice_of_level(state.mag_levels, settings.texture_filter_mag);
}

// The cursor follows the page's values at once.
void apply_cursor_settings()
{
    auto& cursor = app::mouse_cursor();
    cursor.auto_move = settings.cursor_auto_move != 0;
    cursor.speed = static_cast<std::int32_t>(settings.cursor_speed);
    cursor.cursor_image = settings.cursor_image;
}

void draw_cursor_group(platform::win::dialog_frame_t& frame)
{
    bool auto_move = settings.cursor_auto_move != 0;
    if (frame.check_box(cursor_auto_move_check, utf8_to_cp932("マウスカーソル自動移動"), auto_move)) {
        settings.cursor_auto_move = auto_move ? 1 : 0;
        apply_cursor_settings();
    }
    help(frame, cursor_auto_move_check);
    frame.set_enabled(auto_move);
    int position = 5 - static_cast<int>(std::clamp<std::uint32_t>(settings.cursor_speed, 1, 4));
    if (frame.slider(cursor_speed_trackbar, cursor_speed_label(settings.cursor_speed), 1, 4, position)) {
        settings.cursor_speed = static_cast<std::uint32_t>(5 - position);
        apply_cursor_settings();
    }
    help(frame, cursor_speed_trackbar);
    frame.set_enabled(true);

    std::vector<std::string> names;
    for (const app::cursor_entry_t& entry : app::mouse_cursor().cursor_table)
        names.push_back(entry.display_name);
    int image = static_cast<int>(settings.cursor_image);
    if (frame.combo(cursor_image_combo, utf8_to_cp932("カーソル"), names, image) && image >= 0) {
        settings.cursor_image = static_cast<std::uint32_t>(image);
        apply_cursor_settings();
    }
    help(frame, cursor_image_combo);
}

void draw_balloon_group(platform::win::dialog_frame_t& frame)
{
    bool enabled = settings.balloon_enable != 0;
    if (frame.check_box(balloon_check, utf8_to_cp932("説明ウィンドウ"), enabled))
        settings.balloon_enable = enabled ? 1 : 0;
    help(frame, balloon_check);
    frame.set_enabled(enabled);
    int position = static_cast<int>(std::min<std::uint32_t>(settings.balloon_time / balloon_time_step, 3));
    if (frame.slider(balloon_time_trackbar, balloon_time_label(settings.balloon_time), 0, 3, position))
        settings.balloon_time = static_cast<std::uint32_t>(position) * balloon_time_step;
    help(frame, balloon_time_trackbar);
    frame.set_enabled(true);
}

void draw_disguise_group(platform::win::dialog_frame_t& frame)
{
    int window_type = static_cast<int>(settings.window_disguise_type);
    if (frame.combo(window_disguise_combo, utf8_to_cp932("ウィンドウ時の偽装"), names_of(disguise_names.data(), disguise_names.size()),
                    window_type) && window_type >= 0)
        settings.window_disguise_type = static_cast<std::uint32_t>(window_type);
    help(frame, window_disguise_combo);
    int full_type = static_cast<int>(settings.full_screen_disguise_type);
    if (frame.combo(full_screen_disguise_combo, utf8_to_cp932("フルスクリーン時の偽装"),
                    names_of(disguise_names.data(), full_screen_disguises), full_type) && full_type >= 0)
        settings.full_screen_disguise_type = static_cast<std::uint32_t>(full_type);
    help(frame, full_screen_disguise_combo);
}

// A filter chosen is used and stored at once, and a frame drawn behind the dialog shows it.
void draw_filter(platform::win::dialog_frame_t& frame, int control, const char* label, const std::vector<int>& levels,
                 int& choice, std::uint32_t settings_t::*value, const char* name)
{
    if (frame.combo(control, utf8_to_cp932(label), level_names(levels), choice) && choice >= 0) {
        settings.*value = static_cast<std::uint32_t>(levels[static_cast<std::size_t>(choice)]);
        reg_store_dword("main", name, settings.*value, default_filter_level);
        D3DApplication::Present(false);
    }
    help(frame, control);
}

void draw_checks(platform::win::dialog_frame_t& frame)
{
    other_page_state_t& state = other_page_state();
    frame.set_enabled(windowed());
    frame.check_box(pause_inactive_check, utf8_to_cp932("非アクティブ時に一時停止する"), state.pause_inactive);
    help(frame, pause_inactive_check);
    frame.set_enabled(true);
    frame.check_box(scenario_effects_check, utf8_to_cp932("シナリオパートのエフェクトを有効化"), state.scenario_effects);
    help(frame, scenario_effects_check);
    frame.check_box(image_cache_check, utf8_to_cp932("画像を再利用し高速化する"), state.image_cache);
    help(frame, image_cache_check);
}

// The sorting mode changes at once; the three boxes are read as the page closes.
void draw_battle_group(platform::win::dialog_frame_t& frame)
{
    other_page_state_t& state = other_page_state();
    frame.check_box(battle_skip_check, utf8_to_cp932("バトル中のスキップを常時有効"), state.battle_skip);
    help(frame, battle_skip_check);
    frame.check_box(battle_text_check, utf8_to_cp932("ユニット情報の表示を常時有効"), state.battle_text);
    help(frame, battle_text_check);
    frame.check_box(battle_exclamation_check, utf8_to_cp932("遭遇時にびっくりして立ち止まる"), state.battle_exclamation);
    help(frame, battle_exclamation_check);
    int mode = static_cast<int>(settings.btl_sort_mode);
    if (frame.combo(battle_sort_combo, utf8_to_cp932("整頓"), names_of(sort_mode_names.data(), sort_mode_names.size()),
                    mode) && mode >= 0)
        settings.btl_sort_mode = static_cast<std::uint32_t>(mode);
    help(frame, battle_sort_combo);
}

void show_checks_from_settings()
{
    other_page_state_t& state = other_page_state();
    state.pause_inactive = settings.pause_inactive != 0 || !windowed();
    state.scenario_effects = settings.adv_effect_enable != 0;
    state.image_cache = settings.enable_image_cache != 0;
    state.battle_skip = settings.btl_skip_enable != 0;
    state.battle_text = settings.btl_text_visible != 0;
    state.battle_exclamation = settings.btl_exclamation != 0;
}

} // namespace

std::string balloon_time_label(std::uint32_t balloon_time)
{
    char text[64];
    std::snprintf(text, sizeof text, "表示まで %u.%u秒", balloon_time / 1000, balloon_time / 100 % 10);
    return utf8_to_cp932(text);
}

std::string cursor_speed_label(std::uint32_t cursor_speed)
{
    const std::size_t index = std::clamp<std::uint32_t>(cursor_speed, 1, 4) - 1;
    return utf8_to_cp932(std::string("速度(") + cursor_speed_names[index] + ")");
}

std::vector<int> offered_filter_levels(const D3DCAPS9& caps, bool magnification)
{
    std::vector<int> levels;
    for (std::size_t level = 0; level < filter_levels.size(); ++level) {
        const filter_level_t& entry = filter_levels[level];
        if ((caps.TextureFilterCaps & (magnification ? entry.mag_cap : entry.min_cap)) != 0 &&
            caps.MaxAnisotropy >= entry.anisotropy)
            levels.push_back(static_cast<int>(level));
    }
    return levels;
}

void open_other_page()
{
    show_checks_from_settings();
    fill_filter_combos();
}

void draw_other_page(platform::win::dialog_frame_t& frame)
{
    other_page_state_t& state = other_page_state();
    draw_cursor_group(frame);
    draw_balloon_group(frame);
    draw_disguise_group(frame);
    draw_filter(frame, filter_min_combo, "フィルタ(min)", state.min_levels, state.min_choice,
                &settings_t::texture_filter_min, "TextureFilterMin");
    draw_filter(frame, filter_mag_combo, "フィルタ(max)", state.mag_levels, state.mag_choice,
                &settings_t::texture_filter_mag, "TextureFilterMag");
    draw_checks(frame);
    draw_battle_group(frame);
    if (reset_page_confirmed(frame, reset_other_page_button))
        reset_other_page();
}

void close_other_page()
{
    const other_page_state_t& state = other_page_state();
    settings.btl_skip_enable = state.battle_skip ? 1 : 0;
    settings.btl_text_visible = state.battle_text ? 1 : 0;
    settings.btl_exclamation = state.battle_exclamation ? 1 : 0;
    store_battle_options();
    settings.adv_effect_enable = state.scenario_effects ? 1 : 0;
    settings.enable_image_cache = state.image_cache ? 1 : 0;
    if (windowed())
        settings.pause_inactive = state.pause_inactive ? 1 : 0;
    const settings_t defaults;
    for (const dword_setting_t& stored : plain_stored)
        reg_store_dword("main", stored.name, settings.*stored.value, defaults.*stored.value);
    reg_store_dword("main", "EnableImageCache", settings.enable_image_cache, image_cache_default());
    reg_store_dword("main", "CursorImage", settings.cursor_image, startup_cursor_image());
    if (windowed())
        reg_store_dword("main", "PauseInactive", settings.pause_inactive, defaults.pause_inactive);
    if (settings.enable_image_cache == 0)
        D3D_ClearImageCache();
}

void reset_other_page()
{
    const settings_t defaults;
    settings.cursor_auto_move = defaults.cursor_auto_move;
    settings.cursor_speed = defaults.cursor_speed;
    settings.cursor_image = startup_cursor_image();
    settings.balloon_enable = defaults.balloon_enable;
    settings.balloon_time = defaults.balloon_time;
    settings.window_disguise_type = defaults.window_disguise_type;
    settings.full_screen_disguise_type = defaults.full_screen_disguise_type;
    apply_cursor_settings();
    // The combos show the linear filter; the filters in use stay until the page opens again.
    other_page_state_t& state = other_page_state();
    state.min_choice = choice_of_level(state.min_levels, default_filter_level);
    state.mag_choice = choice_of_level(state.mag_levels, default_filter_level);
    for (const char* name : {"TextureFilterMin", "TextureFilterMag"})
        if (reg_value_exists("main", name))
            reg_write_dword("main", name, default_filter_level);
    settings.pause_inactive = defaults.pause_inactive;
    settings.adv_effect_enable = defaults.adv_effect_enable;
    settings.enable_image_cache = image_cache_default();
    settings.h_scene_skip = defaults.h_scene_skip;
    for (const char* name : reset_deleted)
        reg_delete_value(settings_key::product, "main", name);
    // The battle options; BtlReopen has no control and keeps its value.
    settings.btl_skip_enable = defaults.btl_skip_enable;
    settings.btl_text_visible = defaults.btl_text_visible;
    settings.btl_exclamation = defaults.btl_exclamation;
    settings.btl_sort_mode = defaults.btl_sort_mode;
    show_checks_from_settings();
    for (const char* name : {"BtlSkipEnable", "BtlTextVisible", "BtlExclamation", "BtlSortMode"})
        reg_delete_value(settings_key::product, "main", name);
}

void install_other_page()
{
    settings_page_t& other = settings_page(settings_tab_of_command(settings_command_other));
    other.open = open_other_page;
    other.draw = draw_other_page;
    other.close = close_other_page;
}

} // namespace orvane::front
