// The scenario process's window messages: the wheel, clicks and keys of a link choice.
#include "adv/scenario/frame_input.h"
#include "adv/message/message_hooks.h"
#include "adv/menu/scenario_links.h"
#include "adv/scenario/scenario_state.h"
#include "app/window/dialog_mode.h"
#include "app/cursor/mouse_cursor.h"
#include "core/ports.h"
#include "device/input/di_application.h"
#include "platform/dinput/input_devices.h"

#include <algorithm>
#include <limits>

namespace orvane::adv {

namespace {

constexpr LONG pointer_outside = std::numeric_limits<LONG>::min();
constexpr std::uint32_t normal_pointer = 1;

void post_key(WPARAM key)
{
    core::shell_port().post_main_window_message(WM_KEYDOWN, key, 0);
}

// A notch posts one Up or Down key; what is left below a notch waits for the next turn.
void turn_wheel(int delta)
{
    int& accumulated = link_state().wheelAccumulator;
    accumulated += delta;
    if (accumulated < -(WHEEL_DELTA - 1)) {
        post_key(VK_DOWN);
        accumulated = -((-accumulated) % WHEEL_DELTA);
    } else if (accumulated > WHEEL_DELTA - 1) {
        post_key(VK_UP);
        accumulated %= WHEEL_DELTA;
    }
}

// Links take input while a choice runs and the backlog is closed.
bool links_take_input()
{
    const link_state_t& links = link_state();
    return links.linksActive && !ask_hook(message_hooks().backlog_open) && !links.links.empty();
}

void choose_hovered()
{
    const link_state_t& links = link_state();
    if (links_take_input() && links.hoveredLink >= 0 && links.hoveredLink < int(links.links.size()))
        ChooseLink(links.hoveredLink);
}

void cancel_choice()
{
    const link_state_t& links = link_state();
    if (!links.linksActive || ask_hook(message_hooks().backlog_open) || !links.linkCancelable)
        return;
    ChooseLink(-1);
    --scenario_state().linkHoldCount;
}

void navigate(WPARAM key)
{
    if (!links_take_input())
        return;
    const int chosen = NavigateLinks(key);
    float x = 0, y = 0;
    if (chosen < 0 || !LinkPoint(link_state().links[std::size_t(chosen)], x, y))
        return;
    if (link_state().pointerGlide && app::mouse_cursor().auto_move)
        app::start_cursor_glide(std::int32_t(x), std::int32_t(y));
    else
        platform::dinput::move_pointer(int(x), int(y));
    app::request_cursor(normal_pointer);
}

void pointer_moved(LPARAM lparam)
{
    link_state_t& links = link_state();
    if (links.ignoreNextMouseMove) {
        links.ignoreNextMouseMove = 0;
        return;
    }
    app::request_cursor(normal_pointer);
    if (!links_take_input())
        return;
    POINT at{pointer_outside, pointer_outside};
    if (core::shell_port().main_window_active())
        at = {short(LOWORD(std::uintptr_t(lparam))), short(HIWORD(std::uintptr_t(lparam)))};
    HoverLink(HitTestLinks(at));
}

// The key the pad gives now: Enter, Space or a direction; 0 none.
WPARAM pad_key(const DIApplication& device)
{
    const frame_input_t input(&device);
    const int reach = input.stick_reach();
    const int x = input.stick_x(), y = input.stick_y();
    if (input.pad_pressed(0) || input.pad_pressed(3))
        return VK_RETURN;
    if (input.pad_held(1))
        return VK_SPACE;
    if (y <= -reach)
        return VK_UP;
    if (y >= reach)
        return VK_DOWN;
    if (x <= -reach)
        return VK_LEFT;
    if (x >= reach)
        return VK_RIGHT;
    return 0;
}

} // namespace

void SendPadKeysToLinks(double seconds)
{
    const DIApplication* device = DIApplication::current();
    if (!link_state().linksActive || !device)
        return;
    scenario_state_t& state = scenario_state();
    const WPARAM key = pad_key(*device);
    state.padRepeatTimer = std::max(0.0, state.padRepeatTimer - seconds);
    const bool changed = key != state.padRepeatKey;
    if (changed) {
        state.padRepeatTimer = 0;
        state.padRepeatFirst = true;
    }
    if (key && (changed || state.padRepeatTimer == 0)) {
        post_key(key);
        state.padRepeatTimer = state.padRepeatFirst ? device->repeatDelay : device->repeatInterval;
    }
    state.padRepeatFirst = state.padRepeatTimer == 0;
    state.padRepeatKey = std::uint16_t(key);
}

int LinkWindowMessage(UINT message, WPARAM wparam, LPARAM lparam)
{
    if (app::dialog_depth > 0)
        return 1;
    const bool locked = scenario_state().inputLocked != 0;
    const bool key = message == WM_KEYDOWN;
    if (message == WM_MOUSEWHEEL) {
        turn_wheel(short(HIWORD(wparam)));
    } else if (message == WM_LBUTTONDOWN || (key && wparam == VK_RETURN)) {
        if (!locked)
            choose_hovered();
    } else if (message == WM_RBUTTONDOWN || (key && (wparam == VK_ESCAPE || wparam == VK_SPACE))) {
        if (!locked)
            cancel_choice();
    } else if (key && (wparam == VK_LEFT || wparam == VK_UP || wparam == VK_RIGHT || wparam == VK_DOWN)) {
        if (!locked)
            navigate(wparam);
    } else if (message == WM_MOUSEMOVE) {
        pointer_moved(lparam);
    } else {
        return 1;
    }
    return 0;
}

} // namespace orvane::adv
