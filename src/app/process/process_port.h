#pragma once
#include "core/ports.h"

namespace orvane::app {

// The engine cores' view of the shell: the process stack, the main window and its typed
// characters, the settings and the device they run under, sound effects, and the top-level
// menus of the front end.
class process_port_t : public core::shell_port_t {
public:
    bool is_top(const CProcess* body) const override;
    void draw_process_below(CProcess* body) override;
    bool update_enabled(const CProcess* body) const override;
    bool scenario_skipping() const override;
    bool top_process_named(const char* name) const override;

    bool is_main_window(const void* window) const override;
    bool main_window_active() const override;
    bool main_window_foreground() const override;
    void post_system_menu_command() override;
    void post_main_window_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override;

    bool window_closing() const override;
    bool pause_inactive() const override;
    bool vsync_off() const override;
    bool modal_menu_open() const override;
    void add_toplevel_hook(core::toplevel_hook_t hook, void* user) override;
    void remove_toplevel_hook(core::toplevel_hook_t hook, void* user) override;

    void refresh_sound_volumes() override;

    std::string_view typed_chars() const override;
    void clear_typed_chars() override;
    void play_sound(const char* name) override;
};

// Makes the shell's port the one the engine cores use.
void install_process_port();

} // namespace orvane::app
