#include "adv/scenario/system_flags.h"

#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/text/text_layers.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/settings.h"

namespace orvane::adv {

namespace {

// The field behind a flag that a plain store may change; null for the flags with rules of
// their own or none.
int* plain_flag(int n)
{
    scenario_state_t& state = scenario_state();
    switch (n) {
    case 2: return &state.titleEnabled;
    case 3: return &state.autoMode;
    case 6: return &state.recordSuppressed;
    case 12: return &state.noSkipToChoice;
    case 13: return &state.flag13;
    case 17: return &state.currentWindow;
    case 18: return &state.faceMirror;
    case 20: return &state.ctrlSkipDisabled;
    case 24: return &state.ctrlLatch;
    case 25: return &state.flag25;
    default: return nullptr;
    }
}

bool as_bool_store(bool& field, std::int32_t value)
{
    const bool before = field;
    field = value != 0;
    return before;
}

void apply_skip_active(const scenario_state_t& state)
{
    scenario_state().skipActive = state.inputLocked || state.skipDisabled ? 0 : state.skipToggle;
}

void refresh_mode_display()
{
    run_hook(message_hooks().refresh_frame_buttons);
    run_hook(message_hooks().set_mode_indicator);
}

void clear_both_windows()
{
    for (int window = 0; window < message_slot_count; ++window) {
        message_slots()[window].lineCount = -1;
        ClearTextTexture(window);
    }
}

} // namespace

std::int32_t GetSystemFlag(int n)
{
    const scenario_state_t& state = scenario_state();
    switch (n) {
    case 0: return scenario_progress().loadEnabled;
    case 1: return scenario_progress().saveEnabled;
    case 4: return state.skipDisabled;
    case 5: return state.backlogBlocked;
    case 7: return state.closeRequested;
    case 8: return state.inputLocked;
    case 9: return std::int32_t(settings.adv_effect_enable);
    case 10: return std::int32_t(settings.movie_skip);
    case 11: return save_snapshot().snapshotHold;
    case 14: return state.skipActive;
    case 15: return std::int32_t(settings.msg_skip_low_cancel);
    case 16: return state.flag16;
    case 19: return state.dualWindows;
    case 21: return state.clockMark;
    case 22: return state.strictWaitState == -1;
    case 23: return state.skipToggle;
    default: break;
    }
    if (const int* field = plain_flag(n))
        return *field;
    return scenario_progress().loadEnabled; // numbers outside the table read as flag 0
}

bool SetSystemFlag(int n, std::int32_t value)
{
    scenario_state_t& state = scenario_state();
    const bool was_set = GetSystemFlag(n) == 1;
    switch (n) {
    case 0: return as_bool_store(scenario_progress().loadEnabled, value);
    case 1: return as_bool_store(scenario_progress().saveEnabled, value);
    case 4:
        state.skipDisabled = value;
        if (value)
            state.skipToggle = 0;
        apply_skip_active(state);
        return was_set;
    case 5:
        if (value && state.backlogBlocked && ask_hook(message_hooks().backlog_open))
            run_hook(message_hooks().backlog_close);
        state.backlogBlocked = value;
        return was_set;
    case 7:
    case 9:
    case 10:
    case 15: return false;
    case 8:
        state.inputLocked = value;
        if (value) {
            state.autoMode = 0;
            state.skipToggle = 0;
        }
        apply_skip_active(state);
        return was_set;
    case 11: return as_bool_store(save_snapshot().snapshotHold, value);
    case 14:
    case 23:
        if ((n == 14 ? state.skipActive : state.skipToggle) != value)
            ToggleSkip();
        return was_set;
    case 16:
        state.flag16 = state.flag16Copy = value;
        return was_set;
    case 19:
        if (state.dualWindows != value)
            clear_both_windows();
        state.dualWindows = value;
        return was_set;
    case 22:
        state.strictWaitState = value ? -1 : 0;
        return was_set;
    case 21:
        if (value != 1)
            return was_set;
        state.clockMark = 1;
        state.clockMarkTimes[0] = state.clockMarkTimes[1] = query_clock();
        return was_set;
    default: break;
    }
    if (int* field = plain_flag(n))
        *field = value;
    return was_set;
}

void ClearPendingState()
{
    scenario_state().strictWaitState = 0;
}

void ToggleSkip()
{
    scenario_state_t& state = scenario_state();
    const bool may_skip = settings.msg_skip_unseen || ask_hook(message_hooks().page_read_before);
    const bool menu_shown = ask_hook(message_hooks().scenario_menu_visible);
    state.skipToggle = may_skip && !menu_shown ? !state.skipToggle : 0;
    state.autoMode = 0;
    apply_skip_active(state);
    refresh_mode_display();
}

void ToggleAuto()
{
    scenario_state_t& state = scenario_state();
    const bool was_on = state.autoMode != 0;
    state.autoMode = ask_hook(message_hooks().scenario_menu_visible) ? 0 : !state.autoMode;
    if (was_on && !state.autoMode) {
        state.clickWait = state.savedClickWait;
        if (state.autoWaitMs) {
            state.waitMs = 0;
            state.autoWaitMs = 0;
        }
    }
    state.skipToggle = 0;
    if (state.autoMode && ask_hook(message_hooks().backlog_open))
        run_hook(message_hooks().backlog_close);
    refresh_mode_display();
}

} // namespace orvane::adv
