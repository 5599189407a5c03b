#include "app/window/window_commands.h"

#include "app/startup/crash_guard.h"
#include "app/window/dialog_mode.h"
#include "app/window/private_messages.h"
#include "app/startup/screenshot.h"
#include "app/online/screenshot_upload.h"
#include "app/process/shell_state.h"
#include "app/frame/status_overlay.h"
#include "app/online/web_links.h"
#include "app/window/window_menu.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/input/di_application.h"
#include "device/sound/direct_sound.h"
#include "device/sound/services.h"
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/fs/desktop_open.h"
#include "platform/win/window.h"

#include <filesystem>
#include <system_error>

namespace orvane::app {

namespace {

constexpr std::uint32_t default_capture_format = 3;
constexpr WORD ask_before_slot_command = 0x7F00;
constexpr WORD slot_command_without_asking = 0x7F01;

// Commands that do nothing while a window disguise hides the game.
bool needs_no_disguise(WORD command)
{
    switch (command) {
    case command_quit:
    case command_screenshot:
    case command_screenshot_post:
    case command_capture_jpeg:
    case command_capture_png:
    case command_capture_bmp:
    case command_support_mail:
    case command_disguise:
    case command_end_disguise:
    case command_restart_script:
    case command_popup_menu:
    case command_popup_back:
    case command_battle_texts:
        return false;
    default:
        return true;
    }
}

// In full screen the desktop is out of sight: asks, in dialog mode, and switches to the window.
bool leave_full_screen_for_desktop(HWND window)
{
    if (windowed_now)
        return true;
    EnableDialogBox(true);
    const bool leave = ask_to_leave_full_screen(window);
    EnableDialogBox(false);
    return leave && switch_screen_mode(window, windowed_mode);
}

void save_screenshot(HWND window, bool post)
{
    play_command_sound("se005");
    std::u16string path;
    const auto& view = core::view_rect();
    const RECT picture{view.left, view.top, view.right, view.bottom};
    if (!make_screenshot(path, D3D_GetDevice(), settings.capture_format, picture) || !post)
        return;
    const auto flags = ask_or(window_services().scenario_flags, scenario_menu_flags_t{});
    if (settings.connect_network != 0 && !settings.user_account.empty() && flags.posting)
        upload_screenshot(window, std::filesystem::path(path));
}

void set_capture_format(std::uint32_t format)
{
    settings.capture_format = format;
    reg_store_dword(main_key, "CaptureFormat", format, default_capture_format);
}

void open_screenshot_folder(HWND window)
{
    if (!leave_full_screen_for_desktop(window))
        return;
    const std::filesystem::path folder = write_folder() / "ss";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    platform::fs::open_with_desktop(folder.string());
}

void toggle_disguise(WORD command)
{
    const auto& services = window_services();
    if (command == command_end_disguise && !disguise_active())
        return;
    if (disguise_active() || ask_or(services.disguise_configured, false)) {
        run_if(services.toggle_disguise);
        if (!disguise_active())
            paused = 0;
    }
    DIApplication::Refresh();
}

void toggle_battle_texts(HWND window)
{
    settings.btl_text_visible = settings.btl_text_visible ? 0 : 1;
    // Stored when it leaves the default, and afterwards whenever it changes.
    reg_store_dword(main_key, "BtlTextVisible", settings.btl_text_visible, settings_t{}.btl_text_visible);
    PostMessage(window, WM_APP_SETTINGS_CHANGED, 0, 0);
}

void toggle_system_menu()
{
    const auto& services = window_services();
    if (!ask_or(services.scenario_flags, scenario_menu_flags_t{}).system_menu)
        return;
    play_command_sound(ask_or(services.toggle_system_menu, false) ? "se001" : "se003");
}

// Any other command: a link of the Help menu, else a save or load slot.
LRESULT run_other_command(HWND window, WPARAM wparam, LPARAM lparam)
{
    LRESULT result = 0;
    if (handle_link_command(window, WM_COMMAND, wparam, lparam, result))
        return result;
    const WORD notification = HIWORD(wparam);
    const int mode = notification == slot_command_without_asking ? -1 : notification == ask_before_slot_command ? 1 : 0;
    run_if(window_services().save_load_command, UINT{LOWORD(wparam)}, mode, 0);
    return 0;
}

} // namespace

void post_system_menu_command()
{
    PostMessage(platform::win::early_window(), WM_COMMAND, command_system_menu, 0);
}

// `name` is a sound effect's name ("se005"), found in the game's sound folder.
void play_command_sound(const char* name)
{
    if (sound_device)
        sound_device->PlayWave(resolve_sound_path(sound_category, name).c_str(), se_level - 10000, 0, 1.0f,
                               sound::kind_sound_effect, 100);
}

LRESULT run_window_command(HWND window, WPARAM wparam, LPARAM lparam)
{
    const WORD command = LOWORD(wparam);
    const auto& services = window_services();
    if (disguise_active() && needs_no_disguise(command))
        return DefWindowProc(window, WM_COMMAND, wparam, lparam);
    switch (command) {
    case command_quick_load:
        run_if(services.save_load_command, first_load_slot_command, 1, -1);
        break;
    case command_quick_save:
        run_if(services.save_load_command, first_save_slot_command, -1, -1);
        break;
    case command_return_to_title:
        run_if(services.ask_return_to_title);
        break;
    case command_quit:
        closing = 1;
        SendMessage(window, WM_CLOSE, 0, 0);
        break;
    case command_switch_screen_mode:
        save_window_rect(window);
        toggle_screen_mode(window);
        break;
    case command_screenshot:
    case command_screenshot_post:
        save_screenshot(window, command == command_screenshot_post);
        break;
    case command_capture_jpeg:
        set_capture_format(1);
        break;
    case command_capture_png:
        set_capture_format(3);
        break;
    case command_capture_bmp:
        set_capture_format(0);
        break;
    case command_screenshot_folder:
        open_screenshot_folder(window);
        break;
    case command_status_overlay:
        status_overlay_on = status_overlay_on ? 0 : 1;
        break;
    case command_skip_mode:
        run_if(services.toggle_skip_mode);
        break;
    case command_auto_mode:
        run_if(services.toggle_auto_mode);
        break;
    case command_backlog:
        run_if(services.open_backlog);
        break;
    case command_system_menu:
        toggle_system_menu();
        break;
    case command_support_mail:
        if (leave_full_screen_for_desktop(window))
            send_support_mail();
        break;
    case command_disguise:
    case command_end_disguise:
        toggle_disguise(command);
        break;
    case command_version:
        if (services.show_version_dialog) {
            EnableDialogBox(true);
            services.show_version_dialog(window);
            EnableDialogBox(false);
        }
        DIApplication::Refresh();
        break;
    case command_restart_script:
        run_if(services.restart_script);
        break;
    case command_popup_menu:
        open_popup_menu(window);
        break;
    case command_popup_back:
        play_command_sound("se002");
        break;
    case command_battle_texts:
        toggle_battle_texts(window);
        break;
    default:
        if (command >= command_settings_first && command <= command_settings_last) {
            run_if(services.open_settings_dialog, UINT{command});
            DIApplication::Refresh();
            break;
        }
        return run_other_command(window, wparam, lparam);
    }
    return 0;
}

} // namespace orvane::app
