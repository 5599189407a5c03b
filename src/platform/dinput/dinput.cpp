#include "platform/dinput/dinput.h"

#include "platform/dinput/input_devices.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace dinput = orvane::platform::dinput;

const DIDATAFORMAT c_dfDIKeyboard = {256};
const DIDATAFORMAT c_dfDIJoystick2 = {sizeof(DIJOYSTATE2)};
const GUID GUID_SysKeyboard = {0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

namespace {

constexpr DWORD subtype_standard = 2;

void copy_name(char (&target)[260], const std::string& name)
{
    const auto length = std::min(name.size(), sizeof(target) - 1);
    std::memcpy(target, name.data(), length);
    target[length] = 0;
}

class keyboard_device final : public IDirectInputDevice8A {
public:
    keyboard_device() : IDirectInputDevice8A(c_dfDIKeyboard.dwDataSize) {}

    HRESULT GetCapabilities(DIDEVCAPS* caps) override
    {
        if (!caps || caps->dwSize != sizeof(DIDEVCAPS))
            return DIERR_INVALIDPARAM;
        *caps = DIDEVCAPS{};
        caps->dwSize = sizeof(DIDEVCAPS);
        caps->dwFlags = DIDC_ATTACHED;
        caps->dwDevType = DI8DEVTYPE_KEYBOARD | (4 << 8); // enhanced 101/102-key keyboard
        caps->dwButtons = 128;
        return DI_OK;
    }

    HRESULT GetDeviceInfo(DIDEVICEINSTANCEA* info) override
    {
        if (!info || info->dwSize != sizeof(DIDEVICEINSTANCEA))
            return DIERR_INVALIDPARAM;
        *info = DIDEVICEINSTANCEA{};
        info->dwSize = sizeof(DIDEVICEINSTANCEA);
        info->guidInstance = info->guidProduct = GUID_SysKeyboard;
        info->dwDevType = DI8DEVTYPE_KEYBOARD | (4 << 8);
        copy_name(info->tszInstanceName, "Keyboard");
        copy_name(info->tszProductName, "Keyboard");
        info->wUsagePage = 1;
        info->wUsage = 6;
        return DI_OK;
    }

    HRESULT GetProperty(DIPROP, DIPROPHEADER*) override { return DIERR_UNSUPPORTED; }
    HRESULT SetProperty(DIPROP, const DIPROPHEADER*) override { return DIERR_UNSUPPORTED; }
    HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA, void*, DWORD) override { return DI_OK; }

    HRESULT GetDeviceState(DWORD size, void* data) override
    {
        if (!data || data_size_ == 0 || size != data_size_)
            return DIERR_INVALIDPARAM;
        if (const HRESULT result = readable(); FAILED(result))
            return result;
        const auto& keys = dinput::key_states();
        auto* bytes = static_cast<std::uint8_t*>(data);
        for (std::size_t key = 0; key < keys.size(); ++key)
            bytes[key] = dinput::take_press(dinput::key_presses(), presses_read_, key) ? 0x80 : keys[key];
        return DI_OK;
    }

private:
    HRESULT device_fault() const override { return dinput::keyboard_failure(); }
    void forget_presses() override { presses_read_ = dinput::key_presses(); }

    dinput::press_counts<256> presses_read_{};
};

// Axis offsets in DIJOYSTATE2 in the order the pads number their axes.
constexpr DWORD axis_offsets[8] = {0, 4, 8, 12, 16, 20, 24, 28};

DWORD pov_from_hat(std::uint8_t hat)
{
    switch (hat) {
    case 1: return 0;         // up
    case 1 | 2: return 4500;  // up and right
    case 2: return 9000;
    case 2 | 4: return 13500;
    case 4: return 18000;
    case 4 | 8: return 22500;
    case 8: return 27000;
    case 8 | 1: return 31500;
    default: return 0xFFFFFFFF; // centred
    }
}

class pad_device final : public IDirectInputDevice8A {
public:
    explicit pad_device(std::int32_t instance_id)
        : IDirectInputDevice8A(c_dfDIJoystick2.dwDataSize), instance_id_(instance_id)
    {
    }

    HRESULT GetCapabilities(DIDEVCAPS* caps) override
    {
        if (!caps || caps->dwSize != sizeof(DIDEVCAPS))
            return DIERR_INVALIDPARAM;
        const auto* pad = dinput::find_pad(instance_id_);
        *caps = DIDEVCAPS{};
        caps->dwSize = sizeof(DIDEVCAPS);
        if (!pad)
            return DIERR_UNPLUGGED;
        caps->dwFlags = DIDC_ATTACHED;
        caps->dwDevType = device_type(*pad);
        caps->dwAxes = pad->description.axes;
        caps->dwButtons = pad->description.buttons;
        caps->dwPOVs = pad->description.hats;
        return DI_OK;
    }

    HRESULT GetDeviceInfo(DIDEVICEINSTANCEA* info) override
    {
        if (!info || info->dwSize != sizeof(DIDEVICEINSTANCEA))
            return DIERR_INVALIDPARAM;
        const auto* pad = dinput::find_pad(instance_id_);
        if (!pad)
            return DIERR_UNPLUGGED;
        describe(*pad, *info);
        return DI_OK;
    }

    HRESULT GetProperty(DIPROP property, DIPROPHEADER* header) override
    {
        if (property != DIPROP::JOYSTICKID)
            return DIERR_UNSUPPORTED;
        if (!header || header->dwSize != sizeof(DIPROPDWORD) || header->dwHow != DIPH_DEVICE)
            return DIERR_INVALIDPARAM;
        const auto* pad = dinput::find_pad(instance_id_);
        if (!pad)
            return DIERR_UNPLUGGED;
        reinterpret_cast<DIPROPDWORD*>(header)->dwData = pad->joystick_id;
        return DI_OK;
    }

    HRESULT SetProperty(DIPROP property, const DIPROPHEADER* header) override
    {
        if (property != DIPROP::RANGE)
            return DIERR_UNSUPPORTED;
        if (!header || header->dwSize != sizeof(DIPROPRANGE))
            return DIERR_INVALIDPARAM;
        const auto& range = *reinterpret_cast<const DIPROPRANGE*>(header);
        if (range.lMin >= range.lMax)
            return DIERR_INVALIDPARAM;
        const auto* pad = dinput::find_pad(instance_id_);
        const int axes = pad ? pad->description.axes : 0;
        if (header->dwHow == DIPH_DEVICE) {
            for (auto& r : ranges_)
                r = {range.lMin, range.lMax};
            return DI_OK;
        }
        const DWORD axis = DIDFT_GETINSTANCE(header->dwObj);
        if (header->dwHow != DIPH_BYID || (header->dwObj & DIDFT_AXIS) == 0 || axis >= DWORD(axes))
            return DIERR_INVALIDPARAM;
        ranges_[axis] = {range.lMin, range.lMax};
        return DI_OK;
    }

    HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* context, DWORD flags) override
    {
        const auto* pad = dinput::find_pad(instance_id_);
        if (!callback)
            return DIERR_INVALIDPARAM;
        if (!pad)
            return DIERR_UNPLUGGED;
        if ((flags & DIDFT_AXIS) == 0 && flags != 0)
            return DI_OK;
        const int axes = pad->description.axes;
        for (int axis = 0; axis < axes; ++axis) {
            DIDEVICEOBJECTINSTANCEA object{};
            object.dwSize = sizeof(object);
            object.dwOfs = axis_offsets[axis];
            object.dwType = DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(axis);
            copy_name(object.tszName, "Axis " + std::to_string(axis));
            if (callback(&object, context) == DIENUM_STOP)
                break;
        }
        return DI_OK;
    }

    HRESULT GetDeviceState(DWORD size, void* data) override
    {
        if (!data || data_size_ == 0 || size != data_size_)
            return DIERR_INVALIDPARAM;
        if (const HRESULT result = readable(); FAILED(result))
            return result;
        const auto& pad = *dinput::find_pad(instance_id_);
        DIJOYSTATE2 state{};
        auto* bytes = reinterpret_cast<std::byte*>(&state);
        for (int axis = 0; axis < pad.description.axes; ++axis) {
            const std::int32_t value = scale_axis(pad.state.axes[axis], ranges_[axis]);
            std::memcpy(bytes + axis_offsets[axis], &value, sizeof value);
        }
        for (int hat = 0; hat < 4; ++hat)
            state.rgdwPOV[hat] = hat < pad.description.hats ? pov_from_hat(pad.state.hats[hat]) : 0xFFFFFFFF;
        for (int button = 0; button < pad.description.buttons; ++button)
            state.rgbButtons[button] =
                dinput::take_press(pad.button_presses, presses_read_, std::size_t(button)) || pad.state.buttons[button] ? 0x80 : 0;
        std::memcpy(data, &state, sizeof state);
        return DI_OK;
    }

    static DWORD device_type(const dinput::pad_record& pad)
    {
        return (pad.description.gamepad ? DI8DEVTYPE_GAMEPAD : DI8DEVTYPE_JOYSTICK) | (subtype_standard << 8);
    }

    static void describe(const dinput::pad_record& pad, DIDEVICEINSTANCEA& info)
    {
        info = DIDEVICEINSTANCEA{};
        info.dwSize = sizeof(DIDEVICEINSTANCEA);
        info.guidInstance = pad.description.instance_guid;
        info.guidProduct = pad.description.product_guid;
        info.dwDevType = device_type(pad);
        // The system names its devices in UTF-8; these records carry code page 932.
        const std::string name = orvane::platform::text::utf8_to_cp932(pad.description.name);
        copy_name(info.tszInstanceName, name);
        copy_name(info.tszProductName, name);
        info.wUsagePage = 1;
        info.wUsage = pad.description.gamepad ? 5 : 4;
    }

private:
    struct axis_range {
        std::int32_t min, max;
    };

    // -32768..32767 onto min..max, rounded, both ends reached.
    static std::int32_t scale_axis(std::int16_t raw, axis_range range)
    {
        const std::int64_t span = std::int64_t(range.max) - range.min;
        return static_cast<std::int32_t>(range.min + ((std::int64_t(raw) + 32768) * span + 32767) / 65535);
    }

    HRESULT device_fault() const override
    {
        return dinput::find_pad(instance_id_) ? DI_OK : DIERR_UNPLUGGED;
    }

    void forget_presses() override
    {
        if (const auto* pad = dinput::find_pad(instance_id_))
            presses_read_ = pad->button_presses;
    }

    std::int32_t instance_id_;
    dinput::press_counts<128> presses_read_{};
    axis_range ranges_[8] = {{0, 65535}, {0, 65535}, {0, 65535}, {0, 65535},
                             {0, 65535}, {0, 65535}, {0, 65535}, {0, 65535}};
};

} // namespace

