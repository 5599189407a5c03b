#include "adv/scenario_reset.h"

#include "adv/backlog.h"
#include "adv/game_save.h"
#include "adv/game_start.h"
#include "adv/glyph_timeline.h"
#include "adv/message_window.h"
#include "adv/scenario_layers.h"
#include "adv/scenario_links.h"
#include "adv/scenario_state.h"
#include "adv/scenario_menu.h"
#include "adv/scenario_progress.h"
#include "adv/voices.h"
#include "app/process.h"
#include "app/shell_state.h"
#include "app/window_services.h"
#include "foundation/log.h"
#include "script/script_host.h"
#include "script/script_stack.h"

#include <string>
#include <vector>

namespace orvane::adv {
namespace {

// A replay gives up after this many script steps without a page end.
constexpr int steps_per_page_limit = 100000;

} // namespace

void ResetScenario()
{
    // The menus go before the processes, their host among them.
    run_if(app::window_services().close_toplevel_menus);
    app::closing = 0;
    script::ShutdownScriptEngine();
    ClearGlyphEvents();
    ClearMessageWindows();
    GetBacklog().Clear();
    StopVoices();
    const std::vector<CProcess*> processes = CProcess::process_stack();
    for (auto process = processes.rbegin(); process != processes.rend(); ++process)
        (*process)->Release();
    DestroyAllMenus();
    RemoveLayers(nullptr);
    link_state() = link_state_t{};
    scenario_state().linkHoldCount = 0;
    capture_state() = {};
    save_snapshot_t& snapshot = save_snapshot();
    snapshot.set_thumbnail(nullptr);
    snapshot.text.clear();
    snapshot.pendingSaveSlots.clear();
    scenario_progress() = scenario_progress_t{};
    forget_save_point();
    // A page's click wait would hold the restarted scene on a window that is gone.
    scenario_state().clickWait = 0;
    scenario_state().savedClickWait = 0;
    initialize_game_state(true, true);
}

void RestartScript()
{
    // The reset empties the call stack, so the script is named before it.
    const script::ScriptHost* host = script::script_host();
    const std::string restarted = host && !host->stack.empty() ? host->stack.back().name : std::string();
    ResetScenario();
    if (!restarted.empty())
        start_script(restarted, "restart");
}

void ReplayToSavedPage()
{
    scenario_progress_t& progress = scenario_progress();
    if (!script::script_host() || progress.pageCounter == 0)
        return;
    progress.replayTargetPage = progress.pageCounter;
    progress.pageCounter = 0;
    progress.choiceReplayIndex = 0;
    progress.replayActive = true;
    progress.replayStop = false;
    int steps_on_page = 0;
    std::int32_t page = 0;
    while (progress.pageCounter < progress.replayTargetPage && !progress.replayStop) {
        const script::ScriptHost* host = script::script_host();
        if (!host || host->stack.empty() || !script::RunScript())
            break;
        if (progress.pageCounter != page) {
            page = progress.pageCounter;
            steps_on_page = 0;
        } else if (++steps_on_page == steps_per_page_limit) {
            log_printf("replay: page %d of %d not reached", int(progress.pageCounter) + 1,
                       int(progress.replayTargetPage));
            break;
        }
    }
    progress.replayActive = false;
    progress.replayTargetPage = 0;
}

} // namespace orvane::adv
