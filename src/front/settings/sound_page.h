#pragma once
// The sound page of the settings dialog: the volumes of the master, music, sound-effect, voice
// and background-voice channels, each with its mute, and the louder voices.
#include "front/settings/volume_row.h"
#include "platform/win/dialog.h"

namespace orvane::front {

inline constexpr volume_controls_t master_volume_controls = {1232, 1233, 1231, 1234};
inline constexpr volume_controls_t music_volume_controls = {1236, 1237, 1235, 1238};
inline constexpr volume_controls_t sound_volume_controls = {1240, 1241, 1239, 1242};
inline constexpr volume_controls_t voice_volume_controls = {1244, 1245, 1243, 1246};
inline constexpr volume_controls_t back_volume_controls = {1252, 1254, 1250, 1256};
inline constexpr int voice_power_check = 1247;
inline constexpr int reset_sound_page_button = 1248;

// The samples the rows preview and the voice the louder-voice box plays.
inline constexpr char sound_preview_sample[] = "se076";
inline constexpr char voice_preview_sample[] = "Xo00055";
inline constexpr char voice_power_sample[] = "Qe00039";

// The page's rows, built at their first use and kept for the process.
struct sound_rows_t {
    volume_t master;
    volume_t music;
    se_volume_t sound;
    se_volume_t voice;
    se_volume_t back;
};
sound_rows_t& sound_rows();

// Whether the background voices' archive lies beside the program: looked for once, the answer
// kept until forgotten.
bool back_voice_archive_present();
void forget_back_voice_archive();

// The page's parts (see settings_page_t) and its reset.
void open_sound_page();
void draw_sound_page(platform::win::dialog_frame_t& frame);
void close_sound_page();
void reset_sound_page();

// Gives the dialog's "サウンド" tab this page.
void install_sound_page();

} // namespace orvane::front
