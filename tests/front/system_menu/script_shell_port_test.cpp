// The scripts' view of the main window on a headless window of 1600 × 1000.
#include "front/system_menu/script_shell_port.h"

#include "app/online/login_params.h"
#include "app/window/main_window.h"
#include "app/window/window_placement.h"
#include "core/view_rect.h"
#include "platform/win/window.h"
#include "script/script_fixture.h"
#include "script/system_ports.h"

using namespace orvane;

namespace {

class ScriptShellPort : public test::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        platform::win::use_headless_video();
        window = platform::win::create_main_window("test", 1600, 1000, app::main_wnd_proc);
        ASSERT_NE(window, nullptr);
        core::apply_letterbox(1600, 1000);
        front::install_script_shell_port();
    }
    void TearDown() override
    {
        script::ports::shell.uninstall();
        core::apply_letterbox(1280, 720);
        app::reset_window_placement();
        ScriptFixture::TearDown();
    }

    HWND window = nullptr;
};

} // namespace

TEST_F(ScriptShellPort, ScriptsSeeTheClientAreaAndTheLetterbox)
{
    // The scale is min(1600 / 1280, 1000 / 720) = 1.25: a 1600 × 900 picture, 50 pixels down.
    const std::pair<const char*, double> cases[] = {
        {"_ClientWidth()", 1600}, {"_ClientHeight()", 1000},
        {"_VisualWidth()", 1600}, {"_VisualHeight()", 900},
        {"_GetTextFontSizeBase()", 34}, // int(int(25 × 1.25) × 1.1)
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(number(expression), expected) << expression;
    const script::visual_rect_t rect = script::ports::shell->visual_rect();
    EXPECT_EQ(rect.top, 50);
    EXPECT_EQ(rect.bottom, 950);
}

TEST_F(ScriptShellPort, ScriptsSwitchTheScreenMode)
{
    app::apply_window_mode(window, app::windowed_mode);
    EXPECT_EQ(number("_IsFullScreen()"), 0);
    run("_ChangeScreen()");
    EXPECT_EQ(number("_IsFullScreen()"), 1);
    run("_ChangeScreen()");
    EXPECT_EQ(number("_IsFullScreen()"), 0);
}

TEST_F(ScriptShellPort, ScriptsFindLoginParametersByKeyAndGoOnWithNil)
{
    app::set_login_state({{"Account", "ann"}, {"account", "bob"}}, false);
    EXPECT_EQ(results("return _GetLoginParam('ACCOUNT'), _GetLoginParam(nil), _GetLoginParam(nil)"), "ann,bob,nil");
    app::set_login_state({}, false);
}
