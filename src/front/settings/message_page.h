#pragma once
// The message page of the settings dialog: text speed with its running sample, the automatic
// mode's speed, the fast-forward, ruby, read-colour and button options, and the opacity of the
// message window.
#include "platform/win/dialog.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane::front {

inline constexpr int text_speed_trackbar = 1253;
inline constexpr int text_sample_edit = 1255;
inline constexpr int auto_speed_trackbar = 1260;
inline constexpr int auto_skip_unvoiced_check = 1261;
inline constexpr int skip_unseen_check = 1257;
inline constexpr int skip_low_cancel_check = 1258;
inline constexpr int use_ruby_check = 1262;
inline constexpr int already_read_colour_check = 1263;
inline constexpr int buttons_auto_hide_check = 1264;
inline constexpr int opacity_trackbar = 1325;
inline constexpr int opacity_edit = 1251;
inline constexpr int message_font_face_edit = 1340;
inline constexpr int message_font_button = 1339;
inline constexpr int font_offset_button = 1347;
inline constexpr int reset_message_page_button = 1265;

// The automatic mode's speeds, slowest first, with the label each shows.
struct auto_level_t {
    std::uint32_t unit;
    std::uint32_t interval;
    const char* label; // UTF-8
};
inline constexpr std::array<auto_level_t, 5> auto_levels = {{
    {100, 2000, "速度（鈍速）"},
    {80, 1500, "速度（低速）"},
    {60, 1000, "速度（普通）"},
    {35, 700, "速度（高速）"},
    {10, 300, "速度（超速）"},
}};
// The first level whose unit is at most `unit`; the middle one when none is.
int auto_level_of_unit(std::uint32_t unit);

// Microseconds per character of the message window at a text speed (0 shows all at once);
// speeds above 12 count as 12.
std::int64_t text_delay_microseconds(std::uint32_t text_speed);

// The sample message, revealed a character at a time at the text speed and started again half
// a second after the last character.
class text_sample_t {
public:
    static constexpr int characters = 15;
    void restart();
    void advance(std::int64_t elapsed_microseconds, std::uint32_t text_speed);
    int shown() const { return shown_; }
    // The characters shown, code page 932.
    std::string text() const;

private:
    int shown_ = 0;
    std::int64_t accumulated_ = 0;
};

// Sets the window colour's alpha (clamped to 0-255) in the live HSV record and colour.
void set_window_opacity(int alpha);

// The page's parts (see settings_page_t) and its reset.
void open_message_page();
void draw_message_page(platform::win::dialog_frame_t& frame);
void close_message_page();
void reset_message_page();

// Gives the dialog's "メッセージ" tab this page.
void install_message_page();

} // namespace orvane::front
