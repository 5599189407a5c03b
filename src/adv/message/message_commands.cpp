#include "adv/message/message_commands.h"

#include "adv/text/global_words.h"
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_draw.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/text/text_layers.h"
#include "adv/text/text_layout.h"
#include "adv/message/window_states.h"
#include "device/d3d/draw/d3d_plane.h"
#include "foundation/settings/settings.h"
#include "script/script_host.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::adv {

namespace {

void reset_layout_points(message_slot_t& slot)
{
    slot.indicatorPoint = slot.namePoint = slot.textOrigin = {};
    slot.backPoint = {-1, -1};
}

} // namespace

bool QueueText(const char* text)
{
    current_slot().pendingTexts.emplace_back(text ? text : "");
    return true;
}

void EndPage(int id, double wait_seconds, bool mark_read)
{
    scenario_progress().pageCounter += 1;
    const message_hooks_t& hooks = message_hooks();
    if (mark_read) {
        const script::ScriptHost* host = script::script_host();
        if (host && !host->stack.empty())
            run_hook(hooks.mark_page_read, host->stack.back().name, id);
    }
    FlushPendingTexts();
    RequestSaveSnapshot();
    run_hook(hooks.stop_voices_before_next);
    current_slot().speakerName.clear();

    scenario_state_t& state = scenario_state();
    state.waitMs = 0;
    state.clickWait = 1;
    state.savedClickWait = 1;
    if (state.strictWaitUntil > 0)
        state.strictWaitState = -1;
    state.strictWaitUntil = 0;

    run_hook(hooks.refresh_frame_buttons);
    run_hook(hooks.set_mode_indicator);
    run_hook(hooks.show_waiting_indicator, true);

    const double delay = reveal_delay();
    const double reveal_end = std::max(0.0, glyph_timeline().revealSchedule - delay);
    const std::uint32_t interval = settings.msg_auto_interval;
    if (wait_seconds > 0) {
        state.pageWaitSeconds = wait_seconds;
        state.waitMs = whole_ms(wait_seconds) + whole_ms(reveal_end);
    } else if (state.autoMode) {
        if (ask_hook(hooks.voice_playing)) {
            state.waitMs = state.autoWaitMs = interval;
        } else {
            const std::uint32_t after_reveal = settings.msg_auto_no_voice_to_skip ? 0 : whole_ms(reveal_end) + interval;
            state.waitMs = state.autoWaitMs = std::max(message_globals().pageAutoWaitMs, after_reveal);
        }
    }
    ShowCurrentWindowImmediate();
    run_hook(hooks.show_waiting_indicator, !state.inputLocked && current_slot().lineCount > 0);
}

void SetSpeakerName(const char* name)
{
    message_slot_t& slot = current_slot();
    const std::string_view given = name ? name : "";
    if (given.starts_with('#'))
        slot.speakerName = GetGlobalWord(std::atoi(name + 1));
    else if (given.starts_with('*'))
        slot.speakerName.clear();
    else
        slot.speakerName = given;
    slot.lineCount = -1;
    ClearTextTexture(current_window_index());
    SetFacePicture(nullptr);
}

void SetWindowFrame(const char* frame_name, const char* back_name, bool force)
{
    message_slot_t& slot = current_slot();
    const std::string frame = frame_name ? frame_name : "";
    const std::string back = back_name ? back_name : "";
    if (!force && frame == slot.frameName && back == slot.backName)
        return;
    slot.frameName = frame;
    slot.backName = back;
    for (message_slot_t& each : message_slots()) {
        ReleasePlane(each.backPlane);
        reset_layout_points(each);
    }
    run_hook(message_hooks().release_frames);
}

} // namespace orvane::adv
