#include "app/window/window_services.h"

namespace orvane::app {

window_services_t& window_services()
{
    static window_services_t services;
    return services;
}

void reset_window_services() { window_services() = {}; }

bool disguise_active() { return ask_or(window_services().disguise_active, false); }

} // namespace orvane::app
