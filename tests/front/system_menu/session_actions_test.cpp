// The questions before returning to the title and before quitting, and what a yes does: the
// restart, or the end of the program after the closing voice.
#include "front/system_menu/system_action_fixture.h"

#include "app/window/private_messages.h"
#include "app/window/window_placement.h"
#include "front/system_menu/session_actions.h"

namespace orvane::test {
namespace {

using SessionActions = system_action_test;
using posted_t = std::vector<std::array<std::uintptr_t, 3>>;

TEST_F(SessionActions, ReturningToTheTitleAsksAndOnYesRestarts)
{
    const std::string question = cp("タイトルに戻ってもよろしいですか？") + " [2]";
    EXPECT_TRUE(front::ask_return_to_title());
    EXPECT_EQ(answer_boxes({IDNO}), std::vector<std::string>{question});
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se002"}));

    sounds.sounds.clear();
    auto below = open(false);
    front::ask_return_to_title();
    EXPECT_FALSE(front::open_toplevel_menus().front()->grouped());
    answer_boxes({IDYES});
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(front::live_toplevel_caller()->forced);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se001"}));
}

TEST_F(SessionActions, QuittingEndsAtOnceOrAfterTheClosingVoice)
{
    struct quit_case {
        const char* name;
        const char* voice; // the script's system_voice
        double seconds;
        posted_t posted;
        std::vector<std::string> sounds;
    };
    const quit_case cases[] = {
        {"no script voice", "system_voice = nil", 2.5, {{app::WM_APP_CLOSE_NOW, 0, 0}}, {"se001", "se001"}},
        {"a closing voice", "system_voice = {post_quit = function() return true end}", 2.5,
         {{app::WM_APP_WAIT, 2500, 1}, {app::WM_APP_CLOSE_NOW, 0, 0}}, {"se001"}},
        {"a voice already over", "system_voice = {post_quit = function() return true end}", 0,
         {{app::WM_APP_WAIT, 0, 1}, {app::WM_APP_CLOSE_NOW, 0, 0}}, {"se001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run_lua(c.voice);
        voice_seconds = c.seconds;
        sounds.sounds.clear();
        EXPECT_TRUE(front::ask_quit_game());
        EXPECT_TRUE(front::is_quit_question_open());
        EXPECT_EQ(answer_boxes({IDYES}), std::vector<std::string>{cp("本当に終了してもよろしいですか？") + " [2]"});
        EXPECT_EQ(drain_posted(), c.posted);
        EXPECT_EQ(sounds.sounds, c.sounds);
    }
}

TEST_F(SessionActions, AClosingVoiceHidesTheWindowFirst)
{
    run_lua("system_voice = {post_quit = function() return true end}");
    HWND window = platform::win::early_window();
    ShowWindow(window, SW_SHOW);
    const auto windowed = app::windowed_now;
    app::windowed_now = 1;
    front::ask_quit_game();
    answer_boxes({IDYES});
    EXPECT_FALSE(IsWindowVisible(window));
    app::windowed_now = windowed;
}

TEST_F(SessionActions, ASecondQuitRequestIsIgnoredAndNoEndsNothing)
{
    front::ask_quit_game();
    sounds.sounds.clear();
    EXPECT_TRUE(front::ask_quit_game());
    EXPECT_EQ(front::open_toplevel_menus().size(), 1u);
    EXPECT_TRUE(sounds.sounds.empty());
    answer_boxes({IDNO});
    EXPECT_TRUE(drain_posted().empty());
    EXPECT_FALSE(front::is_quit_question_open());
}

} // namespace
} // namespace orvane::test
