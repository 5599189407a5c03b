#include "adv/backlog/backlog.h"
#include "adv/message/button_bar.h"
#include "adv/scenario/game_start.h"
#include "adv/text/message_font.h"
#include "adv/message/message_frame.h"
#include "adv/save/save_port.h"
#include "adv/save/save_request.h"
#include "adv/menu/scenario_menu.h"
#include "adv/message/scenario_message_port.h"
#include "adv/layers/scenario_picture_port.h"
#include "adv/scenario/scenario_reset.h"
#include "adv/layers/scenario_layers.h"
#include "adv/scenario/scenario_services.h"
#include "adv/save/read_pages.h"
#include "adv/save/save_snapshot.h"
#include "adv/voice/scenario_sound_port.h"
#include "adv/scenario/state_dump.h"
#include "adv/voice/voice_speakers.h"
#include "adv/voice/voices.h"
#include "adv/message/waiting_indicator.h"
#include "app/window/capabilities.h"
#include "app/startup/crash_guard.h"
#include "app/cursor/cursor_device.h"
#include "app/frame/frame_device.h"
#include "app/frame/frame_overlays.h"
#include "app/frame/frame_parts.h"
#include "app/launcher/launcher.h"
#include "app/startup/log_header.h"
#include "app/window/main_window.h"
#include "app/cursor/mouse_cursor.h"
#include "app/process/process_port.h"
#include "app/frame/replay_clock.h"
#include "app/process/shell_state.h"
#include "app/startup/startup_steps.h"
#include "app/online/update_check.h"
#include "app/window/window_placement.h"
#include "battle/bindings/battle_globals.h"
#include "battle/bindings/floor_set_up.h"
#include "battle/bindings/script_ports.h"
#include "battle/camp_io/camp_item_answers.h"
#include "battle/camp_io/floor_io.h"
#include "battle/control/control_port.h"
#include "battle/control/floor_start.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/presentation/presentation.h"
#include "battle/system/world/battle_process.h"
#include "battle/text/bt_text_sources.h"
#include "battle/turn/step/game_turn_rules.h"
#include "camp/menus/command/command_menu.h"
#include "camp/system/facilitator.h"
#include "camp/system/scenario_opening.h"
#include "camp/system/switch_port.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/panel_makers.h"
#include "data/saves/save_store.h"
#include "device/d3d/app/d3d_startup.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "effect/catalogue/game_catalogue.h"
#include "effect/factory/effect_install.h"
#include "effect/registry/effect_sounds.h"
#include "effect/scene/ambient_bindings.h"
#include "effect/stage/effect_stage.h"
#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "foundation/log/system_report.h"
#include "foundation/log/version.h"
#include "interface/commands/presentation/presentation_port.h"
#include "interface/hud/boxes/operation_guides.h"
#include "scene/efftest/efftest_port.h"
#include "scene/field/field_scene_port.h"
#include "scene/field/shader_caps.h"
#include "scene/field_port/scene_field_loader.h"
#include "scene/sprite/sprite_install.h"
#include "front/http/http_client.h"
#include "front/save_load/script_menu_port.h"
#include "front/http/script_online_port.h"
#include "front/title/script_title_port.h"
#include "front/system_menu/script_shell_port.h"
#include "front/staff_roll/staff_process.h"
#include "front/system_menu/shell_services.h"
#include "front/launcher/startup_page.h"
#include "platform/d3d9/present_overlay.h"
#include "platform/text/cp932.h"
#include "platform/win/end_signals.h"
#include "platform/win/instance_lock.h"
#include "platform/win/message_box.h"
#include "platform/win/modeless_dialog.h"
#include "platform/win/window.h"
#include "script/script_files.h"
#include "script/global_utilities.h"
#include "script/script_host.h"
#include "ui/menu2/font.h"
#include "ui/menu2/frame_steps.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace orvane;

