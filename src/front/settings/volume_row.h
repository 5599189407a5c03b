#pragma once
// One channel row of the sound page: a trackbar, a number edit and a mute box over a volume and
// a mute setting, and the channel logic each row is given. The sound-effect and voice rows also
// play a looping preview while their thumb is dragged, and relevel the sounds of their kind.
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "platform/win/dialog.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {
class DSSound;
}

namespace orvane::front {

struct volume_controls_t {
    int trackbar;
    int edit;
    int mute;
    int percent_label;
};

// What the row's controls say, code page 932.
struct volume_texts_t {
    std::string caption;
    std::string volume_help;
    std::string mute_help;
};

// How a trackbar moved: the thumb dragged, the thumb let go, or anything else (a click, a key).
enum class scroll_code_t { thumb_track, thumb_position, other };

class volume_t {
public:
    // The row's channel logic; code 0 (the row was attached) answers 0 everywhere.
    using notify_function_t = std::function<long(volume_notify_t)>;
    static constexpr int volume_edit_limit = 5;

    volume_t(volume_controls_t controls, std::uint32_t& volume, std::uint32_t& mute, notify_function_t notify);
    virtual ~volume_t() = default;
    volume_t(const volume_t&) = delete;
    volume_t& operator=(const volume_t&) = delete;

    // The page opened: the controls take the settings.
    void attach();
    // One turn of the row's controls.
    void draw(platform::win::dialog_frame_t& frame, const volume_texts_t& texts);

    // The trackbar moved to `position`; true when it is this row's.
    bool on_hscroll(int trackbar, int position, scroll_code_t code);
    // The edit's text changed; true when it is this row's.
    bool on_edit_update(int edit, const std::string& text);
    // The mute box was clicked to `checked`; true when it is this row's.
    bool on_mute_clicked(int mute_box, bool checked);
    void reset();
    void sync_volume_controls();
    void sync_mute_controls();

    virtual void start_preview() {}
    virtual void stop_preview() {}
    virtual void apply_level() {}

    // The controls as they show.
    int position() const { return position_; }
    const std::string& edit_text() const { return edit_text_; }
    bool mute_checked() const { return mute_checked_; }
    bool greyed() const { return greyed_; }

protected:
    long notify(volume_notify_t code) const { return notify_ ? notify_(code) : 0; }

private:
    volume_controls_t controls_;
    std::uint32_t& volume_;
    std::uint32_t& mute_;
    notify_function_t notify_;
    int position_ = 0;
    std::string edit_text_;
    bool mute_checked_ = false;
    bool greyed_ = false;
    bool thumb_held_ = false;
};

// A sound-effect or voice row.
class se_volume_t : public volume_t {
public:
    static constexpr std::uint32_t sound_effects = sound::kind_sound_effect;
    static constexpr std::uint32_t voices = sound::kind_voice;
    // Their own kind, so that neither voice row relevels the other's sounds.
    static constexpr std::uint32_t back_voices = sound::kind_back_voice;

    // `sample` is looked up in the voice folder for voices, else in the sound folder; an empty
    // name never plays.
    se_volume_t(volume_controls_t controls, std::uint32_t& volume, std::uint32_t& mute, notify_function_t notify,
                std::uint32_t kind, std::string sample);

    void start_preview() override;
    void stop_preview() override;
    // Every live sound of the row's kind takes the channel's level times its own percentage.
    void apply_level() override;

    bool previewing() const { return preview_ != nullptr; }

private:
    std::uint32_t kind_;
    std::string sample_;
    DSSound* preview_ = nullptr;
};

// A volume as the controls show it: 0-100, whatever was stored.
int shown_volume(std::uint32_t volume);

} // namespace orvane::front
