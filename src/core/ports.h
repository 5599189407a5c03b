#pragma once
#include "core/inputter.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CProcess;

namespace orvane::tracemode {
class font_t;
struct band_vertex_t;
} // namespace orvane::tracemode

namespace orvane::core {

class core_t;

// What an engine core asks of the input devices and the cursor keeper. The input layer installs
// its port at start-up; until then, and in tests, the headless default answers that nothing is
// pressed and nothing is polled.
class input_port_t {
public:
    virtual ~input_port_t() = default;

    // Advances the input clock by the smallest positive double and polls every device.
    virtual void poll() {}
    // Increases with every poll, so equal values mean that no poll ran in between.
    virtual std::uint32_t poll_count() const { return 0; }
    // Re-acquires the devices when a mode becomes active.
    virtual void refresh_devices() {}

    virtual bool key_down(std::uint8_t /*dik*/) const { return false; }
    // Down in the poll before the latest one.
    virtual bool key_was_down(std::uint8_t /*dik*/) const { return false; }
    virtual bool pad_button_down(int /*index*/) const { return false; }
    virtual bool pad_button_was_down(int /*index*/) const { return false; }
    // Mouse buttons by index: 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
    virtual bool mouse_button_down(int /*index*/) const { return false; }
    virtual bool mouse_button_was_down(int /*index*/) const { return false; }
    // Down in the latest pad sample and up in the previous one.
    virtual bool pad_button_pressed(int /*index*/) const { return false; }
    // 0 without an XInput pad; bit 0 / bit 1 for the left / right trigger held.
    virtual int pad_input_state() const { return 0; }

    // The derived input values of one core, refreshed before every sub-step.
    virtual std::shared_ptr<input_info::input_inf_t> make_input_info() { return nullptr; }
    virtual void update_input_info(input_info::input_inf_t& /*info*/) {}

    // The mouse-cursor keeper that every core registers with.
    virtual void register_core(const std::weak_ptr<core_t>& /*core*/) {}
    virtual void bring_core_to_top(core_t& /*core*/) {}
    virtual void update_cursor(const inputter::state_t& /*state*/) {}
};

// Called when an in-game top-level menu opens (true) or closes (false).
using toplevel_hook_t = void (*)(bool opened, void* user);

// What an engine core asks of the application shell, its settings and the modes above it.
// The headless default: one active window, every process on top and updated, default settings.
class shell_port_t {
public:
    virtual ~shell_port_t() = default;

    virtual bool is_top(const CProcess* /*body*/) const { return true; }
    // Draws the first process below the top that is not `body` and draws, without letting it
    // draw `body` again (a mode drawn over the one beneath).
    virtual void draw_process_below(CProcess* /*body*/) {}
    virtual bool update_enabled(const CProcess* /*body*/) const { return true; }
    // The top process is the scenario ("Script") and the scenario's skip mode is on.
    virtual bool scenario_skipping() const { return false; }
    // The process stack is not empty and its top has this name.
    virtual bool top_process_named(const char* /*name*/) const { return false; }

    virtual bool is_main_window(const void* /*window*/) const { return true; }
    virtual bool main_window_active() const { return true; }
    virtual bool main_window_foreground() const { return true; }
    // Posts the system-menu command to the main window.
    virtual void post_system_menu_command() {}
    // Posts a message to the main window's queue.
    virtual void post_main_window_message(std::uint32_t /*message*/, std::uintptr_t /*wparam*/, std::intptr_t /*lparam*/) {}

    // The main window is being closed: the program is about to end.
    virtual bool window_closing() const { return false; }
    virtual bool pause_inactive() const { return false; } // the PauseInactive setting
    virtual bool vsync_off() const { return false; }      // the Vsync setting is 0
    // An in-game system menu is open.
    virtual bool modal_menu_open() const { return false; }
    virtual void add_toplevel_hook(toplevel_hook_t /*hook*/, void* /*user*/) {}
    virtual void remove_toplevel_hook(toplevel_hook_t /*hook*/, void* /*user*/) {}

    // Settings changed: the sound layer computes its cached volumes again.
    virtual void refresh_sound_volumes() {}

    // The last characters typed into the main window, oldest first, and emptying them.
    virtual std::string_view typed_chars() const { return {}; }
    virtual void clear_typed_chars() {}
    // A sound effect by name ("se001") at full volume, centred.
    virtual void play_sound(const char* /*name*/) {}
};

// The draw pass of a core's frame, installed by the graphics layer. Headless: nothing is drawn.
class draw_port_t {
public:
    virtual ~draw_port_t() = default;
    virtual void draw_pass(core_t& /*core*/, CProcess* /*body*/) {}
    // Adds the draw nodes every core owns (the letterbox bars, the world-transform reset).
    virtual void add_core_nodes(core_t& /*core*/) {}
    // The developer overlay's text layer: its font (none when it cannot be made) and the
    // half-transparent band behind its lines, drawn as a fan without a texture.
    virtual std::shared_ptr<tracemode::font_t> make_debug_font() { return nullptr; }
    virtual void draw_debug_band(const tracemode::band_vertex_t (&/*band*/)[4]) {}
};

input_port_t& input_port();
shell_port_t& shell_port();
draw_port_t& draw_port();
// A null pointer puts the headless default back.
void install_input_port(input_port_t* port);
void install_shell_port(shell_port_t* port);
void install_draw_port(draw_port_t* port);

} // namespace orvane::core