// The widget toolkit's steps in every frame and at shutdown.
void join_toolkit()
{
    auto& layers = app::overlay_layers();
    layers.advance_menus = menu2::advance_toolkit;
    layers.draw_menus = menu2::draw_toolkit;
    layers.release_fonts = menu2::ReleaseFonts;
}

// The automatic save at the end of a floor's set-up is one of the scenario's save requests,
// written at once with a snapshot; without a dungeon only a pending request is carried out.
class set_up_saves_t : public battle::set_up_save_port_t {
public:
    void save(battle::set_up_save_t how) override
    {
        using battle::set_up_save_t;
        if (how == set_up_save_t::when_requested && !adv::save_request_pending())
            return;
        adv::request_save(true, true, false, {how != set_up_save_t::when_requested, how == set_up_save_t::none});
    }
};

// The floor controller's automatic save after a turn: the scenario's save request for the live
// dungeon, written at once with a snapshot and without the location text. Its menu and shortcut
// keys open the camp over the floor's party; the controller holds the camp's core weakly and
// waits until the camp has ended. Its exclamation, log view and manual go to the live dungeon's
// presentation.
class turn_saves_t : public battle::control_port_t {
public:
    void write_save() override
    {
        const battle::system_t* system = battle::current_system();
        adv::request_save(true, true, false, {system != nullptr, system && system->save_disabled});
    }
    std::shared_ptr<void> open_facility(battle::main_t& /*controller*/, std::int32_t kind, std::int32_t number) override
    {
        // The party interface's mode names the opening: 2 the menu key's camp, 3 a shortcut.
        constexpr std::int32_t camp_kind = 1;
        return camp::open_facility_by_kind(battle::io_t::create(kind == camp_kind ? 2 : 3), kind, number);
    }
    void pop_exclamation(std::int32_t cell) override
    {
        if (battle::presentation_t* presentation = live_presentation())
            battle::presentation_port().pop_exclamation(*presentation, cell);
    }
    std::shared_ptr<void> open_log_view(std::int32_t delta) override
    {
        battle::presentation_t* presentation = live_presentation();
        return presentation ? battle::presentation_port().open_log_view(*presentation, delta) : nullptr;
    }
    std::shared_ptr<void> open_manual() override
    {
        battle::presentation_t* presentation = live_presentation();
        return presentation ? battle::presentation_port().open_manual(*presentation) : nullptr;
    }

private:
    static battle::presentation_t* live_presentation()
    {
        battle::system_t* system = battle::current_system();
        return system ? system->interface.get() : nullptr;
    }
};

// The script the game starts from, at its label "top".
constexpr char entry_script[] = "start";

// The game state, then the entry script, whose scenario process the frame runs and draws from
// then on.
void start_game_scripts()
{
    front::install_script_shell_port();
    front::install_script_menu_port();
    front::install_script_title_port();
    adv::install_scenario_port();
    adv::install_save_port();
    adv::install_message_port();
    adv::install_picture_port();
    adv::install_backlog();
    adv::install_voices();
    adv::install_read_pages();
    adv::install_state_dump();
    adv::install_save_snapshot();
    adv::install_sound_port();
    adv::install_message_frame();
    adv::install_button_bar();
    adv::install_waiting_indicator();
    adv::install_scenario_services();
    scene::install_sprites();
    effect::install_effects();
    effect::install_catalogue(&effect::game_catalogue());
    scene::install_scene_field_loader();
    scene::install_field_scene_port();
    pellis::install_efftest_port([](const char* layer) { adv::CaptureLayer(layer, nullptr, 1.0, 0); });
    front::install_script_online_port();
    scene::install_shader_caps({&app::can_use_vs20, &app::can_use_ps20});
    Interface::install_presentation();
    adv::scenario_overlay_draw() = Interface::step_operation_guides;
    battle::install_bt_text_sources();
    battle::install_script_ports();
    battle::install_floor_start_controller();
    battle::logic::install_game_rules();
    battle::install_game_turn_rules();
    battle::install_camp_item_answers();
    static turn_saves_t turn_saves;
    battle::install_control_port(&turn_saves);
    static set_up_saves_t set_up_saves;
    battle::install_set_up_save_port(&set_up_saves);
    static camp::party_switch_port_t camp_switches;
    battle::install_party_switch_port(&camp_switches);
    battle::camp_opener() = camp::open_scenario_facility;
    camp::install_command_menu();
    camp::install_balloon_viewer();
    camp::install_panel_viewers();
    effect::staffroll_starter() = front::begin_staffroll;
    app::frame_parts().script_running = [] {
        const script::ScriptHost* host = script::script_host();
        return host && !host->stack.empty();
    };
    adv::initialize_game_state(true, false);
    adv::load_voice_settings();
    adv::start_script(script::script_file_path(entry_script), "top");
}

