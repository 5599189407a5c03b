#include "front/settings/volume_row.h"

#include "app/window/balloon_tip.h"
#include "device/sound/direct_sound.h"
#include "device/sound/services.h"
#include "front/settings/edit_number.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace orvane::front {

namespace {

constexpr DWORD preview_buffer_flags = 0x80;

} // namespace

int shown_volume(std::uint32_t volume)
{
    // A value stored below 0 reads back as a huge unsigned one.
    return std::clamp(static_cast<int>(static_cast<std::int32_t>(volume)), 0, 100);
}

volume_t::volume_t(volume_controls_t controls, std::uint32_t& volume, std::uint32_t& mute, notify_function_t notify)
    : controls_(controls), volume_(volume), mute_(mute), notify_(std::move(notify))
{
}

void volume_t::attach()
{
    thumb_held_ = false;
    edit_text_.clear();
    sync_volume_controls();
    sync_mute_controls();
    notify(volume_notify_t{0});
}

void volume_t::draw(platform::win::dialog_frame_t& frame, const volume_texts_t& texts)
{
    frame.text(texts.caption);
    frame.same_line();
    bool checked = mute_checked_;
    if (frame.check_box(controls_.mute, platform::text::utf8_to_cp932("ミュート"), checked))
        on_mute_clicked(controls_.mute, checked);
    app::balloon_tip(frame, texts.mute_help);

    frame.set_enabled(!greyed_);
    int position = position_;
    const bool moved = frame.slider(controls_.trackbar, "##" + std::to_string(controls_.trackbar), 0, 100, position);
    const bool held = frame.held();
    app::balloon_tip(frame, texts.volume_help);
    if (moved)
        on_hscroll(controls_.trackbar, position, held ? scroll_code_t::thumb_track : scroll_code_t::other);
    if (held != thumb_held_)
        on_hscroll(controls_.trackbar, position, held ? scroll_code_t::thumb_track : scroll_code_t::thumb_position);
    thumb_held_ = held;

    frame.same_line();
    std::string text = edit_text_;
    if (frame.edit_text(controls_.edit, "##" + std::to_string(controls_.edit), text))
        on_edit_update(controls_.edit, text.substr(0, volume_edit_limit));
    app::balloon_tip(frame, texts.volume_help);
    frame.same_line();
    frame.text(platform::text::utf8_to_cp932("％"));
    frame.set_enabled(true);
}

bool volume_t::on_hscroll(int trackbar, int position, scroll_code_t code)
{
    if (trackbar != controls_.trackbar)
        return false;
    position_ = std::clamp(position, 0, 100);
    if (static_cast<std::uint32_t>(position_) != volume_) {
        volume_ = static_cast<std::uint32_t>(position_);
        notify(volume_notify_t::apply);
        sync_volume_controls();
    }
    if (code == scroll_code_t::thumb_position)
        stop_preview();
    else if (code == scroll_code_t::thumb_track)
        start_preview();
    return true;
}

bool volume_t::on_edit_update(int edit, const std::string& text)
{
    if (edit != controls_.edit)
        return false;
    edit_text_ = text;
    if (const auto typed = edit_number<unsigned>(text)) {
        const std::uint32_t volume = std::min(*typed, 100u);
        if (volume != volume_) {
            volume_ = volume;
            notify(volume_notify_t::apply);
        }
    }
    // Text that is no number gives the volume back at once.
    sync_volume_controls();
    return true;
}

bool volume_t::on_mute_clicked(int mute_box, bool checked)
{
    if (mute_box != controls_.mute)
        return false;
    mute_checked_ = checked;
    const std::uint32_t mute = checked ? 1 : 0;
    if (mute != mute_) {
        mute_ = mute;
        notify(volume_notify_t::apply);
        notify(volume_notify_t::refresh);
        sync_mute_controls();
    }
    return true;
}

void volume_t::reset()
{
    stop_preview();
    notify(volume_notify_t::reset);
    notify(volume_notify_t::apply);
    notify(volume_notify_t::refresh);
    sync_volume_controls();
    sync_mute_controls();
}

void volume_t::sync_volume_controls()
{
    const int shown = shown_volume(volume_);
    position_ = shown;
    if (edit_number<unsigned>(edit_text_) != static_cast<unsigned>(shown))
        edit_text_ = std::to_string(shown);
    apply_level();
}

void volume_t::sync_mute_controls()
{
    mute_checked_ = mute_ != 0;
    greyed_ = notify(volume_notify_t::muted) != 0;
    apply_level();
}

se_volume_t::se_volume_t(volume_controls_t controls, std::uint32_t& volume, std::uint32_t& mute,
                         notify_function_t notify, std::uint32_t kind, std::string sample)
    : volume_t(controls, volume, mute, std::move(notify)), kind_(kind), sample_(std::move(sample))
{
}

void se_volume_t::start_preview()
{
    if (!preview_ && !sample_.empty() && sound_device) {
        const std::string path = resolve_sound_path(kind_ == voices ? voice_category : sound_category, sample_);
        DSSound* made = nullptr;
        if (SUCCEEDED(sound_device->CreateWaveBuffer(path.c_str(), &made, preview_buffer_flags, 0, 1.0f)) && made) {
            preview_ = made;
            preview_->userWord1 = kind_;
            preview_->userWord2 = 100;
            preview_->Play(true);
        }
    }
    apply_level();
}

void se_volume_t::stop_preview()
{
    if (DSSound* preview = std::exchange(preview_, nullptr); preview && sound_device)
        preview->Release();
    apply_level();
}

void se_volume_t::apply_level()
{
    if (!sound_device)
        return;
    const long level = notify(volume_notify_t::level);
    std::lock_guard lock(sound_lock.mutex);
    for (DSSound* sound : sound_device->buffers) {
        if (sound->userWord1 != kind_)
            continue;
        const auto attenuation = static_cast<LONG>(static_cast<std::int64_t>(level) * sound->userWord2 / 100 - 10000);
        if (attenuation != sound->volume)
            sound->SetVolume(attenuation);
    }
}

} // namespace orvane::front
