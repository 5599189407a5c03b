#pragma once
// The "ボイス" page of the settings dialog: the scenario's voices on or off per speaker and per
// group (men, women), a volume per speaker set in a pop-up, and whether advancing a message
// stops the voice playing.
#include "front/settings/voice_rows.h"
#include "front/settings/voice_volume_popup.h"
#include "platform/win/dialog.h"

#include <functional>

namespace orvane::front {

inline constexpr int male_voices_check = 1307;
inline constexpr int female_voices_check = 1308;
inline constexpr int voice_skip_check = 1309;
inline constexpr int reset_voice_page_button = 1310;

// The page as it shows: the group boxes and the rows.
struct voice_page_view_t {
    bool men_on = true;
    bool women_on = true;
    bool voice_skip = false;
    std::array<voice_row_view_t, voice_row_count> rows;
};
const voice_page_view_t& voice_page_view();

// What a row's volume button opens: the pop-up, unless a test puts another runner here.
using voice_popup_runner_t = std::function<int(voice_volume_record_t&)>;
voice_popup_runner_t& voice_popup_runner();

// The page's parts (see settings_page_t) and its reset.
void open_voice_page();
void draw_voice_page(platform::win::dialog_frame_t& frame);
void close_voice_page();
void reset_voice_page();

// Gives the dialog's "ボイス" tab this page.
void install_voice_page();

} // namespace orvane::front
