#include "app/window/window_menu.h"

#include "app/window/dialog_mode.h"
#include "app/process/process.h"
#include "app/window/window_commands.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "app/online/web_links.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <cstdio>

namespace orvane::app {

HMENU main_menu = nullptr;
HMENU popup_menu = nullptr;

namespace {

HMENU popup_menu_root = nullptr;
POINT last_pointer{0, 0};

constexpr int load_slots = 111; // 0-99, the automatic slots 100-109 and the interrupt slot 110
constexpr int save_slots = 100;
constexpr int file_load = 0, file_save = 1, file_quick_load = 3, file_quick_save = 4, file_title = 6, file_quit = 8;

struct item_t {
    UINT command; // 0: a separator
    const char* text;
};

using platform::text::utf8_to_cp932;

HMENU make_submenu(std::initializer_list<item_t> items)
{
    HMENU menu = CreatePopupMenu();
    for (const item_t& item : items) {
        if (item.command == 0)
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenu(menu, MF_STRING, item.command, utf8_to_cp932(item.text).c_str());
    }
    return menu;
}

HMENU make_slot_menu(UINT first_command, int count)
{
    HMENU menu = CreatePopupMenu();
    for (int slot = 0; slot < count; ++slot) {
        char text[16];
        std::snprintf(text, sizeof text, "%03d", slot + 1);
        AppendMenu(menu, MF_STRING, first_command + static_cast<UINT>(slot), text);
    }
    return menu;
}

void append_submenu(HMENU menu, HMENU submenu, const char* utf8)
{
    AppendMenu(menu, MF_POPUP, reinterpret_cast<std::uintptr_t>(submenu), utf8_to_cp932(utf8).c_str());
}

HMENU make_file_menu()
{
    HMENU file = CreatePopupMenu();
    append_submenu(file, make_slot_menu(first_load_slot_command, load_slots), "ロード(&L)");
    append_submenu(file, make_slot_menu(first_save_slot_command, save_slots), "セーブ(&S)");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, command_quick_load, utf8_to_cp932("クイックロード(&Q)").c_str());
    AppendMenu(file, MF_STRING, command_quick_save, utf8_to_cp932("クイックセーブ(&W)").c_str());
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, command_return_to_title, utf8_to_cp932("タイトルに戻る(&T)").c_str());
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, command_quit, utf8_to_cp932("終了(&X)\tAlt+F4").c_str());
    return file;
}

HMENU make_display_menu()
{
    HMENU display = make_submenu({{command_switch_screen_mode, "フルスクリーンにする\tAlt+Enter"},
                                  {command_status_overlay, "ステータス表示(&I)\tShift+I"},
                                  {0, nullptr},
                                  {command_screenshot, "スクリーンショットを保存(&C)\tPrintScreen"},
                                  {command_screenshot_post, "スクリーンショットを投稿(&P)\tCtrl+PrintScreen"}});
    append_submenu(display,
                   make_submenu({{command_capture_jpeg, "JPEG(&J)"}, {command_capture_png, "PNG(&P)"},
                                 {command_capture_bmp, "BMP(&B)"}}),
                   "保存形式(&F)");
    AppendMenu(display, MF_STRING, command_screenshot_folder, utf8_to_cp932("スクリーンショットのフォルダを開く(&O)").c_str());
    return display;
}

HMENU make_help_menu()
{
    return make_submenu({{41021, "メーカーのページ(&O)"},
                         {41022, "製品のページ(&P)"},
                         {41023, "追加データのページ(&A)"},
                         {41025, "ダウンロード販売(&D)"},
                         {41037, "ダウンロード販売(&D)"},
                         {41038, "販売店(&S)"},
                         {41039, "販売店(&T)"},
                         {41040, "通信販売(&M)"},
                         {41028, "マニュアルの表示(&M)"},
                         {0, nullptr},
                         {command_support_mail, "サポートにメールを送る(&S)"},
                         {command_version, "バージョン情報(&A)"}});
}

bool is_submenu_of(HMENU menu, HMENU submenu)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        HMENU inner = GetSubMenu(menu, position);
        if (inner && (inner == submenu || is_submenu_of(inner, submenu)))
            return true;
    }
    return false;
}

