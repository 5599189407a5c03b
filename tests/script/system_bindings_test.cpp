#include "app/process/process.h"
#include "foundation/settings/settings.h"
#include "platform/win/window.h"
#include "script/script_files.h"
#include "script/script_stack.h"
#include "script/script_system.h"
#include "script/system_bindings.h"
#include "script/system_ports.h"
#include "script_fixture.h"

#include <array>
#include <limits>

using namespace orvane;
using namespace orvane::script;
using orvane::test::ScriptFixture;

namespace {

class fake_shell : public shell_port {
public:
    int client_width() override { return 1600; }
    int client_height() override { return 900; }
    visual_rect_t visual_rect() override { return {10, 20, 1290, 740}; }
    int text_base_size() override { return base; }
    int base = 25;
};

class fake_scenario : public scenario_port {
public:
    std::int32_t system_flag(int n) override { return flags.at(std::size_t(n)); }
    bool set_system_flag(int n, std::int32_t value) override
    {
        bool was = flags.at(std::size_t(n)) == 1;
        flags.at(std::size_t(n)) = value;
        return was;
    }
    void clear_pending_state() override { pending_cleared = true; }
    bool show_panel_message(const char* text, bool, double y) override
    {
        panel_text = text;
        panel_y = y;
        return true;
    }
    void set_enter_cursor(bool a, bool b, bool c) override { cursor = {a, b, c}; }
    int message_font_size() override { return font_size; }
    void set_text_draw_point(std::int32_t x, std::int32_t y) override { draw_point = {x, y}; }
    void set_text_column(int n) override { column = n; }
    int text_column() override { return column; }
    bool backlog_view_exists() override { return backlog; }
    void set_menu_color(std::uint32_t argb) override { menu_color = argb; }

    std::array<std::int32_t, 26> flags{};
    bool pending_cleared = false;
    std::string panel_text;
    double panel_y = 0;
    std::array<bool, 3> cursor{};
    int font_size = 0;
    std::array<std::int32_t, 2> draw_point{};
    int column = 0;
    bool backlog = false;
    std::uint32_t menu_color = 0;
};

} // namespace

class SystemBindings : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        ports::shell.install(shell);
        ports::scenario.install(scenario);
    }

    void TearDown() override
    {
        ports::shell.uninstall();
        ports::scenario.uninstall();
        reset_not_available_reports();
        ScriptFixture::TearDown();
    }

    fake_shell shell;
    fake_scenario scenario;
};

TEST_F(SystemBindings, ScreenGeometry)
{
    EXPECT_EQ(number("_ClientWidth()"), 1600);
    EXPECT_EQ(number("_ClientHeight()"), 900);
    EXPECT_EQ(number("_ClientWidthBase()"), 1280);
    EXPECT_EQ(number("_ClientHeightBase()"), 720);
    EXPECT_EQ(number("_VisualWidth()"), 1280);
    EXPECT_EQ(number("_VisualHeight()"), 720);
}

TEST_F(SystemBindings, SystemFlags)
{
    EXPECT_EQ(number("_GetSystemFlag(26)"), 0);
    run("_ResetSystemFlag(26) _ResetSystemFlag(-1)");
    EXPECT_EQ(number("_SetSystemFlag(3, true)"), 0);
    EXPECT_EQ(number("_SetSystemFlag(3, true)"), 1);
    EXPECT_EQ(number("_GetSystemFlag(3)"), 1);
    scenario.flags[4] = 2; // set only when exactly 1
    EXPECT_EQ(number("_GetSystemFlag(4)"), 0);
    run("_ResetSystemFlag(3) _ResetSystemFlag(0) _ResetSystemFlag(2)");
    EXPECT_EQ(scenario.flags[3], 0);
    EXPECT_EQ(scenario.flags[0], 1);
    EXPECT_EQ(scenario.flags[2], 1);
    scenario.flags[9] = 5;
    run("_ResetSystemFlag(9) _ResetSystemFlag(22)");
    // Numbers beyond the flags are refused, each with one line.
    for (const char* line : {"_GetSystemFlag: no system flag 26", "_ResetSystemFlag: no system flag 26",
                             "_ResetSystemFlag: no system flag -1"})
        EXPECT_NE(log_text().find(line), std::string::npos) << line;
    EXPECT_EQ(number("_SetSystemFlag(40, true) and 1 or 0"), 0);
    EXPECT_NE(log_text().find("_SetSystemFlag: no system flag 40"), std::string::npos);
    EXPECT_EQ(scenario.flags[9], 5);
    EXPECT_TRUE(scenario.pending_cleared);

    settings.adv_effect_enable = 1;
    EXPECT_EQ(number("_IsEffectSkip()"), 0);
    scenario.flags[14] = 1;
    EXPECT_EQ(number("_IsEffectSkip()"), 1);
    scenario.flags[14] = 0;
    settings.adv_effect_enable = 0;
    EXPECT_EQ(number("_IsEffectSkip()"), 1);
    settings.adv_effect_enable = 1;
}

