#include "app/window/window_placement.h"

#include "app/window/main_window.h"
#include "app/process/shell_state.h"
#include "app/frame/status_overlay.h"
#include "foundation/settings/registry.h"
#include "platform/win/accelerator.h"
#include "platform/win/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace orvane;

constexpr RECT primary{0, 0, 1920, 1080};
constexpr RECT second{1920, 0, 3840, 1200};

TEST(WindowPlacement, TheWindowedPositionKeepsTheWindowOnItsDisplay)
{
    struct case_t {
        const char* what;
        std::optional<RECT> stored;
        SIZE outer;
        RECT monitor;
        POINT expected;
    };
    const case_t cases[] = {
        {"nothing stored: centred on the primary display", std::nullopt, {1296, 759}, primary, {312, 160}},
        {"stored and inside", RECT{100, 50, 1396, 809}, {1296, 759}, primary, {100, 50}},
        {"stored on the second display", RECT{2000, 10, 3296, 769}, {1296, 759}, second, {2000, 10}},
        {"stored on a display that is gone: kept on the nearest", RECT{5000, -400, 6296, 359}, {1296, 759}, second,
         {2544, 0}},
        {"larger than the display: its top-left corner", RECT{300, 300, 2300, 1500}, {2000, 1200}, primary, {0, 0}},
    };
    for (const auto& entry : cases) {
        const POINT position = app::windowed_position(entry.stored, entry.outer, entry.monitor, primary);
        EXPECT_EQ(position.x, entry.expected.x) << entry.what;
        EXPECT_EQ(position.y, entry.expected.y) << entry.what;
    }
}

TEST(WindowPlacement, TheRectangleIsSavedOnlyWithTheDeviceReadyInWindowedMode)
{
    platform::win::use_headless_video();
    app::reset_window_placement();
    reg_delete_value(settings_key::product, "main", "WindowRect");
    HWND window = platform::win::create_main_window("placement", 320, 200, DefWindowProc);
    ASSERT_NE(window, nullptr);
    app::save_window_rect(window);
    EXPECT_FALSE(app::stored_window_rect());
    app::device_ready = 1;
    app::windowed_now = 0;
    app::save_window_rect(window);
    EXPECT_FALSE(app::stored_window_rect());
    app::windowed_now = 1;
    app::save_window_rect(window);
    RECT outer{};
    GetWindowRect(window, &outer);
    const auto stored = app::stored_window_rect();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->right - stored->left, outer.right - outer.left);
    EXPECT_EQ(stored->top, outer.top);
    app::reset_window_placement();
}

class Accelerators : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        app::reset_shell_state();
        window = platform::win::create_main_window("accelerators", 320, 200, app::main_wnd_proc);
        ASSERT_NE(window, nullptr);
        MSG drained;
        while (PeekMessage(&drained, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void TearDown() override
    {
        SDL_SetModState(KMOD_NONE);
        app::status_overlay_on = 0;
    }

    HWND window = nullptr;
};

TEST_F(Accelerators, ShiftITogglesTheOverlayInTheMessageLoop)
{
    app::status_overlay_on = 0;
    PostMessage(window, WM_KEYDOWN, 'I', 1);
    PostMessage(window, WM_CLOSE, 0, 0); // ends the loop
    SDL_SetModState(KMOD_LSHIFT);
    EXPECT_TRUE(app::run_message_loop());
    EXPECT_EQ(app::status_overlay_on, 1);
}

TEST_F(Accelerators, ModifiersMustMatchExactly)
{
    const std::vector<ACCEL> table = {{FVIRTKEY | FALT, VK_RETURN, 41004}, {FVIRTKEY | FSHIFT, 'I', 41016}};
    const MSG alt_enter{window, WM_SYSKEYDOWN, VK_RETURN, 1};
    const MSG enter{window, WM_KEYDOWN, VK_RETURN, 1};
    const MSG i_key{window, WM_KEYDOWN, 'I', 1};
    const MSG i_up{window, WM_KEYUP, 'I', 1};
    SDL_SetModState(KMOD_NONE);
    EXPECT_FALSE(TranslateAccelerator(window, &table, &enter));
    EXPECT_FALSE(TranslateAccelerator(window, &table, &i_key));
    SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_LCTRL));
    EXPECT_FALSE(TranslateAccelerator(window, &table, &i_key));
    SDL_SetModState(KMOD_LSHIFT);
    EXPECT_FALSE(TranslateAccelerator(window, &table, &i_up));
    app::status_overlay_on = 0;
    EXPECT_TRUE(TranslateAccelerator(window, &table, &i_key));
    EXPECT_EQ(app::status_overlay_on, 1);
    SDL_SetModState(KMOD_NONE);
    EXPECT_TRUE(TranslateAccelerator(window, &table, &alt_enter));
    EXPECT_EQ(app::windowed_now, 0);
    EXPECT_TRUE(TranslateAccelerator(window, &table, &alt_enter));
    EXPECT_EQ(app::windowed_now, 1);
}

} // namespace
