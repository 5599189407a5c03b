#pragma once
// XInput-shaped pads: the attached gamepads take the user slots 0-3 in the order they come.
#include "platform/sys/win_errors.h"

#include <cstdint>

struct XINPUT_GAMEPAD {
    std::uint16_t wButtons;
    std::uint8_t bLeftTrigger;
    std::uint8_t bRightTrigger;
    std::int16_t sThumbLX, sThumbLY, sThumbRX, sThumbRY;
};
static_assert(sizeof(XINPUT_GAMEPAD) == 12);

struct XINPUT_STATE {
    std::uint32_t dwPacketNumber;
    XINPUT_GAMEPAD Gamepad;
};

struct XINPUT_VIBRATION {
    std::uint16_t wLeftMotorSpeed, wRightMotorSpeed;
};

struct XINPUT_CAPABILITIES {
    std::uint8_t Type;
    std::uint8_t SubType;
    std::uint16_t Flags;
    XINPUT_GAMEPAD Gamepad;
    XINPUT_VIBRATION Vibration;
};

inline constexpr std::uint32_t XUSER_MAX_COUNT = 4;
inline constexpr std::uint32_t XINPUT_FLAG_GAMEPAD = 1;
inline constexpr std::uint8_t XINPUT_DEVTYPE_GAMEPAD = 1;
inline constexpr std::uint8_t XINPUT_DEVSUBTYPE_GAMEPAD = 1;
inline constexpr std::uint8_t XINPUT_GAMEPAD_TRIGGER_THRESHOLD = 30;

inline constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_UP = 0x0001;
inline constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_DOWN = 0x0002;
inline constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_LEFT = 0x0004;
inline constexpr std::uint16_t XINPUT_GAMEPAD_DPAD_RIGHT = 0x0008;
inline constexpr std::uint16_t XINPUT_GAMEPAD_START = 0x0010;
inline constexpr std::uint16_t XINPUT_GAMEPAD_BACK = 0x0020;
inline constexpr std::uint16_t XINPUT_GAMEPAD_LEFT_THUMB = 0x0040;
inline constexpr std::uint16_t XINPUT_GAMEPAD_RIGHT_THUMB = 0x0080;
inline constexpr std::uint16_t XINPUT_GAMEPAD_LEFT_SHOULDER = 0x0100;
inline constexpr std::uint16_t XINPUT_GAMEPAD_RIGHT_SHOULDER = 0x0200;
inline constexpr std::uint16_t XINPUT_GAMEPAD_A = 0x1000;
inline constexpr std::uint16_t XINPUT_GAMEPAD_B = 0x2000;
inline constexpr std::uint16_t XINPUT_GAMEPAD_X = 0x4000;
inline constexpr std::uint16_t XINPUT_GAMEPAD_Y = 0x8000;

inline constexpr std::uint32_t ERROR_BAD_ARGUMENTS = 160;
inline constexpr std::uint32_t ERROR_DEVICE_NOT_CONNECTED = 1167;

std::uint32_t XInputGetState(std::uint32_t user, XINPUT_STATE* state);
std::uint32_t XInputGetCapabilities(std::uint32_t user, std::uint32_t flags, XINPUT_CAPABILITIES* caps);