TEST_F(SystemBindings, TextMetricsAndMessageWindow)
{
    EXPECT_EQ(number("_GetTextFontSizeBase()"), 27);
    EXPECT_EQ(number("_GetTextHeightBase()"), 39);
    EXPECT_EQ(number("_GetTextFontSize()"), 27);
    scenario.font_size = 30;
    EXPECT_EQ(number("_GetTextFontSize()"), 30);
    EXPECT_EQ(number("_GetTextHeight()"), 42);

    run("_SetTextColumn(0)");
    EXPECT_EQ(scenario.column, 28);
    run("_SetTextColumn(40)");
    EXPECT_EQ(number("_GetTextColumn()"), 40);
    scenario.backlog = true;
    EXPECT_EQ(number("_GetTextColumn()"), 28);

    run("_SetTextDrawPoint(-20000, 5)");
    EXPECT_EQ(scenario.draw_point[0], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(scenario.draw_point[1], 5);
    run("_SetMenuColor(255, 0, 128, 255)");
    EXPECT_EQ(scenario.menu_color, 0xFF0080FFu);
    run("_SetEnterCursor(nil, true, false)");
    EXPECT_EQ(scenario.cursor, (std::array<bool, 3>{false, true, false}));
    run("_Message('hello', false, 0.5)");
    EXPECT_EQ(scenario.panel_text, "hello");
    EXPECT_EQ(scenario.panel_y, 20 + 0.5 * 720);
}

TEST_F(SystemBindings, VersionTimerAndEditionAnswers)
{
    double version = number("_GetVersion()");
    EXPECT_GE(version, 0);
    EXPECT_LE(version, 0xFFFF);
    double before = number("GetTimer()");
    EXPECT_GE(number("GetTimer()"), before);
    EXPECT_EQ(number("(_ImportMenu() or _ExportMenu() or _ApplyImportData() or _IsAvailableImport()) and 1 or 0"), 0);
    run("_SetImportSource('a', 'b', 1, 2) _ResetImportData()");
}

TEST_F(SystemBindings, CancelLabelOfTheTopScriptProcess)
{
    EXPECT_EQ(number("_GetCancelLabel() == nil and 1 or 0"), 1);
    run("_SetCancelLabel('nowhere')"); // no scenario process: nothing
    auto* lower = new CScriptProcess();
    auto* upper = new CScriptProcess();
    auto* other = new CProcess("Battle");
    run("_SetCancelLabel('back')");
    EXPECT_EQ(upper->cancel_label, "back");
    EXPECT_EQ(lower->cancel_label, "");
    upper->cancel_input = 1;
    EXPECT_EQ(number("_IsCancelInput()"), 1);
    EXPECT_EQ(number("_GetCancelLabel() == 'back' and 1 or 0"), 1);
    run("_SetCancelLabel('')");
    EXPECT_EQ(upper->cancel_label, "");
    EXPECT_EQ(upper->cancel_input, 0);
    // A name the top script has no label for is kept, with one line.
    write_script("scene", "function _scene_jump_(label) end\n"
                          "function _scene_loop_(label) end\n"
                          "function _scene_exist_(label) return label == 'back' end\n");
    ASSERT_TRUE(script::RunScriptJump(script::script_file_path("scene"), "top", ": CallScript:"));
    const std::size_t before = log_text().size();
    run("_SetCancelLabel('back')");
    EXPECT_EQ(log_text().size(), before);
    run("_SetCancelLabel('nowhere')");
    EXPECT_EQ(upper->cancel_label, "nowhere");
    EXPECT_EQ(log_text().substr(before), "_SetCancelLabel: the script has no label \"nowhere\"\r\n");
    other->Release();
    upper->Release();
    lower->Release();
}

TEST_F(SystemBindings, SaveAndLoadCommandsArePosted)
{
    platform::win::use_headless_video();
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    struct row {
        const char* call;
        WPARAM expected;
    };
    for (const row& r : {row{"_SaveGameFile(3, 1)", WPARAM(40403) | 0x7F00 << 16},
                         row{"_SaveGameFile(111, 0)", WPARAM(0)},
                         row{"_LoadGameFile(110, -1)", WPARAM(40310) | WPARAM(0x7F01) << 16}}) {
        run(r.call);
        ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) << r.call;
        EXPECT_EQ(message.message, WM_COMMAND) << r.call;
        EXPECT_EQ(message.wParam, r.expected) << r.call;
    }
}
