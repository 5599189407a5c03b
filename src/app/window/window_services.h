#pragma once
// What the main window asks of the layers above the shell: the window disguise and the dialogs
// and menus of the front end, and the states of the scenario engine. Each layer installs its
// part at start-up; a part that is not installed answers as that layer would when idle (no
// disguise, no menu open, nothing allowed that needs the scenario).
#include "core/ports.h"
#include "foundation/types/installed_part.h"
#include "platform/win/messages.h"

#include <functional>
#include <string>

namespace orvane::app {

// How the scenario allows the window menu's commands now.
struct scenario_menu_flags_t {
    bool load = false;
    bool save = false;
    bool title = false;
    bool system_menu = false;
    bool posting = false; // screenshots may be posted
};

struct window_services_t {
    // The window disguise.
    std::function<bool()> disguise_active;
    // Sees each message first; 0 consumes it.
    std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> disguise_filter;
    // Its answer to a close request: 1 cancels, 2 asks the player, anything else closes at once.
    std::function<int()> disguise_close_query;
    // The show command that minimises the full-screen window when it loses the focus.
    std::function<int()> deactivated_show_command;
    std::function<void()> disguise_resized;
    // A disguise type is set for the current screen mode (or one is active).
    std::function<bool()> disguise_configured;
    std::function<void()> toggle_disguise;

    // The front end's dialogs and menus.
    std::function<void(HWND)> ask_quit_game; // posts 1034 when the player confirms; ignored while asking
    std::function<void()> ask_return_to_title;
    // The save and load commands: the command, the mode (below 0 the player is not asked
    // first) and the quick flag (-1 for the quick commands, which tell only of a failure).
    std::function<void(UINT command, int mode, int quick)> save_load_command;
    std::function<void(UINT command)> open_settings_dialog;
    std::function<bool()> can_toggle_system_menu;
    std::function<bool()> toggle_system_menu; // true when it opened
    std::function<void(HWND)> show_version_dialog;
    // The mode-switch failure dialog; `to_window` when the switch to windowed mode failed.
    // Answers 1 or 2 (go on) or 7 (end the game).
    std::function<int(HWND, bool to_window)> show_screen_mode_error;
    std::function<bool()> quit_question_open;
    std::function<bool()> message_box_open; // an in-game message box among the top-level menus
    std::function<bool()> toplevel_menu_open;
    // An in-game modal menu (the system menu or one of its message boxes) is open; the engine
    // cores stop while one is.
    std::function<bool()> modal_menu_open;
    // The hooks the top-level menus tell when one opens (true) or closes (false).
    std::function<void(core::toplevel_hook_t, void* user)> add_toplevel_hook;
    std::function<void(core::toplevel_hook_t, void* user)> remove_toplevel_hook;
    // Closes every top-level menu by force (the scenario's reset).
    std::function<void()> close_toplevel_menus;
    std::function<bool()> save_load_menu_open;

    // The save files: each slot's save and load command with its menu text, and whether the
    // quick-save slot holds a save (both read afresh).
    using slot_text_writer_t = std::function<void(int command, const std::string& text)>;
    std::function<void(const slot_text_writer_t&)> list_save_slots;
    std::function<bool()> quick_save_exists;

    // The scenario engine.
    std::function<void(HWND, UINT, WPARAM, LPARAM)> scenario_menu_hook; // sees, never consumes
    // Stops the looping sounds (and the sound table and voices) while paused; plays them again.
    std::function<void(bool paused)> pause_scenario_sounds;
    std::function<scenario_menu_flags_t()> scenario_flags;
    std::function<bool()> skip_mode;
    std::function<bool()> auto_mode;
    std::function<void()> toggle_skip_mode;
    std::function<void()> toggle_auto_mode;
    std::function<void()> open_backlog;
    std::function<bool()> can_open_backlog;
    std::function<bool()> can_toggle_skip_mode;
    std::function<bool()> can_toggle_auto_mode;
    std::function<void()> restart_script;
    // Shift+Print Screen: the scenario's state into the log.
    std::function<void()> dump_scenario_state;
};

window_services_t& window_services();
void reset_window_services();

bool disguise_active();

} // namespace orvane::app
