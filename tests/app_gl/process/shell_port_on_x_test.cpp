// The engine cores see the main window's keyboard focus on a real X server.
#include "app/process/process_port.h"
#include "core/core.h"
#include "platform/win/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace orvane;

// Waits for the X server's focus events to reach the window layer.
bool focus_settles_to(const app::process_port_t& port, bool focused)
{
    for (int turn = 0; turn < 100 && port.main_window_foreground() != focused; ++turn) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    return port.main_window_foreground() == focused;
}

TEST(ShellPortOnX, TheMainWindowIsActiveAndForegroundWhileItHasTheFocus)
{
    HWND window = platform::win::create_main_window("focus", 320, 200, DefWindowProc);
    ASSERT_NE(window, nullptr);
    if (platform::win::headless_display())
        GTEST_SKIP() << "no X server: a headless window never has the focus";
    app::process_port_t port;
    core::install_shell_port(&port);
    // The window layer's handle is its SDL window.
    SDL_RaiseWindow(reinterpret_cast<SDL_Window*>(window));
    ASSERT_TRUE(focus_settles_to(port, true));
    EXPECT_TRUE(port.main_window_active());
    auto core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    EXPECT_TRUE(core->state_maker->foreground);

    ShowWindow(window, SW_HIDE);
    EXPECT_TRUE(focus_settles_to(port, false));
    EXPECT_FALSE(port.main_window_active());
    core.reset();
    core::install_shell_port(nullptr);
    ShowWindow(window, SW_SHOW);
}

} // namespace