HRESULT IDirectInputDevice8A::SetDataFormat(const DIDATAFORMAT* format)
{
    if (!format || format->dwDataSize != format_size_)
        return DIERR_INVALIDPARAM;
    data_size_ = format->dwDataSize;
    return DI_OK;
}

HRESULT IDirectInputDevice8A::Acquire()
{
    if (const HRESULT fault = device_fault(); FAILED(fault))
        return fault;
    if (!dinput::has_input_focus())
        return DIERR_OTHERAPPHASPRIO;
    if (acquired_ && acquired_in_focus_period_ == dinput::focus_period())
        return S_FALSE;
    acquired_ = true;
    acquired_in_focus_period_ = dinput::focus_period();
    forget_presses();
    return DI_OK;
}

HRESULT IDirectInputDevice8A::Unacquire()
{
    if (!acquired_)
        return DI_NOEFFECT;
    acquired_ = false;
    return DI_OK;
}

HRESULT IDirectInputDevice8A::readable()
{
    if (!acquired_)
        return DIERR_NOTACQUIRED;
    if (FAILED(device_fault()) || !dinput::has_input_focus() ||
        acquired_in_focus_period_ != dinput::focus_period()) {
        acquired_ = false;
        return DIERR_INPUTLOST;
    }
    return DI_OK;
}

