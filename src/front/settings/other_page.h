#pragma once
// The "その他" page of the settings dialog: the mouse cursor's glide and image, the help balloons,
// the window disguises, the texture filters, the image cache, pausing while inactive, the
// scenario's effects and the battle options.
#include "platform/d3d9/d3d9_types.h"
#include "platform/win/dialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::front {

inline constexpr int cursor_auto_move_check = 1203;
inline constexpr int cursor_speed_trackbar = 1205;
inline constexpr int balloon_check = 1206;
inline constexpr int balloon_time_trackbar = 1208;
inline constexpr int window_disguise_combo = 1209;
inline constexpr int full_screen_disguise_combo = 1210;
inline constexpr int cursor_image_combo = 1211;
inline constexpr int pause_inactive_check = 1212;
inline constexpr int scenario_effects_check = 1213;
inline constexpr int filter_min_combo = 1214;
inline constexpr int filter_mag_combo = 1215;
inline constexpr int reset_other_page_button = 1216;
inline constexpr int image_cache_check = 1352;
inline constexpr int battle_skip_check = 1336;
inline constexpr int battle_text_check = 1337;
inline constexpr int battle_exclamation_check = 1358;
inline constexpr int battle_sort_combo = 1359;

// The balloon delay's label, code page 932: "表示まで 1.5秒" for 1500 ms.
std::string balloon_time_label(std::uint32_t balloon_time);
// The cursor speed's label, code page 932: "速度(瞬時)" for 1 ... "速度(低速)" for 4.
std::string cursor_speed_label(std::uint32_t cursor_speed);

// The texture filter levels (0 "なし" ... 5 "異方性(x16)") a device offers, in level order.
std::vector<int> offered_filter_levels(const D3DCAPS9& caps, bool magnification);

// The page's parts (see settings_page_t) and its reset.
void open_other_page();
void draw_other_page(platform::win::dialog_frame_t& frame);
void close_other_page();
void reset_other_page();

// Gives the dialog's "その他" tab this page.
void install_other_page();

} // namespace orvane::front
