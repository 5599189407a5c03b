#include "front/disguise/disguise.h"

#include "app/window/dialog_mode.h"
#include "app/frame/frame_parts.h"
#include "app/window/private_messages.h"
#include "app/window/window_commands.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "device/sound/music.h"
#include "device/sound/volume.h"
#include "foundation/settings/settings.h"
#include "front/disguise/memo_store.h"
#include "front/disguise/notepad_editor.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"
#include "support/sound/device_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

using namespace orvane;

namespace {

std::string cp932(const char* utf8) { return platform::text::utf8_to_cp932(utf8); }

enum class made_t { none, black, window_editor, full_screen_editor };

struct disguise_case_t {
    const char* name;
    std::uint32_t window_type;
    std::uint32_t full_screen_type;
    bool full_screen;
    made_t made;
};

// What F1 makes of each setting pair in each screen mode.
const disguise_case_t disguise_cases[] = {
    {"both_none_window", 0, 0, false, made_t::none},
    {"both_none_full_screen", 0, 0, true, made_t::none},
    {"black_window", 1, 0, false, made_t::black},
    {"black_only_in_window_mode", 1, 0, true, made_t::none},
    {"black_full_screen", 0, 1, true, made_t::black},
    {"editor_window", 2, 0, false, made_t::window_editor},
    {"editor_full_screen", 0, 2, true, made_t::full_screen_editor},
    {"tray_falls_back_to_black", 3, 3, false, made_t::black},
    {"unknown_type_is_none", 7, 7, false, made_t::none},
};

class WindowDisguise : public testing::Test {
protected:
    void SetUp() override
    {
        app::reset_window_services();
        app::reset_frame_parts();
        app::reset_dialog_mode();
        front::install_disguise_services();
        platform::win::clear_dialog_answers();
        platform::win::clear_shown_dialogs();
        std::filesystem::remove(front::memo_path());
        front::memo_cache() = {};
    }
    void TearDown() override
    {
        front::remove_current_disguise();
        platform::win::clear_dialog_answers();
        settings.window_disguise_type = settings.full_screen_disguise_type = 2;
        app::windowed_now = 1;
        std::filesystem::remove(front::memo_path());
        app::reset_window_services();
        app::reset_frame_parts();
        app::reset_dialog_mode();
    }
    void configure(std::uint32_t window_type, std::uint32_t full_screen_type, bool full_screen)
    {
        settings.window_disguise_type = window_type;
        settings.full_screen_disguise_type = full_screen_type;
        app::windowed_now = full_screen ? 0 : 1;
    }
    static std::vector<std::string> dialog_titles()
    {
        std::vector<std::string> titles;
        for (const auto& shown : platform::win::shown_dialogs())
            titles.push_back(platform::text::cp932_to_utf8(shown.title));
        return titles;
    }
    static std::string memo_bytes() { return test::read_file_bytes(front::memo_path()); }
};

TEST_F(WindowDisguise, F1MakesTheKindOfTheCurrentScreenMode)
{
    for (const auto& c : disguise_cases) {
        SCOPED_TRACE(c.name);
        configure(c.window_type, c.full_screen_type, c.full_screen);
        platform::win::clear_shown_dialogs();
        const bool editor = c.made == made_t::window_editor || c.made == made_t::full_screen_editor;
        if (editor) { // restore from inside the editor, so it is seen while it runs
            platform::win::queue_dialog_answer(app::command_disguise);
            platform::win::queue_dialog_answer(IDYES);
        }
        const std::uint32_t type = c.full_screen ? c.full_screen_type : c.window_type;
        EXPECT_EQ(app::window_services().disguise_configured(), type != 0) << "an unknown type makes nothing";
        const bool changed = front::create_disguise();
        EXPECT_EQ(changed, c.made != made_t::none);
        const auto* black = dynamic_cast<const front::black_disguise_t*>(front::current_disguise());
        EXPECT_EQ(black != nullptr, c.made == made_t::black);
        if (editor) {
            EXPECT_EQ(front::current_disguise(), nullptr) << "the editor's disguise ends with it";
            EXPECT_EQ(dialog_titles(), (std::vector<std::string>{"メモ帳", front::notepad_title}));
        } else {
            EXPECT_TRUE(platform::win::shown_dialogs().empty());
        }
        front::remove_current_disguise();
    }
}

TEST_F(WindowDisguise, NoKeepsTheDisguiseAndYesRestoresIt)
{
    configure(1, 1, false);
    ASSERT_TRUE(front::create_disguise());
    EXPECT_TRUE(app::disguise_active());
    EXPECT_EQ(front::current_disguise()->icon(), front::program_icon);

    platform::win::queue_dialog_answer(IDNO);
    EXPECT_FALSE(front::create_disguise());
    EXPECT_TRUE(app::disguise_active());
    ASSERT_EQ(platform::win::shown_dialogs().size(), 1u);
    EXPECT_EQ(platform::win::shown_dialogs()[0].text, cp932("戻しますか？"));

    platform::win::queue_dialog_answer(IDYES);
    EXPECT_TRUE(front::create_disguise());
    EXPECT_FALSE(app::disguise_active());
    EXPECT_EQ(app::dialog_depth, 0);
}

TEST_F(WindowDisguise, NobodyAnsweringTheQuestionKeepsTheDisguise)
{
    configure(1, 1, false);
    ASSERT_TRUE(front::create_disguise());
    EXPECT_FALSE(front::create_disguise()) << "No is the default";
    EXPECT_TRUE(app::disguise_active());
}

TEST_F(WindowDisguise, ClosingWhileDisguisedAsksToQuitAndYesClosesAtOnce)
{
    configure(1, 1, false);
    ASSERT_TRUE(front::create_disguise());
    platform::win::queue_dialog_answer(IDNO);
    EXPECT_EQ(app::window_services().disguise_close_query(), 1) << "No: the program stays";
    EXPECT_EQ(platform::win::shown_dialogs().back().text, cp932("終了しますか？"));
    platform::win::queue_dialog_answer(IDYES);
    EXPECT_EQ(app::window_services().disguise_close_query(), 0) << "Yes: closes without the game's question";
    EXPECT_EQ(platform::win::shown_dialogs().size(), 2u);
}

TEST_F(WindowDisguise, TheBlackScreenClearsTheFrameAndTheWindowModeEditorHidesIt)
{
    int cleared = 0;
    app::frame_parts().clear_black = [&cleared] { ++cleared; };
    EXPECT_TRUE(app::frame_parts().may_show()) << "no disguise";
    EXPECT_EQ(cleared, 0);
    configure(1, 1, false);
    ASSERT_TRUE(front::create_disguise());
    EXPECT_TRUE(app::frame_parts().may_show());
    EXPECT_EQ(cleared, 1);
    front::remove_current_disguise();

    front::notepad_disguise_t window_editor(false);
    EXPECT_FALSE(window_editor.end_frame()) << "the editor covers the client area";
    front::notepad_disguise_t full_screen_editor(true);
    EXPECT_TRUE(full_screen_editor.end_frame());
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(full_screen_editor.icon(), front::notepad_icon);
}

TEST_F(WindowDisguise, TheWindowTitleIsReplacedWhileDisguisedAndComesBack)
{
    HWND window = platform::win::early_window();
    if (!window)
        GTEST_SKIP() << "no video driver: no window to title";
    platform::win::set_window_title(window, "game");
    configure(1, 1, false);
    ASSERT_TRUE(front::create_disguise());
    EXPECT_EQ(platform::win::window_title(window), "");
    front::remove_current_disguise();
    EXPECT_EQ(platform::win::window_title(window), "game");
    {
        front::notepad_disguise_t editor(true);
        EXPECT_EQ(platform::win::window_title(window), front::notepad_title);
    }
    EXPECT_EQ(platform::win::window_title(window), "game");
}

TEST_F(WindowDisguise, TheEditorShowsTheMemoWithCrLfAndSavesWhatWasTyped)
{
    configure(2, 2, false);
    test::write_file_bytes(front::memo_path(), "a\nb");
    // Closed unchanged: the shown text goes back with CR LF.
    platform::win::queue_dialog_answer(app::command_end_disguise);
    platform::win::queue_dialog_answer(IDYES);
    ASSERT_TRUE(front::create_disguise());
    EXPECT_EQ(memo_bytes(), "a\r\nb");

    platform::win::queue_dialog_text(front::notepad_text_box, cp932("メモ"));
    platform::win::queue_dialog_answer(app::command_disguise);
    platform::win::queue_dialog_answer(IDNO); // stays
    platform::win::queue_dialog_answer(app::command_disguise);
    platform::win::queue_dialog_answer(IDYES);
    ASSERT_TRUE(front::create_disguise());
    EXPECT_EQ(memo_bytes(), "\x83\x81\x83\x82");
    EXPECT_EQ(platform::win::pending_dialog_answers(), 0u);
    EXPECT_FALSE(app::disguise_active());
    EXPECT_EQ(app::dialog_depth, 0);
}

TEST_F(WindowDisguise, QuittingFromTheEditorSavesAndClosesTheProgram)
{
    configure(0, 2, true);
    platform::win::queue_dialog_text(front::notepad_text_box, "x");
    platform::win::queue_dialog_answer(front::notepad_exit);
    platform::win::queue_dialog_answer(IDNO);
    platform::win::queue_dialog_answer(IDCANCEL);
    platform::win::queue_dialog_answer(IDYES);
    ASSERT_TRUE(front::create_disguise());
    EXPECT_EQ(memo_bytes(), "x");
    EXPECT_EQ(dialog_titles(), (std::vector<std::string>{"メモ帳", "メモ帳", front::notepad_title}));
    MSG message{};
    bool close_posted = false;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        close_posted = close_posted || message.message == app::WM_APP_CLOSE_NOW;
    EXPECT_TRUE(close_posted);
}

// On the loopback output: silence and paused music while disguised, all back after it.
class DisguiseSound : public test::SoundTest {
protected:
    void TearDown() override
    {
        front::remove_current_disguise();
        test::SoundTest::TearDown();
    }
};

TEST_F(DisguiseSound, SilentWhileDisguisedAndBackAfter)
{
    settings.music_device = 1;
    ASSERT_TRUE(create_music_window(&timers));
    const pcm_format_t mono16{1, 1, 44100, 88200, 2, 16};
    std::vector<std::int16_t> samples(8192, 16384);
    DSSound* effect = nullptr;
    sound_device->CreateBuffer(&effect, 0x80, &mono16, samples.data(), DWORD(samples.size() * 2));
    effect->Play(true);
    const float before = render(1024)[500 * 2];
    ASSERT_GT(before, 0.1f);
    const LONG cap_before = sound_volume_cap();
    const std::int32_t music_cap_before = music_state.volumeCap;

    settings.window_disguise_type = 1;
    app::windowed_now = 1;
    ASSERT_TRUE(front::create_disguise());
    EXPECT_EQ(render(1024)[500 * 2], 0.0f);
    EXPECT_EQ(music_state.volumeCap, 0);
    EXPECT_TRUE(music_state.paused);

    front::remove_current_disguise();
    EXPECT_NEAR(render(1024)[500 * 2], before, 1e-4);
    EXPECT_EQ(sound_volume_cap(), cap_before);
    EXPECT_EQ(music_state.volumeCap, music_cap_before);
    EXPECT_FALSE(music_state.paused);
    effect->Release();
    settings.window_disguise_type = 2;
}

} // namespace
