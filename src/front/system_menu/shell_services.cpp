#include "front/system_menu/shell_services.h"

#include "app/frame/frame_overlays.h"
#include "app/window/window_services.h"
#include "data/saves/save_store.h"
#include "foundation/log/version.h"
#include "front/system_menu/about_box.h"
#include "front/disguise/disguise.h"
#include "front/settings/message_page.h"
#include "front/toplevel/messagebox.h"
#include "front/settings/other_page.h"
#include "front/save_load/save_load_menu.h"
#include "front/system_menu/session_actions.h"
#include "front/settings/sound_page.h"
#include "front/settings/settings_dialog.h"
#include "front/system_menu/system_actions.h"
#include "front/system_menu/system_menu.h"
#include "front/settings/system_page.h"
#include "front/toplevel/toplevel_hooks.h"
#include "front/settings/voice_page.h"
#include "platform/text/cp932.h"

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

} // namespace

platform::win::dialog_t screen_mode_error_dialog(bool to_window)
{
    platform::win::dialog_t dialog;
    dialog.title = version_file_description();
    dialog.default_command = resume_game;
    dialog.cancel_command = resume_game;
    dialog.body = [to_window](platform::win::dialog_frame_t& frame) {
        if (to_window) {
            frame.text(utf8_to_cp932("ウィンドウモードへの切り替えに失敗しました。"));
            frame.text(utf8_to_cp932("未対応の解像度である可能性があります。"));
        } else {
            frame.text(utf8_to_cp932("フルスクリーンモードへの切り替えに失敗しました。"));
            frame.text(utf8_to_cp932("未対応の解像度である可能性があります。"));
            frame.text(utf8_to_cp932("起動設定で「フルスクリーン不可」と表示されていない解像度をお試しください。"));
        }
        if (frame.button(resume_game, utf8_to_cp932("解像度を切り替えずに、ゲームを再開")))
            frame.end(resume_game);
        if (frame.button(end_game, utf8_to_cp932("ゲームを終了")))
            frame.end(end_game);
    };
    return dialog;
}

void install_shell_services()
{
    auto& services = app::window_services();
    services.show_screen_mode_error = [](HWND window, bool to_window) {
        return platform::win::run_modal_dialog(window, screen_mode_error_dialog(to_window));
    };
    services.show_version_dialog = [](HWND window) { platform::win::run_modal_dialog(window, about_dialog()); };
    services.ask_return_to_title = [] { ask_return_to_title(); };
    services.ask_quit_game = [](HWND) { ask_quit_game(); };
    services.can_toggle_system_menu = can_toggle_system_menu;
    services.toggle_system_menu = toggle_system_menu;
    install_disguise_services();
    install_sound_page();
    install_message_page();
    install_voice_page();
    install_other_page();
    install_system_page();
    services.open_settings_dialog = [](UINT command) { open_settings_dialog(static_cast<int>(command)); };
    services.close_toplevel_menus = close_all_toplevel_menus;
    services.save_load_command = [](UINT command, int mode, int quick) {
        exec_saveload_command(int(command), mode, quick);
    };
    services.list_save_slots = [](const app::window_services_t::slot_text_writer_t& writer) {
        data::list_save_files(writer);
    };
    // Asked by the button bar every frame: the save store's state, kept as the store changes.
    services.quick_save_exists = data::quick_save_exists;
    const auto toplevel_menu_open = [] { return !open_toplevel_menus().empty(); };
    services.toplevel_menu_open = toplevel_menu_open;
    app::overlay_layers().toplevel_menu_open = toplevel_menu_open;
    services.modal_menu_open = toplevel_menu_open;
    services.message_box_open = is_message_box_open;
    services.save_load_menu_open = is_save_load_menu_open;
    services.quit_question_open = is_quit_question_open;
    services.add_toplevel_hook = [](core::toplevel_hook_t hook, void* user) { add_toplevel_hook(hook, user); };
    services.remove_toplevel_hook = [](core::toplevel_hook_t hook, void* user) { remove_toplevel_hook(hook, user); };
}

} // namespace orvane::front
