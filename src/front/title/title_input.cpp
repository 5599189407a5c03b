#include "front/title/title_input.h"

#include "core/ports.h"
#include "device/input/di_application.h"
#include "foundation/settings/key_custom.h"
#include "foundation/settings/registry.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/messages.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::front {

namespace {

constexpr int fast_repeat_binding = 6;
constexpr std::uint32_t fast_repeat_built_in = 0x1F; // S
constexpr double fast_repeat_factor = 10;
// The mouse's left, right and two side buttons.
constexpr int mouse_left = 0, mouse_right = 1, mouse_side1 = 3, mouse_side2 = 4;

int axis_step(title_repeat_t::axis_t& axis, bool pad, int position, int threshold, const title_stick_input_t& input)
{
    int step = 0;
    if (!pad) {
        axis.first = true;
    } else if (position <= -threshold || position >= threshold) {
        step = position < 0 ? -1 : 1;
        axis.timer = axis.first ? input.first_delay : input.interval;
        axis.first = false;
    } else {
        axis.first = true;
    }
    return step;
}

void count_down(title_repeat_t::axis_t& axis, double seconds)
{
    if (axis.timer != 0)
        axis.timer = std::max(0.0, axis.timer - seconds);
}

// Either kind of pad: a DirectInput device or an XInput user.
bool pad_in_use(const DIApplication& di)
{
    return (di.devices & DEVICE_PAD) != 0;
}

struct edges_t {
    const DIApplication& di;

    bool key(std::uint8_t code) const { return di.keys[code] & 0x80; }
    bool key_pressed(std::uint8_t code) const { return key(code) && !(di.prevKeys[code] & 0x80); }
    bool mouse(int b) const { return di.mouse.rgbButtons[b] & 0x80; }
    bool mouse_pressed(int b) const { return mouse(b) && !(di.prevMouse.rgbButtons[b] & 0x80); }
    bool mouse_released(int b) const { return !mouse(b) && (di.prevMouse.rgbButtons[b] & 0x80); }
    bool pad(int b) const { return pad_in_use(di) && (di.padState.joy.rgbButtons[b] & 0x80); }
    bool pad_pressed(int b) const { return pad(b) && !(di.prevPadState.joy.rgbButtons[b] & 0x80); }

    bool anything_held() const
    {
        for (int b = 0; b < 8; ++b)
            if (pad(b))
                return true;
        return mouse(mouse_left) || mouse(mouse_right) || mouse(mouse_side1) || mouse(mouse_side2) ||
               key(DIK_NUMPADENTER) || key(DIK_BACK) || key(DIK_SPACE);
    }
};

void post(std::uint32_t message, std::uintptr_t wparam = 0)
{
    std::intptr_t lparam = 0;
    if (message != WM_KEYDOWN) {
        const auto at = platform::dinput::pointer_position();
        lparam = MAKELPARAM(at.x, at.y);
    }
    core::shell_port().post_main_window_message(message, wparam, lparam);
}

} // namespace

title_steps_t title_stick_repeat(title_repeat_t& repeat, const title_stick_input_t& input, double seconds)
{
    const int threshold = std::max(1, input.range * 9 / 10);
    title_steps_t steps;
    auto& [horizontal, vertical] = repeat.axes;
    if (horizontal.timer == 0)
        steps.x = axis_step(horizontal, input.pad, input.x, threshold, input);
    if (vertical.timer == 0) {
        if (input.wheel != 0) {
            steps.y = input.wheel > 0 ? -1 : 1;
            vertical.first = true;
        } else {
            steps.y = axis_step(vertical, input.pad, input.y, threshold, input);
        }
    }
    count_down(horizontal, seconds);
    count_down(vertical, seconds);
    if (steps.x != 0 && steps.y != 0) {
        if (std::abs(input.y) < std::abs(input.x) || std::abs(input.y) == std::abs(input.x))
            steps.y = 0;
        else
            steps.x = 0;
    }
    return steps;
}

bool title_pad_to_messages(title_input_t& input, double seconds)
{
    const DIApplication* di = DIApplication::current();
    if (di == nullptr)
        return input.locked;
    const edges_t e{*di};
    if (input.locked && !e.anything_held())
        input.locked = false;

    const std::uint8_t fast_key = std::uint8_t(get_key_custom(fast_repeat_binding, fast_repeat_built_in));
    if (e.key(DIK_LCONTROL) || e.key(DIK_RCONTROL) || e.pad(2) || e.key_pressed(fast_key))
        seconds *= fast_repeat_factor;
    title_stick_input_t stick;
    stick.pad = pad_in_use(*di);
    stick.x = di->padState.stickX;
    stick.y = di->padState.stickY;
    stick.range = di->padMax;
    const bool wheel_enabled = reg_read_main_dword("WheelEnable", 1) != 0 && di->wheelNotch > 0;
    stick.wheel = wheel_enabled ? di->mouse.lZ : 0;
    stick.first_delay = di->repeatDelay;
    stick.interval = di->repeatInterval;
    const title_steps_t steps = title_stick_repeat(input.repeat, stick, seconds);
    if (steps.x != 0)
        post(WM_KEYDOWN, steps.x < 0 ? VK_LEFT : VK_RIGHT);
    if (steps.y != 0)
        post(WM_KEYDOWN, steps.y < 0 ? VK_UP : VK_DOWN);

    if (e.mouse_pressed(mouse_left))
        post(WM_LBUTTONDOWN);
    if (e.mouse_released(mouse_left))
        post(WM_LBUTTONUP);
    if (e.mouse_pressed(mouse_right))
        post(WM_RBUTTONDOWN);
    if (e.mouse_released(mouse_right))
        post(WM_RBUTTONUP);
    if (e.pad_pressed(0) || e.pad_pressed(3) || e.key_pressed(DIK_NUMPADENTER))
        post(WM_KEYDOWN, VK_RETURN);
    if (e.pad_pressed(1) || e.pad_pressed(2) || e.key_pressed(DIK_BACK) || e.key_pressed(DIK_SPACE))
        post(WM_KEYDOWN, VK_ESCAPE);
    if (e.mouse_pressed(mouse_side1) || e.pad_pressed(4) || e.pad_pressed(6))
        post(WM_KEYDOWN, VK_PRIOR);
    if (e.mouse_pressed(mouse_side2) || e.pad_pressed(5) || e.pad_pressed(7))
        post(WM_KEYDOWN, VK_NEXT);
    return input.locked;
}

} // namespace orvane::front
