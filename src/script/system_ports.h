#pragma once
// What the system, screen, menu, text and variable bindings need of the shell, the scenario
// engine, the system front end and the save files. Each owner installs its implementation at
// start-up; until then the members answer "not available".
#include "script/binding_port.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::script {

struct visual_rect_t {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The main window and its screen.
class shell_port {
public:
    virtual ~shell_port() = default;
    virtual int client_width() { return not_available<int>("_ClientWidth"); }
    virtual int client_height() { return not_available<int>("_ClientHeight"); }
    // Where the 1280 x 720 layout is shown, letterboxed.
    virtual visual_rect_t visual_rect() { return not_available<visual_rect_t>("_VisualWidth"); }
    // int(25 x the layout's scale), fixed at start-up.
    virtual int text_base_size() { return not_available<int>("_GetTextFontSizeBase"); }
    virtual bool is_full_screen() { return not_available<bool>("_IsFullScreen"); }
    virtual void toggle_full_screen() { not_available<void>("_ChangeScreen"); }
    // The value of a login parameter found without regard to case; null continues the previous
    // search. Null when there is none.
    virtual const char* login_param(const char* /*name*/) { return not_available<const char*>("_GetLoginParam"); }
};

// The scenario engine's state that scripts reach through the system bindings.
class scenario_port {
public:
    virtual ~scenario_port() = default;
    // The word of system flag 0-25 (the engine maps the flags backed by settings and state).
    virtual std::int32_t system_flag(int /*n*/) { return not_available<std::int32_t>("_GetSystemFlag"); }
    // Sets a flag through the engine's setter; true when it was set before.
    virtual bool set_system_flag(int /*n*/, std::int32_t /*value*/) { return not_available<bool>("_SetSystemFlag"); }
    virtual void clear_pending_state() { not_available<void>("_ResetSystemFlag"); }
    // One frame of the scenario process, the script step included; false when the engine does
    // not run the scenario (the process then only runs the script step).
    virtual bool update_frame(double /*seconds*/) { return false; }
    virtual void draw_frame() {}
    // A window message offered to the scenario process: 0 handled, 1 not.
    virtual int window_message(std::uint32_t /*message*/, std::uintptr_t /*wparam*/, std::intptr_t /*lparam*/) { return 1; }
    // Resets the game state and calls the script function "initialized" with the flag.
    virtual void reset_game_state(bool /*flag*/) { not_available<void>("_InitVar"); }
    virtual void from_start_script() { not_available<void>("_FromStartScript"); }
    virtual void record_backlog(const char* /*a*/, const char* /*b*/, const char* /*c*/, const char* /*d*/) { not_available<void>("_RecordLog"); }
    // False while one of the engine's blocking switches is set.
    virtual bool show_panel_message(const char* /*text*/, bool /*flag*/, double /*y_pixels*/) { return not_available<bool>("_Message"); }
    virtual void set_enter_cursor(bool /*a*/, bool /*b*/, bool /*c*/) { not_available<void>("_SetEnterCursor"); }
    // The active message window's font size; 0 when it has none.
    virtual int message_font_size() { return not_available<int>("_GetTextFontSize"); }
    virtual void set_text_draw_time(double /*seconds*/) { not_available<void>("_SetTextDrawTime"); }
    virtual void set_text_draw_point(std::int32_t /*x*/, std::int32_t /*y*/) { not_available<void>("_SetTextDrawPoint"); }
    virtual void set_text_column(int /*n*/) { not_available<void>("_SetTextColumn"); }
    virtual int text_column() { return not_available<int>("_GetTextColumn"); }
    virtual bool backlog_view_exists() { return not_available<bool>("_GetTextColumn"); }
    // The length in bytes after the message window's text conversion.
    virtual int converted_message_length(const char* /*text*/) { return not_available<int>("_GetMsgLength"); }
    virtual void set_menu_position(float /*x*/, float /*y*/) { not_available<void>("_SetMenuPos"); }
    virtual void set_menu_color(std::uint32_t /*argb*/) { not_available<void>("_SetMenuColor"); }
    virtual void load_menu_default_frame(const char* /*picture*/) { not_available<void>("_SetMenuDefaultFrame"); }
    virtual void show_developer_message(const char* /*text*/) { not_available<void>("_DispDebugMsg"); }
};

// Menus and dialogs of the system front end.
class front_end_port {
public:
    virtual ~front_end_port() = default;
    // Marks the picture as seen in the gallery flags and saves them.
    virtual void mark_picture_seen(const char* /*name*/) { not_available<void>("_SetMemory"); }
    virtual bool open_save_menu(bool /*flag*/) { return not_available<bool>("_SaveMenu"); }
    virtual bool open_load_menu() { return not_available<bool>("_LoadMenu"); }
    virtual void open_config(int /*value*/) { not_available<void>("_OpenConfig"); }
};

// The save files.
class save_port {
public:
    virtual ~save_port() = default;
    virtual int most_recent_save_slot() { return not_available<int>("_LoadGameFile"); }
    virtual void load_game_data(int /*slot*/, bool /*flag*/) { not_available<void>("_LoadGameData"); }
    // Lends the memory save file's "SCR " block to `update` and writes the file back when it
    // answers true.
    virtual void update_memory_variables(const std::function<bool(std::vector<std::uint8_t>& block)>& /*update*/)
    {
        not_available<void>("_RedefinitionMemoryVar");
    }
};

namespace ports {
extern port_slot<shell_port> shell;
extern port_slot<scenario_port> scenario;
extern port_slot<front_end_port> front_end;
extern port_slot<save_port> saves;
} // namespace ports

} // namespace orvane::script
