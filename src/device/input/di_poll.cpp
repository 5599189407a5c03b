#include "device/input/di_application.h"

#include "device/input/input_lock.h"
#include "platform/dinput/input_devices.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using orvane::input::input_lock_guard;
using orvane::input::log_failure;

namespace {

bool is_expected_poll_failure(HRESULT result)
{
    return result == E_ACCESSDENIED || result == DIERR_UNPLUGGED;
}

// Adds raw motion without overflowing the 32-bit sums.
void add_motion(std::int32_t& sum, std::int32_t delta)
{
    sum = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t(sum) + delta, INT32_MIN, INT32_MAX));
}

struct repeat_clock {
    double now;
    double first_repeat; // stored negated: triggered now, repeats then
    double next_repeat;

    void step(repeat_value& value, bool down_now, bool down_before) const
    {
        if (!down_now)
            value = 0;
        else if (!down_before)
            value = first_repeat;
        else
            value = std::fabs(value);
        if (value > 0 && value <= now)
            value = next_repeat;
    }
};

} // namespace

int DIApplication::OnRawInput(HRAWINPUT handle)
{
    // Kept between messages and only grown, so a report allocates nothing.
    static std::vector<std::uint8_t> buffer;
    std::uint32_t size = 0;
    if (GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0)
        return 1;
    if (buffer.size() < size)
        buffer.resize(std::size_t(size) + 64);
    std::uint32_t capacity = static_cast<std::uint32_t>(buffer.size());
    const std::uint32_t read = GetRawInputData(handle, RID_INPUT, buffer.data(), &capacity, sizeof(RAWINPUTHEADER));
    if (read == 0xFFFFFFFF || read < sizeof(RAWINPUT))
        return 1;
    RAWINPUT input;
    std::memcpy(&input, buffer.data(), sizeof input);
    auto* self = current();
    if (input.header.dwType != RIM_TYPEMOUSE || !self || !self->mouseAccumulator)
        return 1;

    auto& accumulator = *self->mouseAccumulator;
    add_motion(accumulator.lX, input.mouse.lLastX);
    add_motion(accumulator.lY, input.mouse.lLastY);
    const std::uint16_t flags = input.mouse.usButtonFlags;
    if (flags != 0) {
        for (int button = 0; button < 5; ++button) {
            const std::uint16_t down_flag = static_cast<std::uint16_t>(1u << (button * 2));
            const std::uint16_t up_flag = static_cast<std::uint16_t>(down_flag << 1);
            std::uint8_t& state = accumulator.rgbButtons[button];
            if (state && (flags & up_flag)) {
                state = 0;
                self->inputChanged = 1;
            } else if (!state && (flags & down_flag)) {
                state = 0x80;
                self->mousePresses = static_cast<std::uint8_t>(self->mousePresses | 1u << button);
                self->inputChanged = 1;
            }
        }
        const auto wheel = static_cast<std::int16_t>(input.mouse.usButtonData);
        if ((flags & RI_MOUSE_WHEEL) && wheel != 0)
            add_motion(accumulator.lZ, wheel);
    }
    return 1;
}

void DIApplication::Refresh()
{
    auto* self = current();
    if (!self)
        return;
    // A tap since the last poll stays for the next one: the buttons' state is taken as it is now
    // (a held button no longer counts as fresh), but a click not yet seen is still a click.
    const std::uint8_t unseen_presses = self->mousePresses;
    self->mousePresses = 0;
    if (auto* accumulator = self->mouseAccumulator.get()) {
        accumulator->lX = accumulator->lY = accumulator->lZ = 0;
        for (int button = 0; button < 5; ++button) {
            const std::uint8_t down = orvane::platform::dinput::mouse_button_down(button) ? 0x80 : 0;
            if (accumulator->rgbButtons[button] != down) {
                accumulator->rgbButtons[button] = down;
                self->inputChanged = 1;
            }
        }
        for (int button = 5; button < 8; ++button) {
            if (accumulator->rgbButtons[button] != 0)
                self->inputChanged = 1;
            accumulator->rgbButtons[button] = 0;
        }
    }
    Poll(DEVICE_ALL);
    self->mousePresses = unseen_presses;
}

