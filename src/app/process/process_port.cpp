#include "app/process/process_port.h"

#include "app/process/process.h"
#include "app/process/shell_state.h"
#include "app/window/window_commands.h"
#include "app/window/window_services.h"
#include "device/d3d/app/d3d_app.h"
#include "device/sound/sound_cache.h"
#include "foundation/settings/settings.h"
#include "platform/win/window.h"

namespace orvane::app {

bool process_port_t::is_top(const CProcess* body) const
{
    return body != nullptr && CProcess::Top() == body;
}

void process_port_t::draw_process_below(CProcess* body)
{
    const std::vector<CProcess*>& stack = CProcess::process_stack();
    // Down the stack from the process below the top.
    for (std::size_t above = stack.size(); above >= 2; --above) {
        CProcess* process = stack[above - 2];
        if (process == body || !process->draw_enabled)
            continue;
        // The mode beneath may draw the stack itself; it must not draw `body` again.
        const std::uint8_t body_draws = body->draw_enabled;
        body->draw_enabled = 0;
        process->Draw();
        body->draw_enabled = body_draws;
        return;
    }
}

bool process_port_t::update_enabled(const CProcess* body) const
{
    return body->update_enabled != 0;
}

bool process_port_t::scenario_skipping() const
{
    return CProcess::IsTop("Script") && ask_or(window_services().skip_mode, false);
}

bool process_port_t::top_process_named(const char* name) const
{
    return CProcess::IsTop(name);
}

bool process_port_t::is_main_window(const void* window) const
{
    return window != nullptr && window == platform::win::early_window();
}

bool process_port_t::main_window_active() const
{
    // The dialogs are drawn in the main window, so the active window is the focused one.
    return main_window_foreground();
}

bool process_port_t::main_window_foreground() const
{
    const HWND focused = GetForegroundWindow();
    return focused != nullptr && focused == platform::win::early_window();
}

void process_port_t::post_system_menu_command()
{
    app::post_system_menu_command();
}

void process_port_t::post_main_window_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam)
{
    PostMessage(platform::win::early_window(), message, wparam, lparam);
}

bool process_port_t::window_closing() const
{
    return closing != 0;
}

bool process_port_t::pause_inactive() const
{
    return settings.pause_inactive != 0;
}

bool process_port_t::vsync_off() const
{
    const D3DApp* direct3d = D3D_GetApp();
    return direct3d && direct3d->present_params.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE;
}

bool process_port_t::modal_menu_open() const
{
    return ask_or(window_services().modal_menu_open, false);
}

void process_port_t::add_toplevel_hook(core::toplevel_hook_t hook, void* user)
{
    run_if(window_services().add_toplevel_hook, hook, user);
}

void process_port_t::remove_toplevel_hook(core::toplevel_hook_t hook, void* user)
{
    run_if(window_services().remove_toplevel_hook, hook, user);
}

void process_port_t::refresh_sound_volumes()
{
    sound::invalidate_sound_factors();
}

std::string_view process_port_t::typed_chars() const
{
    return app::typed_chars;
}

void process_port_t::clear_typed_chars()
{
    app::typed_chars[0] = '\0';
}

void process_port_t::play_sound(const char* name)
{
    play_sound_by_name(name);
}

void install_process_port()
{
    static process_port_t port;
    core::install_shell_port(&port);
}

} // namespace orvane::app
