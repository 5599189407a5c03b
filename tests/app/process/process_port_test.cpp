// The engine cores' questions answered by the shell: the headless main window, the real process
// stack, the settings, the device's presentation, the sound cache and the front end's parts.
#include "app/process/process.h"
#include "app/process/process_port.h"
#include "app/window/window_commands.h"
#include "core/core.h"
#include "device/d3d/app/d3d_app.h"
#include "device/sound/sound_cache.h"
#include "platform/d3d9/test_present_parameters.h"
#include "platform/fs/folders.h"
#include "support/sound/fixtures.h"
#include "support/temp_folder.h"

#include "app/window/window_fixture.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace orvane;

constexpr std::uint32_t wm_activate = 0x0006;
constexpr std::uint32_t settings_changed = 1046;

class ShellPort : public test::main_window_fixture {
protected:
    void SetUp() override
    {
        main_window_fixture::SetUp();
        core::install_shell_port(&port);
    }
    void TearDown() override
    {
        core::install_shell_port(nullptr);
        main_window_fixture::TearDown();
    }

    static std::shared_ptr<core::core_t> make_core()
    {
        return pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    }

    app::process_port_t port;
};

// What the frame state of a core's step says.
struct state_probe : advancer::node_t {
    void advance(const advancer::state_t& state) override
    {
        window_active = state.window_active;
        running = state.running;
    }
    bool window_active = true;
    bool running = false;
};

class drawn_process : public CProcess {
public:
    drawn_process(std::string name, std::vector<std::string>& drawn) : CProcess(std::move(name)), drawn(drawn) {}
    int Draw() override
    {
        drawn.push_back(name);
        if (watched)
            watched_draw_flags.push_back(watched->draw_enabled);
        return 1;
    }
    std::vector<std::string>& drawn;
    const CProcess* watched = nullptr;
    std::vector<int> watched_draw_flags;
};

TEST_F(ShellPort, OnlyTheMainWindowIsTheMainWindowAndUnfocusedItIsNeitherActiveNorForeground)
{
    EXPECT_TRUE(port.is_main_window(window));
    int other = 0;
    EXPECT_FALSE(port.is_main_window(&other));
    EXPECT_FALSE(port.is_main_window(nullptr));
    // Nothing gives a window on the headless driver the keyboard focus.
    EXPECT_FALSE(port.main_window_active());
    EXPECT_FALSE(port.main_window_foreground());
    auto core = make_core();
    EXPECT_FALSE(core->state_maker->foreground);
    // The main window's activation reaches the core; another window's does not.
    core->on_message(&other, wm_activate, 1, 0);
    EXPECT_FALSE(core->state_maker->foreground);
    core->on_message(window, wm_activate, 1, 0);
    EXPECT_TRUE(core->state_maker->foreground);
}

TEST_F(ShellPort, AnInactiveWindowStopsTheModeOnlyWithPauseInactiveAndAnOpenModalMenuAlwaysDoes)
{
    struct Case {
        std::uint32_t pause_inactive;
        bool modal_menu_open;
        bool running;
    };
    const Case cases[] = {{0, false, true}, {1, false, false}, {0, true, false}, {1, true, false}};
    for (const Case& c : cases) {
        settings.pause_inactive = c.pause_inactive;
        app::window_services().modal_menu_open = [&] { return c.modal_menu_open; };
        EXPECT_EQ(port.pause_inactive(), c.pause_inactive != 0);
        EXPECT_EQ(port.modal_menu_open(), c.modal_menu_open);
        auto core = make_core();
        auto probe = std::make_shared<state_probe>();
        core->advancers.add(probe);
        core->advance_frame(nullptr, false, 1.0 / 60);
        EXPECT_FALSE(probe->window_active);
        EXPECT_EQ(probe->running, c.running) << c.pause_inactive << " " << c.modal_menu_open;
    }
}

TEST_F(ShellPort, TheSystemMenuCommandIsPostedToTheMainWindow)
{
    port.post_system_menu_command();
    const auto commands = posted(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].hwnd, window);
    EXPECT_EQ(commands[0].wParam, WPARAM{app::command_system_menu});
}

