#pragma once
// Raw-input-shaped mouse reports. While the mouse is registered, every mouse event fed to the
// layer becomes one report handed to the raw-input handler (the window procedure's part).
#include "platform/sys/win_errors.h"

#include <cstdint>

struct RAWINPUTHEADER {
    std::uint32_t dwType;
    std::uint32_t dwSize; // of the whole report
};

struct RAWMOUSE {
    std::uint16_t usFlags;
    std::uint16_t usButtonFlags;
    std::uint16_t usButtonData; // wheel motion, signed, 120 a notch, positive away from the user
    std::int32_t lLastX;
    std::int32_t lLastY;
};

struct RAWINPUT {
    RAWINPUTHEADER header;
    RAWMOUSE mouse;
};

struct RAWINPUTDEVICE {
    std::uint16_t usUsagePage;
    std::uint16_t usUsage;
    std::uint32_t dwFlags;
    void* hwndTarget;
};

using HRAWINPUT = const RAWINPUT*;

inline constexpr std::uint32_t RIM_TYPEMOUSE = 0;
inline constexpr std::uint32_t RIM_TYPEKEYBOARD = 1;
inline constexpr std::uint32_t RID_INPUT = 0x10000003;
inline constexpr std::uint32_t RIDEV_REMOVE = 1;

inline constexpr std::uint16_t RI_MOUSE_LEFT_BUTTON_DOWN = 0x0001;
inline constexpr std::uint16_t RI_MOUSE_LEFT_BUTTON_UP = 0x0002;
inline constexpr std::uint16_t RI_MOUSE_RIGHT_BUTTON_DOWN = 0x0004;
inline constexpr std::uint16_t RI_MOUSE_RIGHT_BUTTON_UP = 0x0008;
inline constexpr std::uint16_t RI_MOUSE_MIDDLE_BUTTON_DOWN = 0x0010;
inline constexpr std::uint16_t RI_MOUSE_MIDDLE_BUTTON_UP = 0x0020;
inline constexpr std::uint16_t RI_MOUSE_BUTTON_4_DOWN = 0x0040;
inline constexpr std::uint16_t RI_MOUSE_BUTTON_4_UP = 0x0080;
inline constexpr std::uint16_t RI_MOUSE_BUTTON_5_DOWN = 0x0100;
inline constexpr std::uint16_t RI_MOUSE_BUTTON_5_UP = 0x0200;
inline constexpr std::uint16_t RI_MOUSE_WHEEL = 0x0400;

// Registers (or with RIDEV_REMOVE removes) the generic mouse, usage page 1 usage 2; false for
// anything else.
bool RegisterRawInputDevices(const RAWINPUTDEVICE* devices, std::uint32_t count, std::uint32_t size);
// With `data` null stores the report's size in `*size` and answers 0; else copies the report
// when `*size` is large enough and answers its size, or answers 0xFFFFFFFF.
std::uint32_t GetRawInputData(HRAWINPUT handle, std::uint32_t command, void* data, std::uint32_t* size,
                              std::uint32_t header_size);

namespace orvane::platform::dinput {

using raw_input_handler = void (*)(HRAWINPUT);
// Who receives the reports (the window procedure's raw-input branch); none drops them.
void set_raw_input_handler(raw_input_handler handler);
bool mouse_registered();
// Hands one report to the handler, when the mouse is registered; the feed calls this.
void deliver_raw_mouse(const RAWMOUSE& report);

} // namespace orvane::platform::dinput
