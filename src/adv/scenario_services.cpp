#include "adv/scenario_services.h"

#include "adv/game_save.h"
#include "adv/scenario_reset.h"
#include "adv/scenario_state.h"
#include "adv/system_flags.h"
#include "app/window_services.h"

namespace orvane::adv {

void install_scenario_services()
{
    auto& services = app::window_services();
    services.scenario_flags = [] {
        app::scenario_menu_flags_t flags;
        flags.load = loading_available(false);
        flags.save = saving_available();
        flags.title = scenario_state().titleEnabled != 0;
        return flags;
    };
    services.skip_mode = [] { return scenario_state().skipToggle != 0; };
    services.auto_mode = [] { return scenario_state().autoMode != 0; };
    services.toggle_skip_mode = ToggleSkip;
    services.toggle_auto_mode = ToggleAuto;
    services.restart_script = RestartScript;
}

} // namespace orvane::adv
