// The settings dialog's pages, the voice volume pop-up and the vertical-offset dialog on screen
// (tests/app_gl/goldens/settings_*.golden; ORVANE_KEEP_PICTURE=<file.png> keeps the picture).
#include "app_gl/dialog_picture.h"
#include "e2e/golden_check.h"
#include "adv/voice/voice_speakers.h"
#include "foundation/log/log.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "front/settings/font_offset_dialog.h"
#include "front/settings/message_page.h"
#include "front/settings/other_page.h"
#include "front/settings/settings_dialog.h"
#include "front/settings/sound_page.h"
#include "front/settings/system_page.h"
#include "front/settings/voice_page.h"
#include "front/settings/voice_volume_popup.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"
#include "support/temp_folder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace orvane;

// Runs the dialog for a few turns (the font takes the characters shown) and keeps its picture.
tools::rgba_image_t picture_after_turns(platform::win::dialog_t dialog)
{
    HWND window = platform::win::create_main_window("settings", 1280, 720, DefWindowProc);
    EXPECT_NE(window, nullptr);
    // The pointer off the dialog, wherever an earlier test left it: no control shows hovered.
    SDL_WarpMouseGlobal(0, 0);
    dialog.body = [body = dialog.body, turns = 0](platform::win::dialog_frame_t& frame) mutable {
        body(frame);
        if (++turns == 4)
            frame.end(IDCANCEL);
    };
    platform::win::keep_dialog_pictures(true);
    platform::win::run_modal_dialog(window, dialog);
    platform::win::keep_dialog_pictures(false);
    const tools::rgba_image_t picture = test::last_dialog_image();
    test::keep_picture_if_asked(picture);
    return picture;
}

// The settings dialog shown on the page of the command; the page closes after.
tools::rgba_image_t settings_page_picture(int command)
{
    front::settings_frame_t shown(command);
    platform::win::dialog_t dialog;
    dialog.title = platform::text::utf8_to_cp932("環境設定");
    dialog.body = [&shown](platform::win::dialog_frame_t& frame) { shown.draw(frame); };
    const tools::rgba_image_t picture = picture_after_turns(dialog);
    shown.close();
    return picture;
}

// The whole sample at speed 12, the middle automatic level, the default opacity.
TEST(SettingsDialogOnScreen, TheMessagePage)
{
    settings = settings_t{};
    settings.text_speed = 12;
    front::install_message_page();
    e2e::expect_matches_golden(settings_page_picture(front::settings_command_message), "settings_message_page");
    reg_delete_value(settings_key::product, "main", "TextSpeed");
    settings = settings_t{};
}

// The default volumes, the music row muted; without the background voices' archive their row
// is left out.
TEST(SettingsDialogOnScreen, TheSoundPage)
{
    settings = settings_t{};
    settings.music_mute = 1;
    front::install_sound_page();
    e2e::expect_matches_golden(settings_page_picture(front::settings_command_sound), "settings_sound_page");
    reg_delete_value(settings_key::product, "main", "MusicMute");
    settings = settings_t{};
}

// The default settings in window mode, without a Direct3D device: no filter is offered.
TEST(SettingsDialogOnScreen, TheOtherPage)
{
    settings = settings_t{};
    front::install_other_page();
    e2e::expect_matches_golden(settings_page_picture(front::settings_command_other), "settings_other_page");
    settings = settings_t{};
}

// The women switched off, " 砂宮 せるか" at 60 and switched off, stopping voices on advancing.
TEST(SettingsDialogOnScreen, TheVoicePage)
{
    settings = settings_t{};
    settings.voice_skip = 1;
    reg_write_dword("voice", "female", 0);
    reg_write_dword("voice", "SELKA", 60 | adv::voice_speaker_off | adv::voice_group_off);
    adv::load_voice_settings();
    front::install_voice_page();
    e2e::expect_matches_golden(settings_page_picture(front::settings_command_voice), "settings_voice_page");
    for (const char* name : {"female", "SELKA"})
        reg_delete_value(settings_key::product, "voice", name);
    reg_delete_value(settings_key::product, "main", "VoiceSkip");
    adv::load_voice_settings();
    settings = settings_t{};
}

// The pop-up of " 霜辻 ともれ" at 75, centred on a point right of the middle.
TEST(SettingsDialogOnScreen, TheVoiceVolumePopUp)
{
    front::voice_volume_record_t record{2, true, 75};
    front::voice_volume_popup_t popup(record);
    e2e::expect_matches_golden(picture_after_turns(front::voice_volume_dialog(popup, record.row, POINT{800, 300})),
                               "settings_voice_popup");
}

// The machine's summary, then the log in its detailed view (a log of a few known lines). The
// machine's own texts differ from one machine to the next: the golden covers the page's frame
// and the log view, the summary is checked for its lines being there.
TEST(SettingsDialogOnScreen, TheSystemPage)
{
    const auto saved_log = read_log_file();
    std::string log;
    for (int line = 1; line <= 30; ++line)
        log += "log line " + std::to_string(line) + ": " + platform::text::utf8_to_cp932("動作環境") + "\r\n";
    test::write_file_bytes(log_file_path(), log);
    front::install_system_page();
    front::settings_frame_t shown(front::settings_command_system);
    platform::win::dialog_t dialog;
    dialog.title = platform::text::utf8_to_cp932("環境設定");
    dialog.body = [&shown, turns = 0](platform::win::dialog_frame_t& frame) mutable {
        // The detailed view from the second turn on.
        if (++turns == 2)
            platform::win::queue_dialog_answer(front::detailed_view_check);
        shown.draw(frame);
    };
    e2e::expect_matches_golden(picture_after_turns(dialog), "settings_system_page");
    shown.close();
    std::filesystem::remove(log_file_path());
    if (saved_log)
        test::write_file_bytes(log_file_path(), *saved_log);
}

TEST(SettingsDialogOnScreen, TheOffsetDialog)
{
    e2e::expect_matches_golden(picture_after_turns(front::font_offset_dialog()), "settings_font_offset");
}

} // namespace
