#include "app/window/activation.h"

#include "app/process/shell_state.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "device/input/di_application.h"
#include "device/sound/music.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/win/window.h"

namespace orvane::app {

void handle_activation(HWND window, bool active)
{
    // A full-screen window losing the focus because it closes is no pause.
    if (!windowed_now && closing)
        return;
    const auto& services = window_services();
    if (!windowed_now) {
        if (active) {
            if (IsIconic(window))
                ShowWindow(window, SW_SHOW);
        } else {
            ShowWindow(window, ask_or(services.deactivated_show_command, SW_SHOWMINIMIZED));
        }
        window_active = active ? 1 : 0;
    } else {
        window_active = active || (settings.pause_inactive == 0 && !IsIconic(window)) ? 1 : 0;
    }
    // A crash while nobody watches makes the next start pause in the background.
    reg_write_dword("main", "SafetyPause", !active && window_active ? 1 : 0);
    if (window_active == 0)
        paused = 1;
    else if (!disguise_active())
        paused = 0;

    pause_music(paused != 0);
    run_if(services.pause_scenario_sounds, paused != 0);
    if (DIApplication::current()) {
        DIApplication::SetAcquire(DEVICE_ALL, active ? 1 : 0);
        if (active)
            DIApplication::Refresh();
    }
}

} // namespace orvane::app
