#include "adv/save/scenario_replay.h"

#include "adv/voice/back_voices.h"
#include "adv/backlog/backlog.h"
#include "adv/menu/choice_menu.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/layers/scenario_layers.h"
#include "adv/menu/scenario_links.h"
#include "adv/voice/scenario_music.h"
#include "adv/save/scenario_progress.h"
#include "adv/voice/scenario_sounds.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/scenario_update.h"
#include "adv/message/window_states.h"
#include "app/process/process.h"
#include "app/window/window_services.h"
#include "device/sound/volume.h"
#include "foundation/log/log.h"
#include "script/script_host.h"
#include "script/script_stack.h"

#include <algorithm>
#include <cmath>

namespace orvane::adv {

namespace {

// A replay gives up after this many script steps without a page end.
constexpr int steps_per_page_limit = 100000;
// The animations of one step are run in steps of this length to their end; scene time beyond
// the bound goes by in one last step.
constexpr double replay_animation_step = 0.1;
constexpr double replay_animation_steps_limit = 1000;

bool current_window_has_lines()
{
    return current_slot().lineCount > 0;
}

// The sound output stays silent while the replay runs.
class silenced_output_t {
public:
    silenced_output_t() : saved_(sound_volume_cap()) { set_sound_volume_cap(-10000); }
    ~silenced_output_t() { set_sound_volume_cap(saved_); }
    silenced_output_t(const silenced_output_t&) = delete;
    silenced_output_t& operator=(const silenced_output_t&) = delete;

private:
    LONG saved_;
};

void start_replay(bool to_choice)
{
    scenario_progress_t& progress = scenario_progress();
    progress.replayActive = true;
    progress.replayToChoice = to_choice;
    progress.replayStop = false;
    progress.choiceReplayIndex = 0;
    scenario_state().skippedSeconds = 0;
    BeginReplayMusic();
}

void end_replay()
{
    scenario_progress_t& progress = scenario_progress();
    progress.replayActive = false;
    progress.replayToChoice = false;
    progress.replayTargetPage = 0;
    RestoreSoundsAfterReplay();
}

// Watches a replay for steps that make no progress: the script gone or ended, another mode on
// top (for the skip, which starts from a scene on top), or no page end for too many steps.
class progress_guard_t {
public:
    explicit progress_guard_t(bool scene_on_top) : scene_on_top_(scene_on_top) {}

    // False, with one log line naming `what`, once the replay should end.
    bool may_go_on(const char* what)
    {
        const script::ScriptHost* host = script::script_host();
        if (!host || host->stack.empty() || (scene_on_top_ && !CProcess::IsTop("Script"))) {
            log_printf("%s: the script ended on page %d", what, int(scenario_progress().pageCounter));
            return false;
        }
        const std::int32_t page = scenario_progress().pageCounter;
        if (page != page_) {
            page_ = page;
            steps_ = 0;
        } else if (++steps_ == steps_per_page_limit) {
            log_printf("%s: no page end after page %d", what, int(page));
            return false;
        }
        return true;
    }

private:
    bool scene_on_top_;
    std::int32_t page_ = -1;
    int steps_ = 0;
};

} // namespace

bool AdvanceReplayPage()
{
    scenario_state_t& state = scenario_state();
    if (state.clickWait && current_slot().state == window_shown)
        LeavePage();
    state.autoMode = 0;
    state.skipToggle = 0;
    state.wheelBaseline = 0;
    state.skippedSeconds = 0;
    const bool ran = script::RunScript();
    const double skipped = state.skippedSeconds;
    if (!(skipped >= 0))
        return ran;
    const double steps = std::trunc(skipped / replay_animation_step);
    const int whole = int(std::min(steps, replay_animation_steps_limit));
    for (int step = 0; step <= whole; ++step)
        UpdateLayers(replay_animation_step);
    if (steps > replay_animation_steps_limit)
        UpdateLayers(skipped - replay_animation_steps_limit * replay_animation_step);
    return ran;
}

void DropPassedPageRecord()
{
    int& suppressed = scenario_state().recordSuppressed;
    const int was = suppressed;
    suppressed = 1;
    GetBacklog().Commit();
    suppressed = was;
}

void ReplayToSavedPage()
{
    scenario_progress_t& progress = scenario_progress();
    if (!script::script_host() || progress.pageCounter == 0)
        return;
    const silenced_output_t silence;
    progress.replayTargetPage = progress.pageCounter;
    progress.pageCounter = 0;
    start_replay(false);
    progress_guard_t guard(false);
    while (progress.pageCounter < progress.replayTargetPage && guard.may_go_on("replay")) {
        if (!AdvanceReplayPage() || progress.replayStop)
            break;
        if (!current_window_has_lines())
            continue;
        if (progress.pageCounter < progress.replayTargetPage) {
            DropPassedPageRecord();
        } else {
            GetBacklog().Commit();
            ShowCurrentWindowImmediate();
        }
    }
    end_replay();
    EnableBackVoices();
}

bool SkipToNextChoice()
{
    const scenario_state_t& state = scenario_state();
    const message_hooks_t& hooks = message_hooks();
    const bool allowed = script::script_host() && CProcess::IsTop("Script") &&
                         !ask_or(app::window_services().modal_menu_open, false) && !state.inputLocked &&
                         !state.noSkipToChoice && !ask_hook(hooks.backlog_open) && !ask_hook(hooks.scenario_menu_visible) &&
                         !choice_state().choiceOpen && !link_state().linksActive;
    if (!allowed)
        return false;
    scenario_progress_t& progress = scenario_progress();
    const silenced_output_t silence;
    start_replay(true);
    progress_guard_t guard(true);
    bool ran = AdvanceReplayPage();
    while (ran && !progress.replayStop) {
        if (current_window_has_lines())
            GetBacklog().Commit();
        if (!guard.may_go_on("skip"))
            break;
        ran = AdvanceReplayPage();
    }
    // The scene shows where the skip stopped.
    if (current_window_has_lines())
        ShowCurrentWindowImmediate();
    end_replay();
    return true;
}

} // namespace orvane::adv
