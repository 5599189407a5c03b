#pragma once
#include "foundation/settings/settings.h"

#include <cstdint>
#include <string_view>

// The 32-bit settings under their stored names, declared once: start-up reads them and the
// settings pages store them by these names.
namespace orvane {

struct dword_setting_t {
    const char* name;
    std::uint32_t settings_t::*value;
};

// In the order start-up reads them.
inline constexpr dword_setting_t startup_dwords[] = {
    {"D3D9On12", &settings_t::d3d9_on_12},
    {"MsgSkipUnseen", &settings_t::msg_skip_unseen},
    {"MsgSkipLowCancel", &settings_t::msg_skip_low_cancel},
    {"TextSpeed", &settings_t::text_speed},
    {"MsgAutoInterval", &settings_t::msg_auto_interval},
    {"MsgAutoUnit", &settings_t::msg_auto_unit},
    {"MsgAutoNoVoiceToSkip", &settings_t::msg_auto_no_voice_to_skip},
    {"MsgUseRuby", &settings_t::msg_use_ruby},
    {"MsgAlreadyColor", &settings_t::msg_already_color},
    {"MsgBtnAutoHide", &settings_t::msg_btn_auto_hide},
    {"VoiceSkip", &settings_t::voice_skip},
    {"MasterVolume", &settings_t::master_volume},
    {"SoundVolume", &settings_t::sound_volume},
    {"MusicVolume", &settings_t::music_volume},
    {"VoiceVolume", &settings_t::voice_volume},
    {"BackVolume", &settings_t::back_volume},
    {"MasterMute", &settings_t::master_mute},
    {"SoundMute", &settings_t::sound_mute},
    {"MusicMute", &settings_t::music_mute},
    {"VoiceMute", &settings_t::voice_mute},
    {"BackMute", &settings_t::back_mute},
    {"VoicePower", &settings_t::voice_power},
    {"MusicDevice", &settings_t::music_device},
    {"AdvEffectEnable", &settings_t::adv_effect_enable},
    {"EnableImageCache", &settings_t::enable_image_cache},
    {"LimitDifferenceCG", &settings_t::limit_difference_cg},
    {"PauseInactive", &settings_t::pause_inactive},
    {"MipMap", &settings_t::mip_map},
    {"DwmComposition", &settings_t::dwm_composition},
    {"MovieSkip", &settings_t::movie_skip},
    {"EvrMode2", &settings_t::evr_mode2},
    {"HSceneSkip", &settings_t::h_scene_skip},
    {"ShadowEnable", &settings_t::shadow_enable},
    {"GlareEnable", &settings_t::glare_enable},
    {"BumpEnable", &settings_t::bump_enable},
    {"ReflectLevel", &settings_t::reflect_level},
    {"BtlSkipEnable", &settings_t::btl_skip_enable},
    {"BtlTextVisible", &settings_t::btl_text_visible},
    {"BtlReopen", &settings_t::btl_reopen},
    {"BtlExclamation", &settings_t::btl_exclamation},
    {"BtlSortMode", &settings_t::btl_sort_mode},
};

// Read after the colour: the values that follow `WndColor` in the start-up order.
inline constexpr dword_setting_t later_startup_dwords[] = {
    {"BalloonEnable", &settings_t::balloon_enable},
    {"BalloonTime", &settings_t::balloon_time},
    {"CursorAutoMove", &settings_t::cursor_auto_move},
    {"CursorSpeed", &settings_t::cursor_speed},
    {"CursorImage", &settings_t::cursor_image},
    {"WindowDisguiseType", &settings_t::window_disguise_type},
    {"FullScreenDisguiseType", &settings_t::full_screen_disguise_type},
    {"CaptureFormat", &settings_t::capture_format},
    {"ConnectNetwork", &settings_t::connect_network},
    {"AutoUpdate", &settings_t::auto_update},
};

// The window colour as a plain value; start-up reads it through its HSV record.
inline constexpr dword_setting_t wnd_color_dword = {"WndColor", &settings_t::wnd_color};

// The setting stored under `name`; a name that is none fails to compile.
consteval dword_setting_t dword_setting(std::string_view name)
{
    for (const dword_setting_t& setting : startup_dwords)
        if (name == setting.name)
            return setting;
    for (const dword_setting_t& setting : later_startup_dwords)
        if (name == setting.name)
            return setting;
    if (name == wnd_color_dword.name)
        return wnd_color_dword;
    throw "no 32-bit setting of this name";
}

} // namespace orvane
