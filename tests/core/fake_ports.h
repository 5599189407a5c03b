#pragma once
#include "core/ports.h"

#include <array>
#include <string>
#include <vector>

namespace orvane::test {

// Input and shell answers a test sets by hand; installed for the life of the object.
struct fake_input_port : core::input_port_t {
    fake_input_port() { core::install_input_port(this); }
    ~fake_input_port() override { core::install_input_port(nullptr); }

    void poll() override { ++polls; }
    std::uint32_t poll_count() const override { return polls; }
    void refresh_devices() override { ++refreshes; }
    bool key_down(std::uint8_t dik) const override { return keys[dik]; }
    bool key_was_down(std::uint8_t dik) const override { return prev_keys[dik]; }
    bool pad_button_down(int index) const override { return pad[std::size_t(index)]; }
    bool pad_button_was_down(int index) const override { return prev_pad[std::size_t(index)]; }
    bool mouse_button_down(int index) const override { return mouse[std::size_t(index)]; }
    bool mouse_button_was_down(int index) const override { return prev_mouse[std::size_t(index)]; }
    bool pad_button_pressed(int index) const override { return index == 9 && system_button_pressed; }
    int pad_input_state() const override { return triggers; }
    void update_cursor(const inputter::state_t& state) override { cursor_updates.push_back(state.dt); }

    std::uint32_t polls = 0;
    int refreshes = 0;
    std::array<bool, 256> keys{};
    std::array<bool, 256> prev_keys{};
    std::array<bool, 128> pad{};
    std::array<bool, 128> prev_pad{};
    std::array<bool, 8> mouse{};
    std::array<bool, 8> prev_mouse{};
    bool system_button_pressed = false;
    int triggers = 0;
    std::vector<double> cursor_updates;

    // The next poll: the latest state becomes the one before.
    void next_frame()
    {
        prev_keys = keys;
        prev_pad = pad;
        prev_mouse = mouse;
    }
};

struct fake_shell_port : core::shell_port_t {
    fake_shell_port() { core::install_shell_port(this); }
    ~fake_shell_port() override { core::install_shell_port(nullptr); }

    bool is_top(const CProcess*) const override { return on_top; }
    bool main_window_active() const override { return window_active; }
    bool window_closing() const override { return closing; }
    bool pause_inactive() const override { return pause_when_inactive; }
    bool vsync_off() const override { return vsync_is_off; }
    bool modal_menu_open() const override { return menu_open; }
    bool top_process_named(const char* name) const override { return top_name == name; }
    void post_system_menu_command() override { ++system_menu_posts; }
    void refresh_sound_volumes() override { ++sound_refreshes; }
    void add_toplevel_hook(core::toplevel_hook_t h, void* user) override
    {
        hook = h;
        hook_user = user;
    }
    void remove_toplevel_hook(core::toplevel_hook_t, void*) override { hook = nullptr; }
    std::string_view typed_chars() const override { return typed; }
    void clear_typed_chars() override { typed.clear(); }
    void play_sound(const char* name) override { sounds.emplace_back(name); }

    bool on_top = true;
    bool window_active = true;
    bool closing = false;
    bool pause_when_inactive = false;
    bool vsync_is_off = false;
    bool menu_open = false;
    std::string top_name;
    int system_menu_posts = 0;
    int sound_refreshes = 0;
    core::toplevel_hook_t hook = nullptr;
    void* hook_user = nullptr;
    std::string typed;
    std::vector<std::string> sounds;
};

} // namespace orvane::test
