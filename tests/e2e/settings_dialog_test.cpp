// The settings dialog opened from the sample title's "環境設定": on its sound page the music is
// muted, on its message page the text speed goes to the fastest and the window's opacity to 128;
// all are stored, and the scene started afterwards shows its first page whole at once in the new
// colour. Opened again, its system page shows the log and copies it, and on its voice page the
// women's voices go off, advancing stops the voices and the men's volume is set in its pop-up.
#include "e2e/golden_check.h"
#include "e2e/page_line_pixels.h"
#include "e2e/run_expectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace orvane;

namespace {

// The launcher's start; in the dialog, which opens on "サウンド", the music's mute box; the tab
// "メッセージ" (pressed twice: the bar takes it in its next turn), the text speed from 8 to 12 in
// four steps, the opacity typed, "閉じる".
constexpr char answers[] = "1,1235,41013,41013,1253,1253,1253,1253,1251=128,1";

// "環境設定" beside "つづきから" once the items have risen, "はじめから" after the dialog; pictures
// as the first page comes up and once the speaker has faded in.
constexpr char recording[] = "ticks 260\n"
                             "5 move 910 530\n"
                             "60 button left down\n62 button left up\n"
                             "150 move 640 440\n"
                             "160 button left down\n162 button left up\n"
                             "163 key PrintScreen down\n164 key PrintScreen up\n"
                             "165 key PrintScreen down\n166 key PrintScreen up\n"
                             "167 key PrintScreen down\n168 key PrintScreen up\n"
                             "230 key PrintScreen down\n231 key PrintScreen up\n";

TEST(SettingsDialog, SoundAndMessageSettingsFromTheTitleAreStoredAndReachTheNextScene)
{
    e2e::sample_install_t install;
    const e2e::dialog_answers_t dialog_answers(answers);
    const auto run = e2e::run_replay(install, recording);
    e2e::expect_normal_run(install, run);

    auto line = run.log_lines.begin();
    for (const char* start : {"title: chose 5", "title: settings closed", "title: chose 1"}) {
        line = std::find_if(line, run.log_lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        if (line == run.log_lines.end()) {
            ADD_FAILURE() << "no \"" << start << "\" in its place:\n" << e2e::joined(run.log_lines);
            break;
        }
    }
    EXPECT_EQ(install.main_setting("MusicMute"), 1u);
    EXPECT_EQ(install.main_setting("TextSpeed"), 12u);
    EXPECT_EQ(install.main_setting("WndColor"), 0x80FFFFFFu);

    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 4u);
    try {
        const auto settled = e2e::read_screenshot(shots[3]);
        const int whole = e2e::first_line_pixels(settled);
        EXPECT_GT(whole, 200) << "the line is shown";
        const auto first = std::find_if(shots.begin(), shots.begin() + 3, [](const auto& shot) {
            return e2e::first_line_pixels(e2e::read_screenshot(shot)) > 0;
        });
        ASSERT_NE(first, shots.begin() + 3) << "no line as the page came up";
        EXPECT_EQ(e2e::first_line_pixels(e2e::read_screenshot(*first)), whole) << "the line came up a character at a time";
        e2e::expect_matches_golden(settled, "settings_message_window");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

// The launcher's start; in the dialog the tab "動作環境" (twice, as above), its detailed view and
// its copy button; the tab "ボイス" (twice), the women's box, the box that stops voices on
// advancing, the men's volume button and in its pop-up 40 typed and "OK"; "閉じる". A press no
// control took would end the dialog before the voice settings, so they show every press landed.
constexpr char voice_and_system_answers[] = "1,41011,41011,1228,1229,41015,41015,1308,1309,1100,1245=40,1,1";

// "環境設定" once the title's items have risen.
constexpr char settings_only_recording[] = "ticks 120\n"
                                           "5 move 910 530\n"
                                           "60 button left down\n62 button left up\n";

TEST(SettingsDialog, TheVoiceAndSystemPagesFromTheTitleStoreTheVoiceSettings)
{
    e2e::sample_install_t install;
    const e2e::dialog_answers_t dialog_answers(voice_and_system_answers);
    const auto run = e2e::run_replay(install, settings_only_recording);
    e2e::expect_normal_run(install, run);

    auto line = run.log_lines.begin();
    for (const char* start : {"title: chose 5", "title: settings closed"}) {
        line = std::find_if(line, run.log_lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        if (line == run.log_lines.end()) {
            ADD_FAILURE() << "no \"" << start << "\" in its place:\n" << e2e::joined(run.log_lines);
            break;
        }
    }
    EXPECT_EQ(install.voice_setting("female"), 0u);
    EXPECT_EQ(install.voice_setting("male"), std::nullopt) << "the default is not stored";
    EXPECT_EQ(install.voice_setting("MENS"), 40u);
    EXPECT_EQ(install.voice_setting("SELKA"), std::nullopt) << "a group change writes only values already stored";
    EXPECT_EQ(install.main_setting("VoiceSkip"), 1u);
    install.keep_output_of_failure();
}

} // namespace
