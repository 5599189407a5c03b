#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The settings read at start-up, each with its built-in default. Start-up reads the stored
// values over the defaults (read_startup_settings); the settings dialogs write single values
// back when they change (reg_store_dword and friends).
namespace orvane {

// Hue (0-359), saturation, value and alpha (0-255 each) of the message window colour.
using wnd_color_hsv_t = std::array<std::int32_t, 4>;

struct settings_t {
    std::uint32_t d3d9_on_12 = 0;
    std::uint32_t msg_skip_unseen = 0;
    std::uint32_t msg_skip_low_cancel = 0;
    std::uint32_t text_speed = 8;
    std::uint32_t msg_auto_interval = 1000;
    std::uint32_t msg_auto_unit = 60;
    std::uint32_t msg_auto_no_voice_to_skip = 0;
    std::uint32_t msg_use_ruby = 1;
    std::uint32_t msg_already_color = 0;
    std::uint32_t msg_btn_auto_hide = 0;
    std::uint32_t voice_skip = 0;
    std::uint32_t master_volume = 100;
    std::uint32_t sound_volume = 95;
    std::uint32_t music_volume = 35;
    std::uint32_t voice_volume = 100;
    std::uint32_t back_volume = 100;
    std::uint32_t master_mute = 0;
    std::uint32_t sound_mute = 0;
    std::uint32_t music_mute = 0;
    std::uint32_t voice_mute = 0;
    std::uint32_t back_mute = 0;
    std::uint32_t voice_power = 0;
    std::uint32_t music_device = 1; // 0 none, 1 streamed WAV, 2 CD audio
    std::uint32_t adv_effect_enable = 1;
    std::uint32_t enable_image_cache = 0;
    std::uint32_t limit_difference_cg = 0;
    std::uint32_t pause_inactive = 0;
    std::uint32_t mip_map = 1;
    std::uint32_t dwm_composition = 1;
    std::uint32_t movie_skip = 0;
    std::uint32_t evr_mode2 = 0;
    std::uint32_t h_scene_skip = 1;
    std::uint32_t shadow_enable = 1;
    std::uint32_t glare_enable = 1;
    std::uint32_t bump_enable = 1;
    std::uint32_t reflect_level = 1;
    // Field and effect textures, and character sprites, load at 1 / 2^n of their size (n > 0).
    std::int32_t field_reduce = 0;
    std::int32_t char_reduce = 0;
    wnd_color_hsv_t wnd_color_hsv = {0, 0, 255, 153};
    std::uint32_t wnd_color = 0x99FFFFFF;
    std::uint32_t balloon_enable = 1;
    std::uint32_t balloon_time = 500; // milliseconds
    std::uint32_t cursor_auto_move = 1;
    std::uint32_t cursor_speed = 4;
    std::uint32_t cursor_image = 2;
    std::uint32_t window_disguise_type = 2;
    std::uint32_t full_screen_disguise_type = 2;
    std::uint32_t capture_format = 3; // 0 BMP, 1 JPEG, 3 PNG, 4 DDS, 6 DIB
    std::uint32_t connect_network = 1;
    std::uint32_t auto_update = 1;
    std::string user_account; // at most user_account_capacity bytes; private: never logged
    std::uint32_t texture_filter_min = 1;
    std::uint32_t texture_filter_mag = 1;
    std::uint32_t wheel_enable = 1; // set by the launcher's display settings
    // The battle options, read at start-up and changed in place by F12 and the camp's lists.
    std::uint32_t btl_skip_enable = 0;  // non-zero: the dungeon always plays its turns fast
    std::uint32_t btl_text_visible = 1; // non-zero: the battle log's texts are shown (F12)
    std::uint32_t btl_reopen = 1;       // kept and stored; nothing else reads it
    std::uint32_t btl_exclamation = 1;  // non-zero: enemies sighted for the first time are marked
    std::uint32_t btl_sort_mode = 2;    // the camp's sorting: 0 never, 1 not in the dungeon, 2 on request, 3 always
};

extern settings_t settings;

// The highest camp sorting mode; a stored one above it reads as the default.
inline constexpr std::uint32_t last_btl_sort_mode = 3;

// The defaults of the volumes that fall back when a stored value is above 100.
inline constexpr std::uint32_t default_sound_volume = 95;
inline constexpr std::uint32_t default_music_volume = 35;
inline constexpr std::uint32_t default_voice_volume = 100;
inline constexpr std::uint32_t default_back_volume = 100;
// The account record as the settings page packs it: its text (at most 1024 bytes) packed with
// zlib's worst-case growth and the block header.
inline constexpr std::uint32_t user_account_capacity = 1100;

// `EnableImageCache` is on by default on machines with at least 1 GiB of memory.
std::uint32_t default_enable_image_cache(std::uint64_t total_physical_memory);

// Reads every start-up value from "main", in the program's order, over the current values;
// derives the colour from the HSV record (or the HSV record from the colour when the record is
// not stored as 16 bytes), and puts a stored sound, music, voice or background volume above
// 100 back to its own default. The master volume is not limited.
void read_startup_settings();

// When `ConnectNetwork` is not stored, asks the user (true: yes) and stores the answer; when
// `AutoUpdate` is not stored it takes the value of `ConnectNetwork` and is stored.
void settle_network_options(const std::function<bool()>& ask_connect_network);

// Stores BtlSkipEnable, BtlTextVisible, BtlReopen, BtlExclamation and BtlSortMode, in this order,
// each by the store rule against its default.
void store_battle_options();

// Writes `WndColorHSV` unless it is the default and nothing is stored: 1, 0 or -1 as
// reg_store_dword.
int store_wnd_color_hsv();

// The colour of a message window HSV record, and the record of a colour.
std::uint32_t hsv_to_color(const wnd_color_hsv_t& hsv);
wnd_color_hsv_t color_to_hsv(std::uint32_t color);

} // namespace orvane