HMENU current_menu() { return windowed_now ? main_menu : popup_menu; }

void set_all_items(HMENU menu, UINT flags)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
        EnableMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION | flags);
}

void enable(HMENU menu, UINT command, bool on)
{
    EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

void check(HMENU menu, UINT command, bool on)
{
    CheckMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void name_slot_items(HMENU menu)
{
    const auto& list = window_services().list_save_slots;
    if (!list)
        return;
    list([menu](int command, const std::string& text) {
        const UINT item = static_cast<UINT>(command);
        if (GetMenuState(menu, item, MF_BYCOMMAND) != MENU_ITEM_NOT_FOUND)
            ModifyMenu(menu, item, MF_BYCOMMAND | (GetMenuState(menu, item, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED)),
                       item, text.c_str());
    });
}

// Naming the slots reads every save file's header: only when the opened menu shows slots.
bool holds_slot_items(HMENU menu)
{
    return GetMenuState(menu, first_load_slot_command, MF_BYCOMMAND) != MENU_ITEM_NOT_FOUND
           || GetMenuState(menu, first_save_slot_command, MF_BYCOMMAND) != MENU_ITEM_NOT_FOUND;
}

bool script_on_top() { return CProcess::IsTop("Script"); }

void update_file_menu(HMENU file, UINT g)
{
    const auto& services = window_services();
    const scenario_menu_flags_t flags = ask_or(services.scenario_flags, scenario_menu_flags_t{});
    const bool save_load_closed = !ask_or(services.save_load_menu_open, false);
    auto state = [g](bool allowed) { return allowed ? g : MF_GRAYED; };
    EnableMenuItem(file, file_load, MF_BYPOSITION | state(flags.load && save_load_closed));
    EnableMenuItem(file, file_save, MF_BYPOSITION | state(flags.save && save_load_closed));
    EnableMenuItem(file, file_quick_load,
                   MF_BYPOSITION | state(flags.load && save_load_closed && ask_or(services.quick_save_exists, false)));
    EnableMenuItem(file, file_quick_save, MF_BYPOSITION | state(flags.save && save_load_closed));
    EnableMenuItem(file, file_title, MF_BYPOSITION | state(flags.title));
    EnableMenuItem(file, file_quit, MF_BYPOSITION | (ask_or(services.quit_question_open, false) ? MF_GRAYED : MF_ENABLED));
}

} // namespace

HMENU load_main_menu()
{
    HMENU menu = CreateMenu();
    append_submenu(menu, make_file_menu(), "ファイル(&F)");
    append_submenu(menu, make_display_menu(), "表示(&V)");
    append_submenu(menu,
                   make_submenu({{command_skip_mode, "早送りモード(&S)\tF3"},
                                 {command_auto_mode, "オートモード(&A)\tF4"},
                                 {command_backlog, "バックログ(&B)\tF5"},
                                 {command_system_menu, "システムメニュー(&M)\tF6"},
                                 {0, nullptr},
                                 {41012, "環境設定(&O)\tF8"},
                                 {command_disguise, "ウィンドウ偽装(&D)\tF1"}}),
                   "ゲーム(&G)");
    append_submenu(menu, make_help_menu(), "ヘルプ(&H)");
    fill_link_menu(menu);
    return menu;
}

void fill_link_menu(HMENU menu)
{
    const link_menu_changes_t changes = link_menu_changes();
    for (const UINT command : changes.deleted)
        DeleteMenu(menu, command, MF_BYCOMMAND);
    for (const auto& [command, text] : changes.texts)
        ModifyMenu(menu, command, MF_BYCOMMAND | MF_STRING, command, text.c_str());
}

void popup_menu_at_top_edge(HWND window, LPARAM position, bool buttons_held)
{
    last_pointer = POINT{static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(position))),
                         static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(position)))};
    if (windowed_now || last_pointer.y > 0 || buttons_held)
        return;
    if (disguise_active() && settings.full_screen_disguise_type != 1)
        return;
    if (!popup_menu_root) {
        popup_menu_root = CreatePopupMenu();
        append_submenu(popup_menu_root, load_main_menu(), "Menu");
        popup_menu = GetSubMenu(popup_menu_root, 0);
        HMENU file = GetSubMenu(popup_menu, 0);
        char back[64];
        std::snprintf(back, sizeof back, "%s(&R)", utf8_to_cp932("もどる").c_str());
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING, command_popup_back, back);
    }
    PostMessage(window, WM_COMMAND, command_popup_menu, 0);
}

