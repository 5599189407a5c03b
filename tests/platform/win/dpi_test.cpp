#include "platform/win/dpi.h"

#include "platform/win/window.h"

#include <gtest/gtest.h>

namespace {

using namespace orvane::platform::win;

TEST(Dpi, DisplaysWithoutADpiAnswerTheWindowsDefault)
{
    use_headless_video();
    HWND window = early_window();
    ASSERT_NE(window, nullptr);
    const dpi_pair_t none = get_monitor_dpi(nullptr, nullptr);
    EXPECT_EQ(none.x, 96u);
    EXPECT_EQ(none.y, 96u);
    ASSERT_NE(MonitorFromWindow(window, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromWindow(nullptr, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_NE(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY), nullptr);
    const dpi_pair_t headless = get_monitor_dpi(MonitorFromWindow(window, MONITOR_DEFAULTTONULL), window);
    EXPECT_EQ(headless.x, 96u); // the offscreen driver knows no DPI
    const dpi_scale_t scale = window_dpi_scale(window);
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
}

} // namespace