// From the main window to the message loop; false when start-up ends early.
bool start_and_run()
{
    const D3DPRESENT_PARAMETERS& display = d3d::startup_present_parameters();
    HWND window = app::create_placed_main_window(version_file_description(), int(display.BackBufferWidth),
                                                 int(display.BackBufferHeight), app::main_wnd_proc);
    if (!window)
        return false;
    app::apply_window_mode(window, display.Windowed ? app::windowed_mode : app::full_screen_mode);
    app::start_sound();
    if (!d3d::start_direct3d(window)) {
        using platform::text::utf8_to_cp932;
        MessageBox(window,
                   utf8_to_cp932("Direct3Dの初期化に失敗しました。ビデオカードのドライバを更新するか、\r\n"
                                 "起動設定を変えてもだめな場合は動作基準を満たしていない可能性があります。")
                       .c_str(),
                   utf8_to_cp932("エラー").c_str(), MB_OK | MB_ICONERROR);
        return false;
    }
    app::install_device_frame_parts(window);
    platform::d3d9::set_present_overlay(platform::win::draw_modeless_dialogs);
    app::install_d3d_cursor_device();
    app::start_input(window);
    log_puts("\r\n");
    if (!D3D_StartupGdiplus())
        return false;
    app::install_frame_parts();
    app::install_process_port();
    join_toolkit();
    if (app::use_environment_replay()) {
        script::register_test_globals = effect::register_effect_stage_functions;
        log_effect_sounds(true);
    }
    adv::install_scenario_menus();
    app::mouse_cursor().cursor_mode = 0;
    data::prepare_save_files();
    start_game_scripts();
    app::startup_done = 1;
    const bool quit = app::run_message_loop();
    // Both ends of the loop are the orderly way out; every earlier exit leaves the flag set.
    app::mark_run_ended_normally();
    log_printf(quit ? "Quit." : "Message loop failed.");
    return true;
}

} // namespace

int main()
{
    platform::win::install_end_signals();
    app::start_environment_replay();
    // A second copy ends here, before it writes anything, so the running copy's log and crash
    // guard stay as they are.
    const auto instance = platform::win::instance_lock_t::acquire(write_folder() / "lorvik_1.lock");
    if (!instance)
        return 0;
    app::remove_stray_temporaries();
    if (!app::pass_crash_guard())
        return 0;
    log_start();
    app::mount_archives();
    system_info();
    app::write_log_header();
    app::read_settings();
    front::install_http_client();
    if (app::update_ends_start())
        return 0;
    front::install_shell_services();
    front::install_launcher_settings_page();
    // The launcher's close box ends the program before the main window exists.
    if (app::run_launcher() == 2)
        return 0;
    adv::load_message_font();
    app::mark_run_started();
    start_and_run();
    // The session's end leaves no time for the teardown: what is kept across runs is written and
    // the process ends, as the system would end it.
    if (platform::win::session_ended()) {
        adv::save_voice_samples();
        std::fflush(nullptr);
        std::_Exit(0);
    }
    adv::ResetScenario();
    adv::save_voice_samples();
    script::ShutdownScriptEngine();
    app::shutting_down = 1;
    app::release_devices();
    return 0;
}
