#include "device/input/pad_sample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void reset_pad_state(PadSample& sample)
{
    std::memset(&sample, 0, sizeof sample);
    for (auto& hat : sample.joy.rgdwPOV)
        hat = 0xFFFFFFFF;
}

axis_point merge_axes(axis_point first, axis_point second, std::int32_t min, std::int32_t max)
{
    const std::int32_t low = min / 3;
    const std::int32_t high = max / 3;
    auto active = [&](std::int32_t v) { return (v < 0 && v < low) || (v > 0 && v > high); };
    auto merge = [&](std::int32_t a, std::int32_t c) {
        const std::int64_t value = active(a) && active(c) ? (std::int64_t(a) + c) / 2 : active(a) ? a : c;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, min, max));
    };
    return {merge(first.x, second.x), merge(first.y, second.y)};
}

axis_point hat_vector(DWORD hat, std::int32_t min, std::int32_t max)
{
    if ((hat & 0xFFFF) == 0xFFFF)
        return {0, 0};
    // Clockwise from up in hundredths of a degree; 270 degrees turns up into -y.
    const float theta = (static_cast<float>(hat) / 100.0f + 270.0f) / 360.0f * 2.0f * 3.1415927f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    return {static_cast<std::int32_t>(c * static_cast<float>(c < 0 ? -min : max)),
            static_cast<std::int32_t>(s * static_cast<float>(s < 0 ? -min : max))};
}

namespace {

// Negative values scale by the low end (of 32768 steps), positive ones by the high end.
std::int32_t scale_thumb(std::int32_t v, std::int32_t low, std::int32_t high)
{
    if (v < 0)
        return -(v * low) / 32768;
    if (v > 0)
        return v * high / 32767;
    return 0;
}

} // namespace

void convert_xinput_state(const XINPUT_GAMEPAD& gamepad, std::uint32_t buttons, DIJOYSTATE2& joy,
                          std::int32_t min, std::int32_t max)
{
    joy.lX = scale_thumb(gamepad.sThumbLX, min, max);
    joy.lRx = scale_thumb(gamepad.sThumbRX, min, max);
    // DirectInput counts y down positive.
    joy.lY = gamepad.sThumbLY < 0 ? -(gamepad.sThumbLY * max) / 32768 : gamepad.sThumbLY * min / 32767;
    joy.lRy = gamepad.sThumbRY < 0 ? -(gamepad.sThumbRY * max) / 32768 : gamepad.sThumbRY * min / 32767;
    const std::int32_t triggers = std::int32_t(gamepad.bLeftTrigger) - gamepad.bRightTrigger;
    if (triggers > 0)
        joy.lZ = triggers * max / 255;
    else if (triggers < 0)
        joy.lZ = (triggers * min) / -255;

    if (buttons == 0)
        return;
    bool up = buttons & XINPUT_GAMEPAD_DPAD_UP, down = buttons & XINPUT_GAMEPAD_DPAD_DOWN;
    bool left = buttons & XINPUT_GAMEPAD_DPAD_LEFT, right = buttons & XINPUT_GAMEPAD_DPAD_RIGHT;
    if (up && down)
        up = down = false;
    if (left && right)
        left = right = false;
    if (up)
        joy.rgdwPOV[0] = right ? 4500 : left ? 31500 : 0;
    else if (down)
        joy.rgdwPOV[0] = right ? 13500 : left ? 22500 : 18000;
    else if (right)
        joy.rgdwPOV[0] = 9000;
    else if (left)
        joy.rgdwPOV[0] = 27000;

    constexpr std::uint16_t button_bits[10] = {
        XINPUT_GAMEPAD_A,          XINPUT_GAMEPAD_B,    XINPUT_GAMEPAD_X,          XINPUT_GAMEPAD_Y,
        XINPUT_GAMEPAD_LEFT_SHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER, XINPUT_GAMEPAD_BACK, XINPUT_GAMEPAD_START,
        XINPUT_GAMEPAD_LEFT_THUMB, XINPUT_GAMEPAD_RIGHT_THUMB};
    for (int i = 0; i < 10; ++i)
        joy.rgbButtons[i] = (buttons & button_bits[i]) ? 0x80 : 0;
}