TEST_F(ShellPort, VsyncIsOffOnlyWithTheImmediatePresentationOfTheDevice)
{
    EXPECT_FALSE(port.vsync_off()); // no Direct3D
    platform::d3d9::set_backend(platform::d3d9::backend_t::null);
    ASSERT_TRUE(D3DApp::CreateDirect3D(false));
    D3DPRESENT_PARAMETERS params = test::test_present_parameters(320, 200);
    for (const UINT interval : {D3DPRESENT_INTERVAL_ONE, D3DPRESENT_INTERVAL_IMMEDIATE}) {
        params.PresentationInterval = interval;
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
        EXPECT_EQ(port.vsync_off(), interval == D3DPRESENT_INTERVAL_IMMEDIATE);
        EXPECT_EQ(make_core()->vsync_off, interval == D3DPRESENT_INTERVAL_IMMEDIATE);
    }
    D3DApp::Release();
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
    EXPECT_FALSE(port.vsync_off());
}

TEST_F(ShellPort, ACoreHearsTheTopLevelMenusOfTheFrontEndWhileItLives)
{
    std::vector<std::pair<core::toplevel_hook_t, void*>> hooks;
    auto& services = app::window_services();
    services.add_toplevel_hook = [&](core::toplevel_hook_t hook, void* user) { hooks.emplace_back(hook, user); };
    services.remove_toplevel_hook = [&](core::toplevel_hook_t hook, void* user) {
        std::erase(hooks, std::pair{hook, user});
    };
    auto core = make_core();
    ASSERT_EQ(hooks.size(), 1u);
    EXPECT_EQ(hooks[0].second, core.get());
    core->state_maker->suppress_input = false;
    hooks[0].first(true, hooks[0].second); // a menu opens
    EXPECT_TRUE(core->state_maker->suppress_input);
    hooks[0].first(false, hooks[0].second); // and closes
    EXPECT_DOUBLE_EQ(core->state_maker->input_hold, 0.25);
    core.reset();
    EXPECT_TRUE(hooks.empty());
}

TEST_F(ShellPort, ChangedSettingsMakeEveryCachedSoundComputeItsVolumeAgain)
{
    const auto folder = platform::fs::module_path().parent_path() / "sound";
    std::filesystem::create_directories(folder);
    const auto wav = test::sine_wav(100, 1, 44100, 440.0, 0.5);
    test::write_file_bytes(folder / "se001.wav", std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    const auto buffer = sound::get_sound_buffer(sound::kind_sound_effect, "se001", false);
    ASSERT_TRUE(buffer);
    buffer->effectiveFactor = 0.25f;
    buffer->requestedFactor = 0.5f;
    make_core()->on_message(window, settings_changed, 0, 0);
    EXPECT_TRUE(std::isnan(buffer->effectiveFactor));
    EXPECT_EQ(buffer->requestedFactor, 1.0f);
    sound::clear_sound_cache();
    std::filesystem::remove_all(folder);
}

TEST_F(ShellPort, TheScenarioSkipsOnlyWithItsSkipModeOnAndItsProcessOnTop)
{
    bool skip_mode = true;
    EXPECT_FALSE(port.scenario_skipping()); // no scenario part installed
    app::window_services().skip_mode = [&] { return skip_mode; };
    CProcess script("Script");
    EXPECT_TRUE(port.scenario_skipping());
    skip_mode = false;
    EXPECT_FALSE(port.scenario_skipping());
    skip_mode = true;
    CProcess dungeon("Dungeon");
    EXPECT_FALSE(port.scenario_skipping());
}

TEST_F(ShellPort, TheModeBeneathIsDrawnWithoutDrawingTheTopAgain)
{
    std::vector<std::string> drawn;
    drawn_process dungeon("Dungeon", drawn);
    drawn_process hidden("Hidden", drawn);
    hidden.draw_enabled = 0;
    drawn_process camp("Camp", drawn);
    dungeon.watched = &camp;
    port.draw_process_below(&camp);
    EXPECT_EQ(drawn, std::vector<std::string>{"Dungeon"});
    EXPECT_EQ(dungeon.watched_draw_flags, std::vector<int>{0});
    EXPECT_EQ(camp.draw_enabled, 1);
    // A top that does not draw itself stays so.
    camp.draw_enabled = 0;
    port.draw_process_below(&camp);
    EXPECT_EQ(camp.draw_enabled, 0);
    // Nothing beneath that draws.
    dungeon.draw_enabled = 0;
    drawn.clear();
    port.draw_process_below(&camp);
    EXPECT_TRUE(drawn.empty());
}

} // namespace