void open_popup_menu(HWND window)
{
    if (!popup_menu)
        return;
    play_command_sound("se001");
    EnableDialogBox(true);
    TrackPopupMenuEx(popup_menu, TPM_CENTERALIGN | TPM_NOANIMATION, last_pointer.x, last_pointer.y, window, nullptr);
    EnableDialogBox(false);
}

void destroy_popup_menu()
{
    DestroyMenu(popup_menu_root);
    popup_menu_root = nullptr;
    popup_menu = nullptr;
}

void update_menu_state(HMENU opened)
{
    HMENU menu = current_menu();
    if (!menu || !opened)
        return;
    const auto& services = window_services();
    const std::string screen_text =
        utf8_to_cp932(windowed_now ? "フルスクリーンにする" : "ウィンドウ表示にする") + "\tAlt+Enter";
    ModifyMenu(menu, command_switch_screen_mode, MF_BYCOMMAND | MF_STRING, command_switch_screen_mode,
               screen_text.c_str());
    check(menu, command_skip_mode, ask_or(services.skip_mode, false));
    check(menu, command_auto_mode, ask_or(services.auto_mode, false));
    check(menu, command_disguise, disguise_active());
    check(menu, command_capture_jpeg, settings.capture_format == 1);
    check(menu, command_capture_png, settings.capture_format == 3);
    check(menu, command_capture_bmp, settings.capture_format == 0);

    if (disguise_active()) {
        if (opened == menu || is_submenu_of(menu, opened))
            set_all_items(opened, MF_GRAYED);
        for (const UINT command : {UINT{command_quit}, UINT{command_disguise}, UINT{command_end_disguise}})
            EnableMenuItem(menu, command, MF_BYCOMMAND | MF_ENABLED);
        return;
    }
    set_all_items(opened, MF_ENABLED);
    const UINT g = ask_or(services.message_box_open, false) ? MF_GRAYED : MF_ENABLED;
    if (HMENU file = GetSubMenu(menu, 0))
        update_file_menu(file, g);

    const bool menus_closed = !ask_or(services.toplevel_menu_open, false) && !ask_or(services.save_load_menu_open, false);
    const bool scenario_free = script_on_top() && menus_closed;
    auto state = [g](bool allowed) { return allowed ? g : MF_GRAYED; };
    EnableMenuItem(menu, command_backlog,
                   MF_BYCOMMAND | state(scenario_free && ask_or(services.can_open_backlog, false)));
    EnableMenuItem(menu, command_system_menu, MF_BYCOMMAND | state(ask_or(services.can_toggle_system_menu, false)));
    EnableMenuItem(menu, 41012, MF_BYCOMMAND | g);
    enable(menu, command_auto_mode,
           ask_or(services.auto_mode, false) || (scenario_free && ask_or(services.can_toggle_auto_mode, false)));
    enable(menu, command_skip_mode,
           ask_or(services.skip_mode, false) || (scenario_free && ask_or(services.can_toggle_skip_mode, false)));
    enable(menu, command_disguise, ask_or(services.disguise_configured, false));
    EnableMenuItem(menu, command_switch_screen_mode, MF_BYCOMMAND | (windowed_now ? MF_ENABLED : g));
    const scenario_menu_flags_t flags = ask_or(services.scenario_flags, scenario_menu_flags_t{});
    enable(menu, command_screenshot_post,
           settings.connect_network != 0 && !settings.user_account.empty() && flags.posting);
    if (holds_slot_items(opened))
        name_slot_items(menu);
}

void reset_window_menu()
{
    destroy_popup_menu();
    DestroyMenu(main_menu);
    main_menu = nullptr;
    last_pointer = POINT{0, 0};
}

} // namespace orvane::app
