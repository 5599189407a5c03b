#include "app/window/window_fixture.h"

#include "app/window/activation.h"
#include "app/process/process.h"
#include "platform/d3d9/d3d9_types.h"
#include "platform/win/message_box.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace orvane;
using namespace orvane::app;
using Window = test::main_window_fixture;

// A mode that records the button presses that reach the game.
class clicked_process : public CProcess {
public:
    using CProcess::CProcess;
    int OnMessage(const void*, std::uint32_t message, std::uintptr_t, std::intptr_t) override
    {
        if (message == WM_LBUTTONDOWN)
            ++clicks;
        return 1;
    }
    int clicks = 0;
};

std::uint32_t stored_dword(const char* name) { return reg_read_dword("main", name); }

} // namespace

TEST_F(Window, ActivationDecidesWhetherTheGameRunsInTheBackground)
{
    struct case_t {
        const char* name;
        bool windowed;
        std::uint32_t pause_inactive;
        bool active;
        std::int32_t window_active, paused;
        std::uint32_t safety_pause;
    };
    const case_t cases[] = {
        {"windowed, left running behind others", true, 0, false, 1, 0, 1},
        {"windowed, back in front", true, 0, true, 1, 0, 0},
        {"windowed, PauseInactive", true, 1, false, 0, 1, 0},
        {"full screen, focus lost", false, 0, false, 0, 1, 0},
        {"full screen, focus back", false, 0, true, 1, 0, 0},
    };
    for (const auto& c : cases) {
        windowed_now = c.windowed ? 1 : 0;
        settings.pause_inactive = c.pause_inactive;
        paused = 1 - c.paused;
        SendMessage(window, WM_ACTIVATEAPP, c.active ? 1 : 0, 0);
        EXPECT_EQ(window_active, c.window_active) << c.name;
        EXPECT_EQ(paused, c.paused) << c.name;
        EXPECT_EQ(stored_dword("SafetyPause"), c.safety_pause) << c.name;
    }
}

