#pragma once
// The small pop-up that sets one voice row's volume: a trackbar and a number edit in step, and a
// looping preview of the speaker's voice while the thumb is dragged.
#include "front/settings/volume_row.h"
#include "platform/win/dialog.h"

#include <string>

namespace orvane {
class DSSound;
}

namespace orvane::front {

inline constexpr int voice_popup_trackbar = 1244;
inline constexpr int voice_popup_edit = 1245;
inline constexpr int voice_popup_edit_limit = 3;

// What the pop-up works on.
struct voice_volume_record_t {
    int row = 0;
    bool on = true;
    int volume = 100;
};

class voice_volume_popup_t {
public:
    explicit voice_volume_popup_t(voice_volume_record_t& record);
    // A preview still playing stops with the pop-up.
    ~voice_volume_popup_t();
    voice_volume_popup_t(const voice_volume_popup_t&) = delete;
    voice_volume_popup_t& operator=(const voice_volume_popup_t&) = delete;

    // One turn: trackbar, edit, "%", OK.
    void draw(platform::win::dialog_frame_t& frame);
    // The trackbar moved (a preview starts, follows or stops by the code).
    void on_hscroll(int position, scroll_code_t code);
    // The edit's text changed.
    void on_edit_update(const std::string& text);

    int position() const { return record_.volume; }
    const std::string& edit_text() const { return edit_text_; }
    DSSound* preview() const { return preview_; }

private:
    void take_volume(int volume);
    void start_preview();
    void stop_preview();
    void level_preview();

    voice_volume_record_t& record_;
    std::string edit_text_;
    DSSound* preview_ = nullptr;
    bool thumb_held_ = false;
};

// The preview's attenuation for a pop-up volume of 0-100 at the cached voice level.
long voice_preview_attenuation(int volume);

// The pop-up's dialog, its client area centred on `centre` (client pixels).
platform::win::dialog_t voice_volume_dialog(voice_volume_popup_t& popup, int row, POINT centre);

// Runs the pop-up modally, its client area centred on the pointer: 1 with the record's volume
// changed (OK), or 0 (cancelled or closed).
int run_voice_volume_popup(voice_volume_record_t& record);

} // namespace orvane::front
