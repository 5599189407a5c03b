#include "adv/scenario_services.h"

#include "adv/game_save.h"
#include "adv/scenario_reset.h"
#include "app/window_services.h"

namespace orvane::adv {

void install_scenario_services()
{
    auto& services = app::window_services();
    services.scenario_flags = [] {
        app::scenario_menu_flags_t flags;
        flags.load = loading_available(false);
        flags.save = saving_available();
        return flags;
    };
    services.restart_script = RestartScript;
}

} // namespace orvane::adv
