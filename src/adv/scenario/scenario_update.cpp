#include "adv/scenario/scenario_update.h"

#include "adv/voice/back_voices.h"
#include "adv/message/button_bar.h"
#include "adv/scenario/frame_input.h"
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_draw.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/scenario/nested_updates.h"
#include "adv/save/read_pages.h"
#include "adv/save/save_snapshot.h"
#include "adv/layers/scenario_layers.h"
#include "adv/menu/scenario_links.h"
#include "adv/scenario/scenario_reset.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/system_flags.h"
#include "adv/text/text_layers.h"
#include "adv/scenario/variable_viewer.h"
#include "adv/message/waiting_indicator.h"
#include "adv/message/window_states.h"
#include "app/window/dialog_mode.h"
#include "app/window/window_services.h"
#include "core/layer3d_ports.h"
#include "core/ports.h"
#include "device/d3d/app/d3d_app.h"
#include "device/input/di_application.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/key_custom.h"
#include "foundation/settings/settings.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "script/script_stack.h"
#include "script/script_system.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <array>
#include <limits>

namespace orvane::adv {

namespace {

// A system menu or one of its message boxes is open.
bool system_modal_open()
{
    return ask_or(app::window_services().modal_menu_open, false);
}

// A dialog of the program is up: the scenario only animates.
bool program_dialog_active()
{
    return app::dialog_depth > 0;
}

bool mouse_in_client()
{
    return core::shell_port().main_window_active() && platform::dinput::pointer_in_window();
}

void reset_wheel(scenario_state_t& state)
{
    state.wheelBaseline = 0;
}

// The wheel's motion adds up while the scenario may take it.
void track_wheel(scenario_state_t& state, bool cooling)
{
    const DIApplication* device = DIApplication::current();
    if (!settings.wheel_enable || !device || device->wheelNotch <= 0)
        return;
    if (state.inputLocked || cooling || system_modal_open() || nested_scenario_updates() > 0)
        reset_wheel(state);
    else
        state.wheelBaseline += device->mouse.lZ;
}

// A press when the stick comes down after it was up.
bool stick_down_pressed(scenario_state_t& state, const frame_input_t& input)
{
    if (input.stick_y() < input.stick_reach()) {
        state.stickDownLatch = true;
        return false;
    }
    return std::exchange(state.stickDownLatch, false);
}

bool current_window_shown()
{
    return current_slot().state == window_shown;
}

// The latch set when another mode left the top holds until the navigation keys are up.
bool navigation_input(const frame_input_t& input)
{
    for (std::uint32_t code : {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN, DIK_NUMPAD4, DIK_NUMPAD6, DIK_NUMPAD8, DIK_NUMPAD2})
        if (input.held(code))
            return true;
    if (input.stick_out())
        return true;
    if (input.any_pressed({DIK_RETURN, DIK_NUMPADENTER, DIK_ESCAPE, DIK_BACK, BindingKey(binding_decide),
                           BindingKey(binding_cancel)}))
        return true;
    for (int button = 0; button < 4; ++button)
        if (input.pad_pressed(button))
            return true;
    return false;
}

void stop_voices_on_leaving()
{
    const message_hooks_t& hooks = message_hooks();
    if (settings.voice_skip && ask_hook(hooks.voice_playing))
        run_hook(hooks.stop_voices_before_next);
}

// The page is left: the next text starts a new one.
void leave_page(scenario_state_t& state)
{
    current_slot().lineCount = -1;
    state.clickWait = 0;
    state.waitMs = 0;
    if (state.strictWaitUntil > 0)
        state.strictWaitState = -1;
    state.strictWaitUntil = 0;
    EndPageWindows(false);
    stop_voices_on_leaving();
}

} // namespace

void UpdateScenarioEffects(double seconds)
{
    core::effect_port_t& effects = core::effect_port();
    effects.refresh_effect_view();
    effects.apply_effect_lights();
    core::update_effects_masked(seconds, scenario_effect_bit);
    effects.mark_effect_view_stale();
}

void LeavePage()
{
    leave_page(scenario_state());
}

namespace {

void cancel_auto_wait(scenario_state_t& state)
{
    state.clickWait = state.savedClickWait;
    if (state.autoWaitMs) {
        state.waitMs = 0;
        state.autoWaitMs = 0;
    }
}

CScriptProcess* top_script_process()
{
    const std::vector<CProcess*>& stack = CProcess::process_stack();
    for (auto process = stack.rbegin(); process != stack.rend(); ++process)
        if ((*process)->is_named("Script"))
            return dynamic_cast<CScriptProcess*>(*process);
    return nullptr;
}

bool cancel_input(const scenario_state_t& state, const frame_input_t& input, bool in_client)
{
    CScriptProcess* process = top_script_process();
    if (state.inputLocked || !state.clickWait || !process || process->cancel_label.empty())
        return false;
    if (!((input.mouse_pressed(1) && in_client) ||
          input.any_pressed({DIK_ESCAPE, DIK_BACK, DIK_SPACE, BindingKey(binding_cancel)}) || input.pad_pressed(1) ||
          input.pad_pressed(2)))
        return false;
    process->cancel_input = 1;
    return true;
}

// The script's cancel label takes the input: the click wait ends and the input starts afresh.
void cancel(scenario_state_t& state)
{
    core::shell_port().play_sound("se002");
    state.clickWait = 0;
    reset_wheel(state);
    DIApplication::Refresh();
}

bool advance_input(const scenario_state_t& state, const frame_input_t& input, bool in_client, bool stick_down)
{
    if (WheelAdvanceRequested() || stick_down || state.rememberedAdvance || (input.mouse_pressed(0) && in_client))
        return true;
    const bool keys = input.any_pressed({DIK_RETURN, DIK_NUMPADENTER, DIK_DOWN, DIK_NUMPAD2, BindingKey(binding_decide),
                                         BindingKey(binding_advance)}) ||
                      input.pad_pressed(0) || input.pad_pressed(3);
    if (current_window_shown())
        return keys;
    return keys || input.any_pressed({DIK_ESCAPE, DIK_BACK, BindingKey(binding_cancel)});
}

void advance(scenario_state_t& state)
{
    MovePointerOffBar();
    state.rememberedAdvance = false;
    if (state.clickWait && current_window_shown()) {
        if (!AllGlyphsShown()) {
            MakeAllGlyphsDue();
            if (WheelAdvanceRequested()) {
                state.rememberedAdvance = true;
            } else if (state.pageWaitSeconds > 0) {
                if (settings.msg_auto_no_voice_to_skip && state.autoMode)
                    state.pageWaitSeconds = 0;
                else
                    state.waitMs = whole_ms(state.pageWaitSeconds);
            }
        } else {
            leave_page(state);
        }
    } else if (state.clickWait) {
        ShowCurrentWindow();
        run_hook(message_hooks().show_waiting_indicator, true);
    }
    if (!(settings.msg_skip_low_cancel && ask_hook(message_hooks().scenario_menu_visible)))
        state.skipToggle = 0;
    reset_wheel(state);
    if (state.strictWaitUntil > 0)
        state.strictWaitState = -1;
}

// Right click and the like: stop a mode, close the backlog, or hide and show the windows.
void hide_or_stop(scenario_state_t& state)
{
    const message_hooks_t& hooks = message_hooks();
    if (state.skipToggle || state.autoMode) {
        const bool was_auto = state.autoMode != 0;
        state.skipToggle = 0;
        state.autoMode = 0;
        if (was_auto)
            cancel_auto_wait(state);
    } else if (ask_hook(hooks.backlog_open)) {
        run_hook(hooks.backlog_close);
    } else if (state.clickWait) {
        const bool hide = current_window_shown();
        if (hide) {
            for (message_slot_t& slot : message_slots())
                slot.state = window_hidden;
            message_globals().fadeTimer = settings.adv_effect_enable ? window_fade_seconds : 0;
        } else {
            ShowCurrentWindow();
        }
        run_hook(hooks.show_waiting_indicator, !hide);
        stop_voices_on_leaving();
        state.skipToggle = 0;
        state.autoMode = 0;
    }
}

void reveal_glyphs(scenario_state_t& state, double seconds)
{
    state.glyphClock += seconds;
    if (!AllGlyphsShown() && PrepareTextLayers(current_window_index()))
        DrawDueGlyphs(state.glyphClock);
    run_hook(message_hooks().show_waiting_indicator, AllGlyphsShown());
}

// Step 19: the waits, then one script step; false when the frame ends before the step.
bool waits_passed(scenario_state_t& state, bool skipping, std::uint32_t step_ms)
{
    const message_hooks_t& hooks = message_hooks();
    if (state.autoMode && state.waitMs && ask_hook(hooks.voice_playing))
        return false;
    if (!skipping) {
        if (state.waitMs > step_ms) {
            state.waitMs -= step_ms;
            return false;
        }
        if (state.waitMs) {
            state.waitMs = 0;
            state.clickWait = 0;
            message_slots()[state.dualWindows ? 1 - current_window_index() : current_window_index()].lineCount = -1;
        }
        if (state.strictWaitUntil > 0) {
            if (query_clock() < state.strictWaitUntil)
                return false;
            state.strictWaitUntil = 0;
            state.strictWaitState = 0;
        }
    } else {
        state.waitMs = 0;
        if (state.strictWaitUntil > 0)
            state.strictWaitState = -1;
        state.strictWaitUntil = 0;
    }
    if (state.clickWait) {
        if (state.autoMode) {
            state.waitMs = state.autoWaitMs = settings.msg_auto_interval;
            state.clickWait = 0;
            run_hook(hooks.set_mode_indicator);
            return false;
        }
        if (!skipping)
            return false;
        if (ask_hook(hooks.backlog_open)) {
            run_hook(hooks.backlog_close);
            return false;
        }
        leave_page(state);
    }
    state.savedClickWait = 0;
    state.autoWaitMs = 0;
    return true;
}

// Steps that read the player's input and run the script; a dialog of the program holds them.
// The open backlog shrinks the frame's time for the rest of the update.
void read_input_and_run_script(scenario_state_t& state, double& seconds, bool cooling, std::uint32_t step_ms)
{
    const message_hooks_t& hooks = message_hooks();
    OpenVariableViewerOnCommand();
    if (!(waiting_indicator().showBits & 1)) {
        run_hook(hooks.ensure_frame, current_window_index());
        CreateWaitingSprite();
    }
    UpdateProcessBelow(seconds);
    // Updated beneath the camp, the scene animates and its script runs, but the player's keys,
    // clicks and wheel are the camp's.
    const bool beneath_another_mode = nested_scenario_updates() > 0;
    if (!beneath_another_mode)
        SendPadKeysToLinks(seconds);

    const frame_input_t input(beneath_another_mode ? nullptr : DIApplication::current());
    const bool modal = system_modal_open();
    bool had_input = false;
    if (!cooling && !modal && input.pad_pressed(3)) {
        ToggleSkip();
        had_input = true;
    }
    const bool skipping = SkipRequested();
    had_input = had_input || skipping != (state.skipActive != 0);
    state.skipActive = skipping;
    if (skipping) {
        message_globals().fadeTimer = 0;
        if (state.autoMode) {
            state.autoMode = 0;
            had_input = true;
        }
    } else {
        message_globals().fadeTimer = std::max(0.0, message_globals().fadeTimer - seconds);
    }
    const bool in_client = mouse_in_client();
    if (state.releaseLatch && !navigation_input(input))
        state.releaseLatch = false;
    const POINT pointer = ClientPointer();
    UpdateButtonBarAutoHide(pointer, seconds);
    bool bar_took_input = false;
    if (!state.releaseLatch && !beneath_another_mode) {
        bool handled = false;
        if (hooks.backlog_update)
            hooks.backlog_update(pointer, seconds, handled);
        const bool backlog_took_input = handled;
        ButtonBarInput(pointer, seconds, handled);
        bar_took_input = handled && !backlog_took_input;
        had_input = had_input || handled;
    }

    if (!state.releaseLatch && cancel_input(state, input, in_client)) {
        cancel(state);
        had_input = true;
    }
    const bool stick_down = stick_down_pressed(state, input);
    if (!state.releaseLatch && !bar_took_input && !state.inputLocked && !cooling && !modal &&
        !ask_hook(hooks.backlog_open) && advance_input(state, input, in_client, stick_down)) {
        advance(state);
        had_input = true;
    }
    reveal_glyphs(state, seconds);
    const bool has_text = current_slot().lineCount > 0 || ask_hook(hooks.backlog_open);
    if (!state.releaseLatch && !state.inputLocked && !had_input && !modal && has_text &&
        ((input.mouse_pressed(1) && in_client) || input.any_pressed({DIK_SPACE, DIK_ESCAPE, BindingKey(binding_cancel)}) ||
         input.pad_pressed(1)))
        hide_or_stop(state);

    state.curtainSeconds = skipping ? 0 : std::max(0.0, state.curtainSeconds - seconds);
    state.elapsedMs += step_ms;
    if (state.inputLocked || state.skipDisabled)
        state.skipToggle = 0;
    const bool may_run = state.curtainSeconds == 0 && state.linkHoldCount == 0 &&
                         !ask_hook(hooks.scenario_menu_visible) && !modal && !ask_hook(hooks.backlog_open);
    if (may_run && waits_passed(state, skipping, step_ms) && script::script_host())
        script::RunScript();
}

} // namespace

POINT ClientPointer()
{
    if (!core::shell_port().main_window_active())
        return {std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::min()};
    const auto pointer = platform::dinput::pointer_position();
    return {pointer.x, pointer.y};
}

std::uint32_t BindingKey(int binding)
{
    switch (binding) {
    case binding_advance: return get_key_custom(binding, 0x2E);
    case binding_cancel: return get_key_custom(binding, 0x2D);
    default: return get_key_custom(binding, 0x2C);
    }
}

void UpdateProcessBelow(double seconds)
{
    // The process updated is the last one looked at: the stack may change under its update.
    const std::vector<CProcess*>& stack = CProcess::process_stack();
    for (auto process = stack.rbegin(); process != stack.rend(); ++process) {
        if (!(*process)->update_enabled)
            return;
        if ((*process)->is_named("Script") || (*process)->is_named("SystemMenu"))
            continue;
        (*process)->Update(seconds);
        return;
    }
}

void ScenarioUpdate(double seconds)
{
    scenario_state_t& state = scenario_state();
    const std::uint32_t step_ms = seconds <= 0 ? 0 : std::max<std::uint32_t>(1, std::uint32_t(seconds * 1000));
    const bool cooling = state.inputCooldown > 0;
    if (cooling)
        state.inputCooldown = std::max(0.0, state.inputCooldown - seconds);
    if (state.wheelGuard > 0)
        state.wheelGuard -= seconds;
    track_wheel(state, cooling);
    UpdateScenarioEffects(seconds);
    if (!program_dialog_active())
        read_input_and_run_script(state, seconds, cooling, step_ms);

    // The scene's animations, voices and snapshot take this frame before another mode or a
    // restart clears them.
    UpdateLayers(seconds);
    UpdateBackVoices(seconds);
    SaveReadPagesWhenChanged();
    CheckSnapshotReadiness();
    const CProcess* top = CProcess::Top();
    if (top && !top->is_named("Script") && !top->is_named("SystemMenu")) {
        ClearMessageWindows();
        state.releaseLatch = true;
    }
    if (state.restartRequested) {
        state.restartRequested = false;
        RestartScript();
    }
}

void ScenarioDraw()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    D3D_SetRenderTarget(nullptr);
    DrawLayers(1.0);
    RefreshPeriodicCapture();
    run_hook(message_hooks().backlog_draw);
    run_hook(message_hooks().refresh_frame_buttons);
    UpdateModeIndicator();
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    SetTextureTimesDiffuse(device);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    DrawMessageWindows();
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // The mark belongs to a window showing text.
    const message_slot_t& slot = current_slot();
    if (slot.state == window_shown && slot.lineCount > 0)
        PlaceWaitingSprite(scenario_state().skipActive != 0, query_clock() * 1000.0);
}

} // namespace orvane::adv
