#include "front/settings/voice_volume_popup.h"

#include "app/window/balloon_tip.h"
#include "device/sound/direct_sound.h"
#include "device/sound/services.h"
#include "device/sound/volume.h"
#include "foundation/settings/settings.h"
#include "front/settings/edit_number.h"
#include "front/settings/voice_rows.h"
#include "platform/dinput/input_devices.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <algorithm>
#include <utility>

namespace orvane::front {

namespace {

constexpr platform::dsound::DWORD popup_preview_flags = 0x80;
constexpr float loud_voice_gain = 2.0f;

std::string row_caption(int row)
{
    return platform::text::utf8_to_cp932(voice_rows().at(static_cast<std::size_t>(row)).caption);
}

// The edit's number: an empty edit reads 0, other text that is no number reads none.
std::optional<unsigned> edit_value(const std::string& text)
{
    return text.empty() ? std::optional<unsigned>(0) : edit_number<unsigned>(text);
}

} // namespace

long voice_preview_attenuation(int volume)
{
    const LONG attenuation = voice_level - 10000;
    return volume < 100 ? scale_attenuation(attenuation, volume / 100.0) : attenuation;
}

voice_volume_popup_t::voice_volume_popup_t(voice_volume_record_t& record) : record_(record)
{
    record_.volume = std::clamp(record_.volume, 0, 100);
    edit_text_ = std::to_string(record_.volume);
}

voice_volume_popup_t::~voice_volume_popup_t() { stop_preview(); }

void voice_volume_popup_t::draw(platform::win::dialog_frame_t& frame)
{
    const std::string help = voice_row_help("%sの音量を調整します。", record_.row);
    int position = record_.volume;
    const bool moved = frame.slider(voice_popup_trackbar, "##volume", 0, 100, position);
    const bool held = frame.held();
    app::balloon_tip(frame, help);
    if (moved)
        on_hscroll(position, held ? scroll_code_t::thumb_track : scroll_code_t::other);
    if (held != thumb_held_)
        on_hscroll(position, held ? scroll_code_t::thumb_track : scroll_code_t::thumb_position);
    thumb_held_ = held;

    frame.same_line();
    std::string text = edit_text_;
    if (frame.edit_text(voice_popup_edit, "##percent", text))
        on_edit_update(text.substr(0, voice_popup_edit_limit));
    app::balloon_tip(frame, help);
    frame.same_line();
    frame.text("%");
    if (frame.button(IDOK, "OK"))
        frame.end(IDOK);
}

void voice_volume_popup_t::on_hscroll(int position, scroll_code_t code)
{
    take_volume(position);
    if (code == scroll_code_t::thumb_position) {
        stop_preview();
        return;
    }
    if (code == scroll_code_t::thumb_track && !preview_)
        start_preview();
    level_preview();
}

void voice_volume_popup_t::on_edit_update(const std::string& text)
{
    edit_text_ = text;
    take_volume(static_cast<int>(std::min(edit_value(text).value_or(0), 100u)));
}

// Trackbar and edit follow the value; the edit is rewritten only when its number differs.
void voice_volume_popup_t::take_volume(int volume)
{
    record_.volume = std::clamp(volume, 0, 100);
    if (edit_value(edit_text_) != static_cast<unsigned>(record_.volume))
        edit_text_ = std::to_string(record_.volume);
}

void voice_volume_popup_t::start_preview()
{
    const auto sample = preview_voice_of_row(record_.row);
    if (!sample || !sound_device)
        return;
    const std::string path = resolve_sound_path(voice_category, *sample);
    DSSound* made = nullptr;
    const float gain = settings.voice_power ? loud_voice_gain : 1.0f;
    if (SUCCEEDED(sound_device->CreateWaveBuffer(path.c_str(), &made, popup_preview_flags, 0, gain)) && made) {
        preview_ = made;
        level_preview();
        preview_->Play(true);
    }
}

void voice_volume_popup_t::stop_preview()
{
    if (DSSound* preview = std::exchange(preview_, nullptr); preview && sound_device)
        preview->Release();
}

void voice_volume_popup_t::level_preview()
{
    if (preview_)
        preview_->SetVolume(voice_preview_attenuation(record_.volume));
}

platform::win::dialog_t voice_volume_dialog(voice_volume_popup_t& popup, int row, POINT centre)
{
    platform::win::dialog_t dialog;
    dialog.title = row_caption(row);
    dialog.default_command = IDOK;
    dialog.cancel_command = IDCANCEL;
    dialog.position = centre;
    dialog.centred_on_position = true;
    dialog.body = [&popup](platform::win::dialog_frame_t& frame) { popup.draw(frame); };
    return dialog;
}

int run_voice_volume_popup(voice_volume_record_t& record)
{
    voice_volume_popup_t popup(record);
    const platform::dinput::pointer_position_t pointer = platform::dinput::pointer_position();
    const platform::win::dialog_t dialog = voice_volume_dialog(popup, record.row, POINT{pointer.x, pointer.y});
    return platform::win::run_modal_dialog(platform::win::early_window(), dialog) == IDOK ? 1 : 0;
}

} // namespace orvane::front
