#include "adv/scenario/scenario_services.h"

#include "adv/save/game_save.h"
#include "adv/message/message_hooks.h"
#include "adv/scenario/scenario_reset.h"
#include "adv/voice/scenario_sounds.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/system_flags.h"
#include "app/window/window_services.h"

namespace orvane::adv {

namespace {

// A mode may be switched on while the player's input counts and nothing covers the text.
bool mode_may_start()
{
    const message_hooks_t& hooks = message_hooks();
    return !scenario_state().inputLocked && !ask_hook(hooks.backlog_open) && !ask_hook(hooks.scenario_menu_visible);
}

} // namespace

void install_scenario_services()
{
    auto& services = app::window_services();
    services.scenario_flags = [] {
        app::scenario_menu_flags_t flags;
        flags.load = loading_available(false);
        flags.save = saving_available();
        flags.title = scenario_state().titleEnabled != 0;
        flags.system_menu = true;
        flags.posting = scenario_state().flag13 != 0;
        return flags;
    };
    services.can_toggle_skip_mode = [] { return mode_may_start() && !scenario_state().skipDisabled; };
    services.can_toggle_auto_mode = mode_may_start;
    services.skip_mode = [] { return scenario_state().skipToggle != 0; };
    services.auto_mode = [] { return scenario_state().autoMode != 0; };
    services.toggle_skip_mode = ToggleSkip;
    services.toggle_auto_mode = ToggleAuto;
    services.restart_script = RestartScript;
    services.pause_scenario_sounds = PauseScenarioSounds;
}

} // namespace orvane::adv