HRESULT DIApplication::Poll(std::uint32_t)
{
    input_lock_guard lock;
    auto* self = current();
    if (!self)
        return E_FAIL;
    if (++self->pollCount == 0)
        self->pollCount = 1;

    HRESULT result = DI_OK;
    if (self->window && !orvane::platform::dinput::has_input_focus()) {
        self->zero_for_inactive_window();
    } else {
        result = self->poll_keyboard();
        if (FAILED(result) && !is_expected_poll_failure(result)) {
            log_failure("DIApplication::Poll", result);
            return result;
        }
        self->poll_mouse();
        if (self->xinput)
            result = self->poll_xinput_pad(result);
        else if (self->pad) {
            result = self->poll_directinput_pad(result);
            if (FAILED(result) && !is_expected_poll_failure(result)) {
                log_failure("DIApplication::Poll", result);
                return result;
            }
        }
    }
    self->update_repeat_state();
    if (FAILED(result) && !is_expected_poll_failure(result))
        log_failure("DIApplication::Poll", result);
    return result;
}

void DIApplication::zero_for_inactive_window()
{
    if (keyboard) {
        prevKeys = keys;
        keys.fill(0);
    }
    if (mouseAccumulator) {
        prevMouse = mouse;
        mouse = DIMOUSESTATE2{};
        *mouseAccumulator = DIMOUSESTATE2{};
        mousePresses = 0;
    }
    if (xinput) {
        xinput->previous = xinput->current;
        xinput->current = XInputPad::sample{};
    }
    if (xinput || pad) {
        prevPadState = padState;
        reset_pad_state(padState);
    }
}

HRESULT DIApplication::poll_keyboard()
{
    if (!keyboard)
        return DI_OK;
    prevKeys = keys;
    HRESULT result = keyboard->Poll();
    if (FAILED(result))
        result = keyboard->Acquire();
    if (SUCCEEDED(result))
        result = keyboard->GetDeviceState(static_cast<DWORD>(keys.size()), keys.data());
    if (FAILED(result))
        keys.fill(0);
    return FAILED(result) ? result : DI_OK;
}

void DIApplication::poll_mouse()
{
    if (!mouseAccumulator)
        return;
    prevMouse = mouse;
    mouse = *mouseAccumulator;
    for (int button = 0; button < 5; ++button)
        if (mousePresses >> button & 1)
            mouse.rgbButtons[button] = 0x80;
    mousePresses = 0;
    mouseAccumulator->lX = mouseAccumulator->lY = mouseAccumulator->lZ = 0;
    if (swapButtons)
        std::swap(mouse.rgbButtons[0], mouse.rgbButtons[1]);
}

HRESULT DIApplication::poll_xinput_pad(HRESULT earlier)
{
    xinput->previous = xinput->current;
    XINPUT_STATE state{};
    const std::uint32_t answer = XInputGetState(xinput->userIndex, &state);
    HRESULT result = earlier;
    if (answer != ERROR_SUCCESS) {
        xinput->current = XInputPad::sample{};
        result = answer == ERROR_DEVICE_NOT_CONNECTED ? NO_PAD_FOUND : make_hresult(0x80070000 | answer);
    } else {
        auto& sample = xinput->current;
        const auto& g = state.Gamepad;
        sample.gamepad = g;
        sample.buttons = g.wButtons;
        if (g.bLeftTrigger > XINPUT_GAMEPAD_TRIGGER_THRESHOLD)
            sample.buttons |= 1u << 16;
        if (g.bRightTrigger > XINPUT_GAMEPAD_TRIGGER_THRESHOLD)
            sample.buttons |= 1u << 17;
        if (g.wButtons & 0xF) {
            const auto& b = g.wButtons;
            const axis_point dpad{((b & XINPUT_GAMEPAD_DPAD_RIGHT) ? 32767 : 0) + ((b & XINPUT_GAMEPAD_DPAD_LEFT) ? -32768 : 0),
                                  ((b & XINPUT_GAMEPAD_DPAD_UP) ? 32767 : 0) + ((b & XINPUT_GAMEPAD_DPAD_DOWN) ? -32768 : 0)};
            const auto merged = merge_axes({g.sThumbLX, g.sThumbLY}, dpad, -32768, 32767);
            sample.stickX = merged.x;
            sample.stickY = merged.y;
        } else {
            sample.stickX = g.sThumbLX;
            sample.stickY = g.sThumbLY;
        }
    }
    prevPadState = padState;
    reset_pad_state(padState);
    if (answer == ERROR_SUCCESS) {
        convert_xinput_state(xinput->current.gamepad, xinput->current.buttons, padState.joy, padMin, padMax);
        derive_hat_and_stick();
    }
    return result;
}

