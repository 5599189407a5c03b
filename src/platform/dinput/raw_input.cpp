#include "platform/dinput/raw_input.h"

#include <cstring>

namespace orvane::platform::dinput {
namespace {

bool registered = false;
raw_input_handler handler = nullptr;

} // namespace

void set_raw_input_handler(raw_input_handler new_handler) { handler = new_handler; }
bool mouse_registered() { return registered; }

void deliver_raw_mouse(const RAWMOUSE& report)
{
    if (!registered || !handler)
        return;
    RAWINPUT input{};
    input.header.dwType = RIM_TYPEMOUSE;
    input.header.dwSize = sizeof(RAWINPUT);
    input.mouse = report;
    handler(&input);
}

} // namespace orvane::platform::dinput

bool RegisterRawInputDevices(const RAWINPUTDEVICE* devices, std::uint32_t count, std::uint32_t size)
{
    if (!devices || count == 0 || size != sizeof(RAWINPUTDEVICE))
        return false;
    for (std::uint32_t i = 0; i < count; ++i)
        if (devices[i].usUsagePage != 1 || devices[i].usUsage != 2)
            return false;
    orvane::platform::dinput::registered = (devices[count - 1].dwFlags & RIDEV_REMOVE) == 0;
    return true;
}

std::uint32_t GetRawInputData(HRAWINPUT handle, std::uint32_t command, void* data, std::uint32_t* size,
                              std::uint32_t header_size)
{
    constexpr std::uint32_t failure = 0xFFFFFFFF;
    if (!handle || !size || command != RID_INPUT || header_size != sizeof(RAWINPUTHEADER))
        return failure;
    const std::uint32_t needed = handle->header.dwSize;
    if (!data) {
        *size = needed;
        return 0;
    }
    if (*size < needed)
        return failure;
    std::memcpy(data, handle, needed);
    return needed;
}