HRESULT IDirectInputDevice8A::Poll()
{
    const HRESULT result = readable();
    return FAILED(result) ? result : DI_NOEFFECT;
}

HRESULT IDirectInput8A::CreateDevice(const GUID& instance, IDirectInputDevice8A** device, void*)
{
    if (!device)
        return DIERR_INVALIDPARAM;
    *device = nullptr;
    if (instance == GUID_SysKeyboard)
        *device = new keyboard_device;
    else if (const auto* pad = dinput::find_pad(instance))
        *device = new pad_device(pad->instance_id);
    else
        return DIERR_DEVICENOTREG;
    return DI_OK;
}

HRESULT IDirectInput8A::EnumDevices(DWORD device_class, LPDIENUMDEVICESCALLBACKA callback, void* context, DWORD)
{
    if (!callback)
        return DIERR_INVALIDPARAM;
    if (device_class != DI8DEVCLASS_GAMECTRL)
        return DI_OK;
    // The callback may open devices; walk a copy so the list can change under it.
    std::vector<DIDEVICEINSTANCEA> found;
    for (const auto& pad : dinput::attached_pads())
        pad_device::describe(pad, found.emplace_back());
    for (const auto& info : found)
        if (callback(&info, context) == DIENUM_STOP)
            break;
    return DI_OK;
}

HRESULT DirectInput8Create(void*, DWORD version, IDirectInput8A** direct_input, void*)
{
    if (!direct_input)
        return DIERR_INVALIDPARAM;
    *direct_input = nullptr;
    if (version != DIRECTINPUT_VERSION)
        return DIERR_INVALIDPARAM;
    dinput::open_attached_pads();
    *direct_input = new IDirectInput8A;
    return DI_OK;
}