TEST_F(Window, AFullScreenWindowThatClosesAndADisguiseKeepTheirPause)
{
    windowed_now = 0;
    closing = 1;
    SendMessage(window, WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(window_active, 1);
    EXPECT_EQ(paused, 0);

    windowed_now = 1;
    closing = 0;
    window_services().disguise_active = [] { return true; };
    paused = 1;
    SendMessage(window, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(paused, 1);
}

TEST_F(Window, TheClickThatActivatesTheWindowDoesNotReachTheGame)
{
    clicked_process script("Script");
    SendMessage(window, WM_ACTIVATE, WA_CLICKACTIVE, 0);
    SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(script.clicks, 0);
    SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(script.clicks, 1);

    // Activated by a click on its close button: the quit question takes the next click.
    int questions = 0;
    window_services().ask_quit_game = [&questions](HWND) { ++questions; };
    SendMessage(window, WM_ACTIVATE, WA_CLICKACTIVE, 0);
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(questions, 1);
    SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(script.clicks, 2);
    window_services().ask_quit_game = nullptr;
}

TEST_F(Window, TypedCharactersKeepTheLast79)
{
    for (int i = 0; i < 100; ++i)
        SendMessage(window, WM_CHAR, static_cast<WPARAM>('a' + i % 26), 0);
    SendMessage(window, WM_CHAR, 0x3000, 0); // a wide space has no low byte to keep
    ASSERT_EQ(std::strlen(typed_chars), 79u);
    EXPECT_EQ(typed_chars[78], 'a' + 99 % 26);
    EXPECT_EQ(typed_chars[0], 'a' + 21 % 26);
}

TEST(WaitRequest, StepsOf80MsOnlyWhileTheWindowIsInFront)
{
    struct case_t {
        std::uint32_t milliseconds;
        bool stepped;
        int front_for; // steps the window stays in front
        std::vector<std::uint32_t> sleeps;
    };
    const case_t cases[] = {
        {200, true, 99, {80, 80, 80}},
        {160, true, 99, {80, 80}},
        {200, true, 0, {}},
        {200, true, 1, {80}},
        {200, false, 0, {200}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> sleeps;
        int asked = 0;
        wait_for_request(
            c.milliseconds, c.stepped, [&] { return asked++ < c.front_for; },
            [&](std::uint32_t ms) { sleeps.push_back(ms); });
        EXPECT_EQ(sleeps, c.sleeps) << c.milliseconds << " " << c.front_for;
    }
}

TEST_F(Window, AQuestionClosesTheGameOnlyOnItsClosingAnswer)
{
    for (const int answer : {IDNO, IDYES}) {
        platform::win::queue_dialog_answer(answer);
        post_question(window, question_t{window, "quit?", "caption", MB_YESNO, IDYES});
        const auto asked = posted(WM_APP_QUESTION);
        ASSERT_EQ(asked.size(), 1u);
        DispatchMessage(&asked.front());
        EXPECT_EQ(posted(WM_APP_CLOSE_NOW).size(), answer == IDYES ? 1u : 0u);
        EXPECT_EQ(dialog_depth, 0);
    }
}

TEST_F(Window, AFailedSwitchIsUndoneByTheNextFrameAndReported)
{
    std::vector<bool> resets; // the windowed flag of each reset
    screen_mode_parts().reset_device = [&](bool windowed, int, int) {
        resets.push_back(windowed);
        return windowed ? S_OK : E_FAIL;
    };
    std::optional<bool> told_to_window;
    window_services().show_screen_mode_error = [&](HWND, bool to_window) {
        told_to_window = to_window;
        return 7; // end the game
    };

    EXPECT_FALSE(switch_screen_mode(window, full_screen_mode));
    EXPECT_EQ(pending_mode_switch, 1);
    EXPECT_EQ(windowed_now, 1);

    EXPECT_TRUE(check_device_for_frame());
    EXPECT_EQ(pending_mode_switch, 0);
    EXPECT_EQ(resets, (std::vector<bool>{false, true}));
    const auto reported = posted(WM_APP_MODE_SWITCH_FAILED);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front().lParam, windowed_mode);

    DispatchMessage(&reported.front());
    EXPECT_EQ(told_to_window, std::optional<bool>(false)); // the switch to full screen failed
    EXPECT_EQ(posted(WM_APP_CLOSE_NOW).size(), 1u);
    EXPECT_EQ(dialog_depth, 0);
}

TEST_F(Window, ALostDeviceHoldsTheFrameAndRefusesSwitches)
{
    int resets = 0;
    screen_mode_parts().device_state = [] { return D3DERR_DEVICELOST; };
    screen_mode_parts().reset_device = [&](bool, int, int) {
        ++resets;
        return S_OK;
    };
    EXPECT_FALSE(switch_screen_mode(window, full_screen_mode));
    EXPECT_FALSE(check_device_for_frame());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(windowed_now, 1);

    // A device that needs a reset is put back into the current mode.
    screen_mode_parts().device_state = [] { return D3DERR_DEVICENOTRESET; };
    EXPECT_TRUE(check_device_for_frame());
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(posted(WM_APP_MODE_SWITCH_FAILED).empty());
}

TEST_F(Window, ACloseAsksTheFrontEndOrTheDisguiseFirst)
{
    int asked = 0;
    window_services().ask_quit_game = [&](HWND) { ++asked; };
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(posted(WM_APP_CLOSE_NOW).empty());

    window_services().disguise_active = [] { return true; };
    int answer = 1; // cancel
    window_services().disguise_close_query = [&] { return answer; };
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closing, 0);
    answer = 2; // ask the player
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 2);
    answer = 0; // close at once
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(shutting_down, 1);
    EXPECT_FALSE(IsWindowVisible(window));
}
