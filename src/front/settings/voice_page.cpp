#include "front/settings/voice_page.h"

#include "adv/voice/voice_speakers.h"
#include "app/window/balloon_tip.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "front/settings/settings_dialog.h"
#include "front/settings/settings_page_reset.h"
#include "platform/text/cp932.h"

#include <string>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

voice_page_view_t& page_view()
{
    static voice_page_view_t view;
    return view;
}

const adv::voice_speaker_t& speaker_of(int row) { return adv::voice_speakers().at(static_cast<std::size_t>(row)); }

adv::VOICE_SETTING& engine_copy(int row) { return adv::voice_settings().at(static_cast<std::size_t>(row)); }

void refresh_row(int row, bool men_on, bool women_on)
{
    page_view().rows.at(static_cast<std::size_t>(row)) = voice_row_view(row, men_on, women_on);
}

void refresh_rows(bool men_on, bool women_on)
{
    for (int row = 0; row < voice_row_count; ++row)
        refresh_row(row, men_on, women_on);
}

void write_engine_copy(int row) { reg_write_dword(voice_sub_key, speaker_of(row).key, engine_copy(row).word); }

void on_row_checked(int row, bool checked)
{
    std::uint32_t& word = engine_copy(row).word;
    word = checked ? word & ~adv::voice_speaker_off : word | adv::voice_speaker_off;
    write_engine_copy(row);
    refresh_row(row, voice_group_stored_on(false), voice_group_stored_on(true));
}

void on_row_button(int row)
{
    const std::uint32_t word = engine_copy(row).word;
    voice_volume_record_t record{row, (word & adv::voice_speaker_off) == 0,
                                 static_cast<std::int16_t>(word & 0xFFFF)};
    if (!voice_popup_runner()(record))
        return;
    adv::SetVoiceSetting(speaker_of(row).controlId, record.volume, record.on);
    write_engine_copy(row);
    refresh_row(row, voice_group_stored_on(false), voice_group_stored_on(true));
}

// A group switched: its rows' group bits follow, written only where a value is stored.
void on_group_checked(bool female)
{
    voice_page_view_t& view = page_view();
    reg_store_dword(voice_sub_key, "male", view.men_on ? 1 : 0, 1);
    reg_store_dword(voice_sub_key, "female", view.women_on ? 1 : 0, 1);
    const bool on = female ? view.women_on : view.men_on;
    for (int row = 0; row < voice_row_count; ++row) {
        if (speaker_of(row).female != female)
            continue;
        std::uint32_t& word = engine_copy(row).word;
        word = on ? word & ~adv::voice_group_off : word | adv::voice_group_off;
        if (reg_value_exists(voice_sub_key, speaker_of(row).key))
            write_engine_copy(row);
        refresh_row(row, view.men_on, view.women_on);
    }
}

void draw_row(platform::win::dialog_frame_t& frame, int row)
{
    const voice_row_view_t shown = page_view().rows.at(static_cast<std::size_t>(row));
    frame.set_enabled(shown.check_enabled);
    bool checked = shown.checked;
    if (frame.check_box(speaker_of(row).controlId, utf8_to_cp932(voice_rows().at(static_cast<std::size_t>(row)).caption),
                        checked))
        on_row_checked(row, checked);
    app::balloon_tip(frame, voice_row_help("%sの音声をON/OFFします。", row));
    frame.same_line();
    frame.set_enabled(shown.button_enabled);
    if (frame.button(voice_row_button_base + row, shown.button_text))
        on_row_button(row);
    app::balloon_tip(frame, voice_row_help("%sの音量を調整します。", row));
    frame.set_enabled(true);
}

} // namespace

const voice_page_view_t& voice_page_view() { return page_view(); }

voice_popup_runner_t& voice_popup_runner()
{
    static voice_popup_runner_t runner = run_voice_volume_popup;
    return runner;
}

void open_voice_page()
{
    voice_page_view_t& view = page_view();
    view.voice_skip = settings.voice_skip != 0;
    view.men_on = voice_group_stored_on(false);
    view.women_on = voice_group_stored_on(true);
    refresh_rows(view.men_on, view.women_on);
}

void draw_voice_page(platform::win::dialog_frame_t& frame)
{
    voice_page_view_t& view = page_view();
    if (frame.check_box(male_voices_check, utf8_to_cp932("男性"), view.men_on))
        on_group_checked(false);
    app::balloon_tip(frame, utf8_to_cp932("男性陣全ての音声をON/OFFします。"));
    frame.same_line();
    if (frame.check_box(female_voices_check, utf8_to_cp932("女性"), view.women_on))
        on_group_checked(true);
    app::balloon_tip(frame, utf8_to_cp932("女性陣全ての音声をON/OFFします。"));
    for (int row = 0; row < voice_row_count; ++row)
        draw_row(frame, row);
    frame.check_box(voice_skip_check, utf8_to_cp932("メッセージを進めるとき、音声を止める"), view.voice_skip);
    app::balloon_tip(frame, utf8_to_cp932("シナリオパートで次のメッセージへ進めるときに、\r\n"
                                          "再生中の音声を止め、次の音声を聞き取りやすくします。"));
    if (reset_page_confirmed(frame, reset_voice_page_button))
        reset_voice_page();
}

void close_voice_page()
{
    settings.voice_skip = page_view().voice_skip ? 1 : 0;
    reg_store_dword("main", "VoiceSkip", settings.voice_skip, settings_t{}.voice_skip);
}

void reset_voice_page()
{
    voice_page_view_t& view = page_view();
    settings.voice_skip = 0;
    view.voice_skip = false;
    reg_delete_value(settings_key::product, "main", "VoiceSkip");
    reg_delete_value(settings_key::product, voice_sub_key, "male");
    reg_delete_value(settings_key::product, voice_sub_key, "female");
    view.men_on = view.women_on = true;
    for (int row = 0; row < voice_row_count; ++row) {
        adv::SetVoiceSetting(speaker_of(row).controlId, 100, true);
        if (reg_value_exists(voice_sub_key, speaker_of(row).key))
            write_engine_copy(row);
        refresh_row(row, true, true);
    }
}

void install_voice_page()
{
    settings_page_t& voice = settings_page(settings_tab_of_command(settings_command_voice));
    voice.open = open_voice_page;
    voice.draw = draw_voice_page;
    voice.close = close_voice_page;
}

} // namespace orvane::front
