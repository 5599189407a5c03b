// The button bar's frame: sliding away from a far pointer, and its keys, pad and mouse.
#include "adv/message/button_bar.h"

#include "adv/scenario/frame_input.h"
#include "adv/message/message_frame.h"
#include "adv/menu/scenario_links.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/scenario_update.h"
#include "app/cursor/mouse_cursor.h"
#include "app/window/window_services.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "foundation/settings/settings.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"

#include <algorithm>
#include <optional>

namespace orvane::adv {

namespace {

constexpr double slide_seconds = 0.2;
constexpr int layout_width = 1280;
constexpr int layout_height = 720;

// The zone around the bar that keeps it shown, from its rectangle and slide direction; none
// while the bar has not been measured.
std::optional<RECT> hot_zone()
{
    const int direction = GetFrameSlideDirection();
    if (direction == 0)
        return std::nullopt;
    const RECT bar = GetFrameButtonsRect();
    const double scale = core::view_scale();
    const LONG m = LONG(16 * scale), t = LONG(32 * scale);
    switch (direction) {
    case 1: return RECT{-m, (bar.top >= t ? bar.top : 0) - m, layout_width + m, bar.bottom + m};
    case 2: return RECT{-m, bar.top - m, layout_width + m, (layout_height - bar.bottom < t ? layout_height : bar.bottom) + m};
    case -2: return RECT{(bar.left >= t ? bar.left : 0) - m, -m, bar.right + m, layout_height + m};
    case -1: return RECT{bar.left - m, -m, (layout_width - bar.right < t ? layout_width : bar.right) + m, layout_height + m};
    default: return RECT{};
    }
}

// The bar's command this frame, before the repeat: arrows, decide and cancel keys, the pad.
std::uint16_t held_command(const frame_input_t& input)
{
    const bool shown = frame_globals().slideProgress >= bar_shown_enough;
    if (IsLeftKeyDown())
        return VK_LEFT;
    if (IsRightKeyDown())
        return VK_RIGHT;
    if (shown && (input.held(DIK_RETURN) || input.held(DIK_NUMPADENTER) || input.held(BindingKey(binding_decide)) ||
                  input.pad_held(1) || input.pad_held(4)))
        return VK_RETURN;
    if (shown && (input.held(DIK_ESCAPE) || input.held(DIK_BACK) || input.held(BindingKey(binding_cancel)) ||
                  input.pad_held(2) || input.pad_held(3)))
        return VK_ESCAPE;
    if (input.stick_x() <= -input.stick_reach())
        return VK_LEFT;
    if (input.stick_x() >= input.stick_reach())
        return VK_RIGHT;
    return 0;
}

POINT centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::optional<POINT> button_centre(int button)
{
    RECT rect;
    if (!ButtonShown(button) || !GetFrameButtonRect(rect, button, true))
        return std::nullopt;
    return centre(rect);
}

// A key leads the pointer: it jumps there and the frame's input is taken.
void jump_pointer(POINT to, bool& handled)
{
    platform::dinput::move_pointer(to.x, to.y);
    app::mouse_cursor().pointer_moved = 1;
    handled = true;
}

void lead_off_bar(POINT pointer, bool& handled)
{
    POINT target;
    if (!PointerAwayFromBar(pointer, target))
        target = {pointer.x, core::view_rect().bottom - LONG(away_from_button * core::view_scale())};
    jump_pointer(target, handled);
}

// The shown button nearest to `from` along the bar in that direction (`from` far outside for
// a search from the end).
int next_along(LONG from, bool forward, int skip)
{
    const bool vertical = GetFrameSlideDirection() < 0;
    int best = no_button;
    LONG best_distance = 0;
    for (int button = 0; button < frame_button_count; ++button) {
        const std::optional<POINT> c = button == skip ? std::optional<POINT>{} : button_centre(button);
        if (!c)
            continue;
        const LONG distance = forward ? (vertical ? c->y : c->x) - from : from - (vertical ? c->y : c->x);
        if (distance > 0 && (best == no_button || distance < best_distance)) {
            best = button;
            best_distance = distance;
        }
    }
    return best;
}

int neighbour(int button, bool forward)
{
    const std::optional<POINT> c = button_centre(button);
    if (!c)
        return no_button;
    const bool vertical = GetFrameSlideDirection() < 0;
    const int found = next_along(vertical ? c->y : c->x, forward, button);
    if (found != no_button)
        return found;
    constexpr LONG far_end = 1 << 30;
    return next_along(forward ? -far_end : far_end, forward, button);
}

int nearest_button(POINT pointer)
{
    int best = no_button;
    double best_distance = 0;
    for (int button = 0; button < frame_button_count; ++button) {
        const std::optional<POINT> c = button_centre(button);
        if (!c)
            continue;
        const double dx = double(c->x - pointer.x), dy = double(c->y - pointer.y);
        if (best == no_button || dx * dx + dy * dy < best_distance) {
            best = button;
            best_distance = dx * dx + dy * dy;
        }
    }
    return best;
}

void run_key(std::uint16_t key, POINT pointer, bool& handled)
{
    const int on = ButtonUnder(pointer);
    if (on == no_button) {
        const int to = key == VK_LEFT ? 0 : key == VK_RIGHT ? nearest_button(pointer) : no_button;
        if (const std::optional<POINT> c = button_centre(to))
            jump_pointer(*c, handled);
        return;
    }
    if (key == VK_ESCAPE) {
        lead_off_bar(pointer, handled);
        core::shell_port().play_sound("se002");
    } else if (key == VK_RETURN) {
        if (app::mouse_cursor().pointer_moved == 0)
            return;
        if (!ButtonActionAvailable(on)) {
            core::shell_port().play_sound("se003");
            handled = true;
            return;
        }
        handled = RunButtonAction(on, true) || handled;
        lead_off_bar(pointer, handled);
    } else if (const std::optional<POINT> c = button_centre(neighbour(on, key == VK_RIGHT))) {
        jump_pointer(*c, handled);
    }
}

// A press over a button holds it down (and takes the input); the release over the same button
// runs its action; leaving it lets it go.
void run_mouse(const frame_input_t& input, POINT pointer, bool& handled)
{
    button_bar_t& bar = button_bar();
    const bool moved = bar.pointerSeen && (pointer.x != bar.lastPointer.x || pointer.y != bar.lastPointer.y);
    bar.lastPointer = pointer;
    bar.pointerSeen = true;
    if (moved)
        app::mouse_cursor().pointer_moved = 1;
    const int hovered = HoverButtons(moved, true);
    if (input.mouse_pressed(0) && hovered != no_button) {
        handled = true;
        if (!ButtonActionAvailable(hovered)) {
            core::shell_port().play_sound("se003");
            return;
        }
        if (bar.pressed != no_button)
            SetFrameButtonState(button_normal, bar.pressed);
        SetFrameButtonState(button_down, hovered);
        bar.pressed = hovered;
        return;
    }
    if (bar.pressed == no_button)
        return;
    const int pressed = bar.pressed;
    const bool over = ButtonUnder(pointer) == pressed;
    if (!input.mouse_held(0)) {
        bar.pressed = no_button;
        SetFrameButtonState(over ? button_over : button_normal, pressed);
        if (over)
            handled = RunButtonAction(pressed, true) || handled;
    } else if (!over) {
        bar.pressed = no_button;
        SetFrameButtonState(button_normal, pressed);
    }
}

} // namespace

void UpdateButtonBarAutoHide(POINT pointer, double dt)
{
    frame_globals_t& globals = frame_globals();
    if (!settings.msg_btn_auto_hide) {
        if (globals.slideProgress < 1) {
            globals.slideProgress = 1;
            PlaceFrameButtons();
        }
        return;
    }
    if (!ButtonBarUsable())
        return;
    if (globals.hotZone.left == unmeasured_rect.left)
        if (const std::optional<RECT> zone = hot_zone())
            globals.hotZone = *zone;
    const bool near = globals.hotZone.left != unmeasured_rect.left && rect_holds(globals.hotZone, pointer);
    const double before = globals.slideProgress;
    const double step = dt / slide_seconds;
    globals.slideProgress = near ? std::min(1.0, before + step) : std::max(0.0, before - step);
    if (globals.slideProgress != before)
        PlaceFrameButtons();
}

void ButtonBarInput(POINT pointer, double dt, bool& handled)
{
    const scenario_state_t& state = scenario_state();
    if (handled || ask_or(app::window_services().modal_menu_open, false) || !state.clickWait || state.autoMode ||
        state.skipActive || !ButtonBarUsable() || !link_state().links.empty())
        return;
    const frame_input_t input(DIApplication::current());
    if (const std::uint16_t key = button_bar().repeat.Update(dt, held_command(input)))
        run_key(key, pointer, handled);
    if (!handled)
        run_mouse(input, pointer, handled);
}

} // namespace orvane::adv
