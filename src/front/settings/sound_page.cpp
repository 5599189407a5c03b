#include "front/settings/sound_page.h"

#include "app/window/balloon_tip.h"
#include "device/sound/direct_sound.h"
#include "device/sound/services.h"
#include "device/sound/volume.h"
#include "foundation/files/disk_find.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/dword_settings.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "front/settings/settings_dialog.h"
#include "front/settings/settings_page_reset.h"
#include "platform/text/cp932.h"

#include <array>
#include <optional>
#include <string>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

constexpr platform::dsound::DWORD voice_power_flags = 0x80;
constexpr float voice_power_gain = 2.0f;

struct sound_row_texts_t {
    const char* caption; // UTF-8, as the help texts
    const char* volume_help;
    const char* mute_help;
};
// In the page's order, top to bottom.
constexpr std::array<sound_row_texts_t, 5> sound_row_texts = {{
    {"マスター", "全体の音量を調整します。", "音を鳴らさないようにします。"},
    {"音楽", "音楽の音量を調整します。", "音楽を鳴らさないようにします。"},
    {"効果音", "効果音の音量を調整します。", "効果音を鳴らさないようにします。"},
    {"音声", "音声の音量を調整します。", "音声を鳴らさないようにします。"},
    {"バックボイス", "バックボイスの音量を調整します。", "バックボイスを鳴らさないようにします。"},
}};

// In the order the page stores them; each with its default of settings_t.
constexpr std::array<dword_setting_t, 11> stored_volumes = {
    dword_setting("MasterVolume"),
    dword_setting("SoundVolume"),
    dword_setting("MusicVolume"),
    dword_setting("VoiceVolume"),
    dword_setting("BackVolume"),
    dword_setting("MasterMute"),
    dword_setting("SoundMute"),
    dword_setting("MusicMute"),
    dword_setting("VoiceMute"),
    dword_setting("BackMute"),
    dword_setting("VoicePower"),
};

std::optional<bool>& back_voice_archive_answer()
{
    static std::optional<bool> answer;
    return answer;
}

bool& voice_power_checked()
{
    static bool checked = false;
    return checked;
}

// Master, music, sound effects, voices, background voices.
std::array<volume_t*, 5> rows_in_page_order()
{
    sound_rows_t& rows = sound_rows();
    return {&rows.master, &rows.music, &rows.sound, &rows.voice, &rows.back};
}

// The master's own channel logic, and its refresh: the channel rows show their mutes again.
long master_notify(volume_notify_t code)
{
    if (code != volume_notify_t::refresh)
        return master_volume_notify(code);
    const auto rows = rows_in_page_order();
    for (auto row = rows.begin() + 1; row != rows.end(); ++row)
        (*row)->sync_mute_controls();
    return 0;
}

void play_voice_power_sample()
{
    if (!sound_device)
        return;
    const std::string path = resolve_sound_path(voice_category, voice_power_sample);
    sound_device->PlayWave(path.c_str(), voice_level - 10000, voice_power_flags,
                           settings.voice_power ? voice_power_gain : 1.0f, se_volume_t::voices, 100);
}

} // namespace

sound_rows_t& sound_rows()
{
    auto& s = settings;
    static sound_rows_t rows{
        volume_t(master_volume_controls, s.master_volume, s.master_mute, master_notify),
        volume_t(music_volume_controls, s.music_volume, s.music_mute, music_volume_notify),
        se_volume_t(sound_volume_controls, s.sound_volume, s.sound_mute, sound_volume_notify,
                    se_volume_t::sound_effects, sound_preview_sample),
        se_volume_t(voice_volume_controls, s.voice_volume, s.voice_mute, voice_volume_notify, se_volume_t::voices,
                    voice_preview_sample),
        se_volume_t(back_volume_controls, s.back_volume, s.back_mute, back_volume_notify, se_volume_t::back_voices,
                    ""),
    };
    return rows;
}

bool back_voice_archive_present()
{
    auto& answer = back_voice_archive_answer();
    if (!answer) {
        const char* path = resolve_resource_path(data_path_table, 0, "backvoice.pak");
        answer = path && !find_on_disk(platform::text::cp932_to_utf16(path)).empty();
    }
    return *answer;
}

void forget_back_voice_archive() { back_voice_archive_answer().reset(); }

void open_sound_page()
{
    const auto rows = rows_in_page_order();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        (*row)->attach();
    voice_power_checked() = settings.voice_power != 0;
}

void draw_sound_page(platform::win::dialog_frame_t& frame)
{
    // Without the background voices' archive their row is left out.
    const std::size_t shown_rows = back_voice_archive_present() ? sound_row_texts.size() : sound_row_texts.size() - 1;
    const auto rows = rows_in_page_order();
    for (std::size_t at = 0; at < shown_rows; ++at) {
        const sound_row_texts_t& texts = sound_row_texts[at];
        rows[at]->draw(frame, {utf8_to_cp932(texts.caption), utf8_to_cp932(texts.volume_help),
                                utf8_to_cp932(texts.mute_help)});
    }
    if (frame.check_box(voice_power_check, utf8_to_cp932("音声を大きくする"), voice_power_checked())) {
        settings.voice_power = voice_power_checked() ? 1 : 0;
        play_voice_power_sample();
    }
    app::balloon_tip(frame, utf8_to_cp932("音声の音量を増幅します。"));
    if (reset_page_confirmed(frame, reset_sound_page_button))
        reset_sound_page();
}

void close_sound_page()
{
    sound_rows_t& rows = sound_rows();
    rows.back.stop_preview();
    rows.voice.stop_preview();
    rows.sound.stop_preview();
    const settings_t defaults;
    for (const dword_setting_t& stored : stored_volumes)
        reg_store_dword("main", stored.name, settings.*stored.value, defaults.*stored.value);
}

void reset_sound_page()
{
    settings.music_device = settings_t{}.music_device;
    for (volume_t* row : rows_in_page_order())
        row->reset();
    settings.voice_power = 0;
    voice_power_checked() = false;
    reg_delete_value(settings_key::product, "main", "MusicDevice");
    for (const dword_setting_t& stored : stored_volumes)
        reg_delete_value(settings_key::product, "main", stored.name);
}

void install_sound_page()
{
    settings_page_t& sound = settings_page(settings_tab_of_command(settings_command_sound));
    sound.open = open_sound_page;
    sound.draw = draw_sound_page;
    sound.close = close_sound_page;
}

} // namespace orvane::front
