#pragma once
// The rows of the voice page: one per speaker of the scenario's voices, each a switch and a
// volume kept in the settings sub-key "voice", and the groups (men, women) they belong to.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane::front {

inline constexpr char voice_sub_key[] = "voice"; // of the settings
inline constexpr int voice_row_count = 4;
inline constexpr int voice_row_button_base = 1100; // a row's volume button is this + its row

struct voice_row_t {
    const char* caption;        // UTF-8, with its leading blank
    const char* preview_sample; // nullptr: the default sample; "*": none of its own
};
const std::array<voice_row_t, voice_row_count>& voice_rows();

// A help text naming the row's speaker: `format` (UTF-8) with one %s for the caption, in code
// page 932.
std::string voice_row_help(const char* format, int row);

// What a row shows: its box checked and enabled, its button enabled with its text (code page 932).
struct voice_row_view_t {
    bool checked = true;
    bool check_enabled = true;
    bool button_enabled = true;
    std::string button_text;
};

// The row as its stored value (100 and both switches on when none) and its group's switch give.
voice_row_view_t voice_row_view(int row, bool men_on, bool women_on);

// The group switches "male" and "female" as stored (on when absent).
bool voice_group_stored_on(bool female);

// The voice the row's volume previews: its speaker's last voice heard, else its own sample,
// else the default; none for a row whose sample is "*" and whose speaker was never heard.
std::optional<std::string> preview_voice_of_row(int row);

} // namespace orvane::front
