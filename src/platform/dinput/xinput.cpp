#include "platform/dinput/xinput.h"

#include "platform/dinput/input_devices.h"

using orvane::platform::dinput::find_xinput_pad;
using orvane::platform::dinput::take_press;

std::uint32_t XInputGetState(std::uint32_t user, XINPUT_STATE* state)
{
    if (user >= XUSER_MAX_COUNT || !state)
        return ERROR_BAD_ARGUMENTS;
    auto* pad = find_xinput_pad(static_cast<int>(user));
    if (!pad)
        return ERROR_DEVICE_NOT_CONNECTED;
    state->dwPacketNumber = pad->packet;
    state->Gamepad = pad->state.gamepad;
    // A button pressed and released since the last read reads as down in this one.
    for (std::size_t bit = 0; bit < pad->gamepad_presses.size(); ++bit)
        if (take_press(pad->gamepad_presses, pad->gamepad_presses_read, bit))
            state->Gamepad.wButtons = static_cast<std::uint16_t>(state->Gamepad.wButtons | 1u << bit);
    return ERROR_SUCCESS;
}

std::uint32_t XInputGetCapabilities(std::uint32_t user, std::uint32_t flags, XINPUT_CAPABILITIES* caps)
{
    if (user >= XUSER_MAX_COUNT || !caps || (flags & ~XINPUT_FLAG_GAMEPAD) != 0)
        return ERROR_BAD_ARGUMENTS;
    orvane::platform::dinput::open_attached_pads();
    if (!find_xinput_pad(static_cast<int>(user)))
        return ERROR_DEVICE_NOT_CONNECTED;
    *caps = XINPUT_CAPABILITIES{};
    caps->Type = XINPUT_DEVTYPE_GAMEPAD;
    caps->SubType = XINPUT_DEVSUBTYPE_GAMEPAD;
    caps->Gamepad.wButtons = 0xF3FF; // every button the layout has
    caps->Gamepad.bLeftTrigger = caps->Gamepad.bRightTrigger = 0xFF;
    caps->Gamepad.sThumbLX = caps->Gamepad.sThumbLY = caps->Gamepad.sThumbRX = caps->Gamepad.sThumbRY = -64;
    return ERROR_SUCCESS;
}
