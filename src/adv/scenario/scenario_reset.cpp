#include "adv/scenario/scenario_reset.h"

#include "adv/voice/back_voices.h"
#include "adv/backlog/backlog.h"
#include "adv/message/button_bar.h"
#include "adv/save/game_save.h"
#include "adv/scenario/game_start.h"
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_frame.h"
#include "adv/message/message_window.h"
#include "adv/save/read_pages.h"
#include "adv/layers/scenario_layers.h"
#include "adv/menu/scenario_links.h"
#include "adv/scenario/scenario_state.h"
#include "adv/menu/scenario_menu.h"
#include "adv/voice/scenario_music.h"
#include "adv/save/scenario_progress.h"
#include "adv/voice/scenario_sounds.h"
#include "adv/voice/voices.h"
#include "adv/message/waiting_indicator.h"
#include "app/process/process.h"
#include "foundation/settings/settings.h"
#include "app/process/shell_state.h"
#include "app/window/window_services.h"
#include "core/layer3d_ports.h"
#include "script/script_host.h"

#include <string>
#include <vector>

namespace orvane::adv {
namespace {

// The message settings the scripts change start again.
void reset_message_settings()
{
    scenario_state().rememberedAdvance = false;
    scenario_state().pageWaitSeconds = 0;
    message_globals_t& globals = message_globals();
    globals.textDrawTime = -1.0;
    globals.textDrawPoint = {text_draw_point_unset, text_draw_point_unset};
    globals.textColumns = standard_text_columns;
    SetEnterCursor(true, false, false);
}

// The system flags and the waits start again.
void reset_scenario_flags()
{
    scenario_state_t& state = scenario_state();
    state.backgroundColor = 0xFF000000;
    state.titleEnabled = 1;
    for (int* flag : {&state.skipToggle, &state.skipDisabled, &state.ctrlLatch, &state.closeRequested, &state.inputLocked,
                      &state.clickWait, &state.savedClickWait, &state.backlogBlocked, &state.recordSuppressed,
                      &state.noSkipToChoice, &state.autoMode, &state.skipActive, &state.flag16, &state.flag16Copy,
                      &state.ctrlSkipDisabled, &state.clockMark, &state.flag25, &state.flag13})
        *flag = 0;
    save_snapshot().snapshotHold = false;
    link_state() = link_state_t{};
    state.strictWaitState = state.strictWaitState != 0 ? -1 : 0;
    state.autoWaitMs = 0;
    state.waitMs = 0;
    state.strictWaitUntil = 0;
    state.linkHoldCount = 0;
    state.wheelBaseline = 0;
    state.curtainSeconds = 0;
    // The button bar starts hidden when it hides itself, and no button is held down.
    frame_globals().slideProgress = settings.msg_btn_auto_hide ? 0.0 : 1.0;
    button_bar().pressed = no_button;
}

} // namespace

void ResetScenario()
{
    scenario_state().restartRequested = false;
    // The menus go before the processes, their host among them.
    run_if(app::window_services().close_toplevel_menus);
    app::closing = 0;
    script::ShutdownScriptEngine();
    ClearMessageWindows();
    RemoveLayers(nullptr);
    save_snapshot_t& snapshot = save_snapshot();
    snapshot.set_thumbnail(nullptr);
    snapshot.text.clear();
    snapshot.pendingSaveSlots.clear();
    GetBacklog().Clear();
    ClearGlyphEvents();
    reset_message_settings();
    const std::vector<CProcess*> processes = CProcess::process_stack();
    for (auto process = processes.rbegin(); process != processes.rend(); ++process)
        (*process)->Release();
    core::effect_port().clear_effects();
    DestroyAllMenus();
    reset_scenario_flags();
    capture_state() = {};
    back_voices().clear();
    scenario_progress() = scenario_progress_t{};
    StopMusic();
    StopVoices();
    StopAllSounds();
    forget_save_point();
    initialize_game_state(true, true);
    // The page marks start again; a mark not written yet is written first.
    SaveReadPagesWhenChanged();
    read_pages().unreadPage = false;
    read_pages().lastPage = -1;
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

} // namespace orvane::adv
