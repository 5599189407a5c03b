#include "front/disguise/notepad_editor.h"

#include "app/window/dialog_mode.h"
#include "app/window/private_messages.h"
#include "app/window/window_commands.h"
#include "front/disguise/disguise.h"
#include "front/disguise/memo_store.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"

#include <string>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;
using platform::win::dialog_frame_t;

// Menu 135: what the player can do from the editor's menu is leave it or restore the game.
void notepad_menu(dialog_frame_t& frame, bool& close, bool& restore)
{
    if (!frame.begin_menu_bar())
        return;
    if (frame.begin_submenu(utf8_to_cp932("ファイル(&F)"), true)) {
        close = frame.menu_item(notepad_exit, utf8_to_cp932("終了(&X)"), false, true) || close;
        frame.end_submenu();
    }
    for (const char* empty_menu : {"編集(&E)", "書式(&O)", "表示(&V)"})
        if (frame.begin_submenu(utf8_to_cp932(empty_menu), true))
            frame.end_submenu();
    if (frame.begin_submenu(utf8_to_cp932("ヘルプ(&H)"), true)) {
        restore = frame.menu_item(app::command_end_disguise, utf8_to_cp932("元に戻す(&R)\tF1"), false, true) || restore;
        frame.end_submenu();
    }
    frame.end_menu_bar();
}

platform::win::dialog_t notepad_editor_dialog(notepad_disguise_t& disguise, std::string& text)
{
    platform::win::dialog_t dialog;
    dialog.title = utf8_to_cp932(notepad_title);
    dialog.fills_window = true;
    // Nobody to answer: the editor closes at once, keeping the memo as it was.
    dialog.default_command = IDOK;
    dialog.cancel_command = IDCANCEL;
    dialog.accelerators = {{static_cast<int>(VK_F1), app::command_disguise}};
    dialog.body = [&disguise, &text](dialog_frame_t& frame) {
        if (frame.first_turn())
            text = load_memo();
        if (disguise.close_requested) {
            frame.end(app::command_end_disguise);
            return;
        }
        bool close = false, restore = false;
        notepad_menu(frame, close, restore);
        frame.edit_box(notepad_text_box, text, frame.first_turn());
        // Keys, scripts and menus closed at the press all reach here.
        restore = frame.command(app::command_disguise) || frame.command(app::command_end_disguise) || restore;
        close = frame.command(notepad_exit) || frame.command(IDCANCEL) || close;
        if (restore && disguise.ask_restore(notepad_caption) == 0) {
            frame.end(app::command_end_disguise);
        } else if (close && disguise.ask_quit(notepad_caption) == 0) {
            PostMessage(platform::win::early_window(), app::WM_APP_CLOSE_NOW, 0, 0);
            frame.end(IDCANCEL);
        }
    };
    return dialog;
}

} // namespace

void run_notepad_editor(notepad_disguise_t& disguise)
{
    std::string text;
    disguise.editor_open = true;
    EnableDialogBox(true);
    platform::win::run_modal_dialog(platform::win::early_window(), notepad_editor_dialog(disguise, text));
    EnableDialogBox(false);
    disguise.editor_open = false;
    save_memo(text);
}

} // namespace orvane::front
