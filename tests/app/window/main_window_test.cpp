#include "app/window/main_window.h"

#include "app/process/process.h"
#include "app/process/shell_state.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace orvane::app;

// A mode that takes the private messages it is sent.
class listening_process : public CProcess {
public:
    using CProcess::CProcess;
    int OnMessage(const void*, std::uint32_t message, std::uintptr_t, std::intptr_t) override
    {
        if (message == WM_CLOSE || message == WM_APP_CLOSE_NOW || message == WM_APP_SETTINGS_CHANGED)
            heard.push_back(message); // the window's own events vary by driver
        return message == WM_APP_SETTINGS_CHANGED ? 0 : 1;
    }
    std::vector<std::uint32_t> heard;
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_shell_state();
        orvane::platform::win::use_headless_video();
        window = orvane::platform::win::create_main_window("test", 320, 200, main_wnd_proc);
        ASSERT_NE(window, nullptr);
        // What an earlier test's window left posted (its quit, say) is not for this one.
        MSG leftover;
        while (PeekMessage(&leftover, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void TearDown() override { reset_shell_state(); }
    HWND window = nullptr;
};

} // namespace

TEST_F(MainWindow, PauseTogglesAndSpaceStepsOnlyWhilePaused)
{
    SendMessage(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(step_frame, 0);
    SendMessage(window, WM_KEYDOWN, VK_PAUSE, 0);
    EXPECT_EQ(paused, 1);
    SendMessage(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(step_frame, 1);
    EXPECT_EQ(paused, 0);
    SendMessage(window, WM_KEYDOWN, VK_PAUSE, 0);
    EXPECT_EQ(step_frame, 0);
    EXPECT_EQ(paused, 1);
}

TEST_F(MainWindow, TheTopProcessHearsMessagesFirstAndTheCloseEndsTheLoopThroughQuit)
{
    listening_process script("Script");
    PostMessage(window, WM_APP_SETTINGS_CHANGED, 0, 0);
    PostMessage(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run_message_loop());
    EXPECT_EQ(shutting_down, 1);
    ASSERT_EQ(script.heard.size(), 3u);
    EXPECT_EQ(script.heard[0], WM_APP_SETTINGS_CHANGED);
    EXPECT_EQ(script.heard[1], WM_CLOSE);
    EXPECT_EQ(script.heard[2], WM_APP_CLOSE_NOW);
    EXPECT_FALSE(IsWindowVisible(window));
}
