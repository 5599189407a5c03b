#include "front/system_menu/system_menu.h"

#include "adv/scenario/system_flags.h"
#include "app/process/shell_state.h"
#include "app/window/window_commands.h"
#include "app/window/window_placement.h"
#include "core/ports.h"
#include "device/input/di_application.h"
#include "front/toplevel/menu_placement.h"
#include "front/save_load/save_load_menu.h"
#include "platform/dinput/input_devices.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"
#include "ui/menu2/grid_menu.h"

#include <algorithm>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

constexpr int flag_loading_allowed = 0;
constexpr int flag_saving_allowed = 1;
constexpr int flag_title_allowed = 2;
constexpr D3DCOLOR enabled_colour = 0xFFFFFFFF;
constexpr D3DCOLOR disabled_colour = 0xFF808080;

bool flag_set(int flag) { return adv::GetSystemFlag(flag) != 0; }

// The screen-mode entry offers the other mode.
std::string screen_mode_text()
{
    return utf8_to_cp932(app::windowed_now ? "フルスクリーンにする" : "ウィンドウ表示にする");
}

// To the main window.
void post(UINT message, WPARAM wparam, LPARAM lparam) { PostMessage(platform::win::early_window(), message, wparam, lparam); }

} // namespace

system_menu_t::system_menu_t() : toplevel_menu_ex(true)
{
    const bool save_load_closed = !is_save_load_menu_open();
    const auto add = [this](const std::string& text, bool enabled, int id) {
        auto item = menu2::make_item_data(menu2::item_standard_button, text, enabled ? enabled_colour : disabled_colour);
        item.id = enabled ? id : system_menu_disabled;
        menu_->Append(std::move(item));
    };
    add(utf8_to_cp932("セーブ"), save_load_closed && saving_allowed(), system_menu_save);
    add(utf8_to_cp932("ロード"), save_load_closed && loading_allowed(), system_menu_load);
    add(screen_mode_text(), true, system_menu_screen_mode);
    add(utf8_to_cp932("環境設定"), true, system_menu_settings);
    add(utf8_to_cp932("タイトルに戻る"), flag_set(flag_title_allowed), system_menu_title);
    add(utf8_to_cp932("ゲーム終了"), true, system_menu_quit);
    add(utf8_to_cp932("もどる"), true, system_menu_back);
    frame_and_centre(*menu_);
}

void system_menu_t::on_decide(menu2::CMenu2& menu, bool decided, const menu2::GridT* cell)
{
    if (!decided) {
        core::shell_port().play_sound("se002");
        close_toplevel_group(false);
        return;
    }
    const menu2::CMenu2Item* item = cell != nullptr ? menu.GetItem(cell->column, cell->row) : nullptr;
    if (item == nullptr)
        return;
    DIApplication::Refresh();
    flush_key_messages();
    flush_mouse_messages();
    if (!item->selectable()) {
        core::shell_port().play_sound("se003");
        return;
    }
    switch (item->id) {
    case system_menu_save:
        core::shell_port().play_sound("se001");
        open_save_menu(false, 0);
        break;
    case system_menu_load:
        core::shell_port().play_sound("se001");
        open_load_menu(false);
        break;
    case system_menu_back:
        core::shell_port().play_sound("se002");
        close_toplevel_group(false);
        break;
    case system_menu_screen_mode:
        core::shell_port().play_sound("se001");
        post(WM_COMMAND, app::command_switch_screen_mode, 0);
        break;
    case system_menu_settings:
        core::shell_port().play_sound("se001");
        close_toplevel_group(false);
        post(WM_COMMAND, app::command_settings_dialog, 0);
        break;
    case system_menu_title:
        post(WM_COMMAND, app::command_return_to_title, 0);
        break;
    case system_menu_quit:
        post(WM_CLOSE, 0, 0);
        break;
    default:
        core::shell_port().play_sound("se003");
        break;
    }
}

bool system_menu_t::on_message(HWND, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_SYSTEM_MENU_REFRESH) {
        refresh_screen_mode_text();
        return true;
    }
    if (message != WM_COMMAND)
        return true;
    if (LOWORD(wparam) == app::command_switch_screen_mode) {
        // After the window's own switch, which the command goes on to.
        post(WM_SYSTEM_MENU_REFRESH, 0, 0);
        return true;
    }
    if (LOWORD(wparam) == app::command_settings_dialog) {
        // The dialog opens once every game menu is gone, with the game seeing the mouse where it is.
        close_all_toplevel_menus();
        const platform::dinput::pointer_position_t pointer = platform::dinput::pointer_position();
        post(WM_MOUSEMOVE, 0, MAKELPARAM(pointer.x, pointer.y));
        post(WM_COMMAND, app::command_settings_dialog, 0);
        return false;
    }
    return true;
}

void system_menu_t::refresh_screen_mode_text()
{
    const std::string text = screen_mode_text();
    for (int row = 0; row < menu_->GetCurrentColumnSize(); ++row) {
        menu2::CMenu2Item* item = menu_->GetItem(0, row);
        if (item->selectable() && item->id == system_menu_screen_mode && item->text != text) {
            item->text = text;
            item->touch();
        }
    }
    frame_and_centre(*menu_); // measured again from the items
}

bool saving_allowed() { return flag_set(flag_saving_allowed); }

bool loading_allowed() { return flag_set(flag_loading_allowed); }

bool is_system_menu_open()
{
    return is_menu_open<system_menu_t>();
}

bool open_system_menu()
{
    if (is_system_menu_open())
        return false;
    push_toplevel_menu(std::make_shared<system_menu_t>());
    return true;
}

bool can_toggle_system_menu()
{
    if (is_save_load_menu_open())
        return false;
    if (is_system_menu_open()) {
        const auto& list = open_toplevel_menus();
        return std::none_of(list.begin(), list.end(), [](const auto& entry) {
            return entry->grouped() && dynamic_cast<system_menu_t*>(entry.get()) == nullptr;
        });
    }
    return app::closing == 0;
}

bool toggle_system_menu()
{
    if (!can_toggle_system_menu())
        return false;
    if (is_system_menu_open())
        return close_toplevel_group(false);
    return open_system_menu();
}

} // namespace orvane::front