HRESULT DIApplication::poll_directinput_pad(HRESULT earlier)
{
    prevPadState = padState;
    HRESULT result = pad->Poll();
    if (FAILED(result))
        result = pad->Acquire();
    if (SUCCEEDED(result))
        result = pad->GetDeviceState(sizeof(DIJOYSTATE2), &padState.joy);
    if (FAILED(result)) {
        reset_pad_state(padState);
        return FAILED(earlier) ? earlier : result;
    }
    derive_hat_and_stick();
    return earlier;
}

void DIApplication::derive_hat_and_stick()
{
    const DWORD hat = padState.joy.rgdwPOV[0];
    if (padCaps.dwPOVs >= 1 && (hat & 0xFFFF) != 0xFFFF) {
        const auto vector = hat_vector(hat, padMin, padMax);
        padState.hatX = vector.x;
        padState.hatY = vector.y;
        const auto merged = merge_axes({padState.joy.lX, padState.joy.lY}, vector, padMin, padMax);
        padState.stickX = merged.x;
        padState.stickY = merged.y;
    } else {
        padState.hatX = padState.hatY = 0;
        padState.stickX = padState.joy.lX;
        padState.stickY = padState.joy.lY;
    }
}

void DIApplication::update_repeat_state()
{
    const double t = inputClock;
    const repeat_clock clock{t, -(t + repeatDelay), -(t + repeatInterval)};
    for (std::size_t key = 0; key < keys.size(); ++key)
        clock.step(keyRepeat[key], keys[key] & 0x80, prevKeys[key] & 0x80);
    for (std::size_t button = 0; button < mouseRepeat.size(); ++button)
        clock.step(mouseRepeat[button], mouse.rgbButtons[button] & 0x80, prevMouse.rgbButtons[button] & 0x80);
    for (std::size_t button = 0; button < padButtonRepeat.size(); ++button)
        clock.step(padButtonRepeat[button], padState.joy.rgbButtons[button] & 0x80,
                   prevPadState.joy.rgbButtons[button] & 0x80);
    if (xinput)
        for (std::uint32_t bit = 0; bit < 32; ++bit)
            clock.step(xinput->buttonRepeat[bit], (xinput->current.buttons >> bit) & 1,
                       (xinput->previous.buttons >> bit) & 1);

    // A direction counts as held before while the previous stick leant beyond the threshold
    // either way, so a stick thrown across the middle in one poll does not trigger.
    const std::int32_t x = padState.stickX, y = padState.stickY;
    const bool x_before = std::abs(prevPadState.stickX) >= padThreshold;
    const bool y_before = std::abs(prevPadState.stickY) >= padThreshold;
    clock.step(padDirectionRepeat[0], x <= -padThreshold, x_before);
    clock.step(padDirectionRepeat[1], x >= padThreshold, x_before);
    clock.step(padDirectionRepeat[2], y <= -padThreshold, y_before);
    clock.step(padDirectionRepeat[3], y >= padThreshold, y_before);
}
