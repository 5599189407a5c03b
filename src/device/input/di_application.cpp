#include "device/input/di_application.h"

#include "device/input/input_lock.h"
#include "foundation/log/log.h"
#include "platform/dinput/input_devices.h"

#include <cstring>

using orvane::input::input_lock_guard;
using orvane::input::log_failure;
using orvane::log_printf;

namespace {

DIApplication* the_instance = nullptr;

// The system keyboard settings the repeat timing was taken from, fixed at the usual defaults:
// delay 1 (half a second) and speed 31 (the fastest).
constexpr int keyboard_delay_setting = 1;
constexpr int keyboard_speed_setting = 31;

// How often an acquisition is retried while it reports lost input.
constexpr int acquire_attempts = 16;

HRESULT acquire_device(IDirectInputDevice8A* device, int acquire)
{
    HRESULT result = DIERR_INPUTLOST;
    for (int attempt = 0; attempt < acquire_attempts && result == DIERR_INPUTLOST; ++attempt)
        result = acquire ? device->Acquire() : device->Unacquire();
    return result;
}

void release_device(IDirectInputDevice8A*& device)
{
    if (!device)
        return;
    device->Unacquire();
    device->Release();
    device = nullptr;
}

const char* device_type_name(DWORD type)
{
    switch (type & 0xFF) {
    case 0x12: return "mouse";
    case 0x13: return "keyboard";
    case 0x14: return "joystick";
    case 0x15: return "game pad";
    case 0x16: return "steering type";
    case 0x17: return "for Flight Simulator";
    case 0x18: return "for 1st person";
    case 0x1A: return "screen pointer";
    case 0x1B: return "remote control device";
    case 0x1C: return "supplemental";
    default: return "unknown";
    }
}

struct range_request {
    IDirectInputDevice8A* pad;
    std::int32_t min, max;
    HRESULT refused = DI_OK;
};

// Sets the range of every axis; the first refusal ends the walk.
HRESULT set_axis_ranges(range_request& request)
{
    return request.pad->EnumObjects(
        [](const DIDEVICEOBJECTINSTANCEA* object, void* context) {
            auto& r = *static_cast<range_request*>(context);
            DIPROPRANGE range{};
            range.diph = {sizeof(DIPROPRANGE), sizeof(DIPROPHEADER), object->dwType, DIPH_BYID};
            range.lMin = r.min;
            range.lMax = r.max;
            r.refused = r.pad->SetProperty(DIPROP::RANGE, &range.diph);
            return FAILED(r.refused) ? DIENUM_STOP : DIENUM_CONTINUE;
        },
        &request, DIDFT_AXIS);
}

struct pad_search {
    IDirectInput8A* direct_input;
    GUID best{};
    DWORD best_id = 0;
    bool found = false;
};

// The attached game controller with the smallest joystick id.
bool find_first_directinput_pad(IDirectInput8A* direct_input, GUID& found)
{
    pad_search search{direct_input};
    direct_input->EnumDevices(
        DI8DEVCLASS_GAMECTRL,
        [](const DIDEVICEINSTANCEA* info, void* context) {
            auto& s = *static_cast<pad_search*>(context);
            IDirectInputDevice8A* device = nullptr;
            if (FAILED(s.direct_input->CreateDevice(info->guidInstance, &device, nullptr)))
                return DIENUM_CONTINUE;
            DIPROPDWORD id{};
            id.diph = {sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), 0, DIPH_DEVICE};
            const HRESULT result = device->GetProperty(DIPROP::JOYSTICKID, &id.diph);
            device->Release();
            if (FAILED(result))
                return DIENUM_CONTINUE;
            if (!s.found || id.dwData < s.best_id) {
                s.found = true;
                s.best = info->guidInstance;
                s.best_id = id.dwData;
            }
            return s.best_id == 0 ? DIENUM_STOP : DIENUM_CONTINUE;
        },
        &search, DIEDFL_ATTACHEDONLY);
    found = search.best;
    return search.found;
}

} // namespace

DIApplication::DIApplication()
{
    reset_pad_state(padState);
    reset_pad_state(prevPadState);
}

DIApplication::~DIApplication() = default;

DIApplication* DIApplication::current() { return the_instance; }

HRESULT DIApplication::Initialize(void* module_instance)
{
    input_lock_guard lock;
    Release();
    the_instance = new DIApplication;
    const HRESULT result = DirectInput8Create(module_instance, DIRECTINPUT_VERSION, &the_instance->directInput, nullptr);
    if (FAILED(result)) {
        Release();
        log_failure("DIApplication::Initialize", result);
    } else {
        the_instance->instance = module_instance;
    }
    return result;
}

void DIApplication::SetMouseDevice(void* window)
{
    input_lock_guard lock;
    auto* self = the_instance;
    if (!self)
        return;
    const RAWINPUTDEVICE mouse{1, 2, 0, nullptr};
    if (!RegisterRawInputDevices(&mouse, 1, sizeof mouse)) {
        log_printf("%s: %d", "DIApplication::SetMouseDevice", static_cast<int>(ERROR_INVALID_PARAMETER));
        return;
    }
    self->mouseAccumulator = std::make_unique<DIMOUSESTATE2>();
    self->mousePresses = 0;
    self->devices |= DEVICE_MOUSE;
    self->window = window;

    const auto& facts = orvane::platform::dinput::current_mouse_facts();
    self->mouseCaps = DIDEVCAPS{};
    self->mouseCaps.dwSize = sizeof(DIDEVCAPS);
    self->mouseCaps.dwDevType = 0x112;
    self->mouseCaps.dwButtons = facts.buttons;
    self->mouseCaps.dwAxes = facts.wheel ? 3 : 2;
    self->mouseCaps.dwFlags = facts.buttons >= 1 ? DIDC_ATTACHED : 0;
    self->swapButtons = facts.swap_buttons ? 1 : 0;

    self->wheelNotch = self->mouseCaps.dwAxes > 2 ? 120 : 0;
    self->wheelStep = self->wheelNotch / 2;
    self->wheelRearm = self->wheelStep > 0 ? self->wheelStep - 1 : 0;
}

void DIApplication::SetKeyboardDevice(void* window)
{
    input_lock_guard lock;
    auto* self = the_instance;
    if (!self || !self->directInput)
        return;
    IDirectInputDevice8A* device = nullptr;
    HRESULT result = self->directInput->CreateDevice(GUID_SysKeyboard, &device, nullptr);
    if (SUCCEEDED(result))
        result = device->SetDataFormat(&c_dfDIKeyboard);
    if (SUCCEEDED(result))
        result = device->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
    if (FAILED(result)) {
        release_device(device);
        log_failure("DIApplication::SetKeyboardDevice", result);
        return;
    }
    self->devices |= DEVICE_KEYBOARD;
    self->keyboard = device;
    self->window = window;
    self->keyboardCaps = DIDEVCAPS{};
    self->keyboardCaps.dwSize = sizeof(DIDEVCAPS);
    result = device->GetCapabilities(&self->keyboardCaps);
    if (SUCCEEDED(result)) {
        self->repeatDelay = (keyboard_delay_setting + 1) * 0.25;
        self->repeatInterval = 1.2 / (keyboard_speed_setting * 27.5 / 31 + 2.5);
        result = SetAcquire(DEVICE_KEYBOARD, 1);
    }
    if (FAILED(result))
        log_failure("DIApplication::SetKeyboardDevice", result);
}

HRESULT DIApplication::SetPadDevice(void* window, const GUID* instance, std::uint32_t index)
{
    input_lock_guard lock;
    auto* self = the_instance;
    if (!self || !self->directInput)
        return E_FAIL;
    self->devices &= ~DEVICE_PAD;
    self->padCaps = DIDEVCAPS{};
    self->padButtons = 0;
    release_device(self->pad);
    self->xinput.reset();

    if (index < XUSER_MAX_COUNT)
        return self->use_xinput_pad(window, index);
    if (instance)
        return self->use_directinput_pad(window, *instance);
    for (std::uint32_t user = 0; user < XUSER_MAX_COUNT; ++user) {
        XINPUT_CAPABILITIES caps{};
        if (XInputGetCapabilities(user, XINPUT_FLAG_GAMEPAD, &caps) == ERROR_SUCCESS)
            return self->use_xinput_pad(window, user);
    }
    GUID found;
    if (!find_first_directinput_pad(self->directInput, found))
        return NO_PAD_FOUND;
    return self->use_directinput_pad(window, found);
}

HRESULT DIApplication::use_directinput_pad(void* new_window, const GUID& guid)
{
    IDirectInputDevice8A* device = nullptr;
    HRESULT result = directInput->CreateDevice(guid, &device, nullptr);
    if (SUCCEEDED(result))
        result = device->SetDataFormat(&c_dfDIJoystick2);
    if (SUCCEEDED(result))
        result = device->SetCooperativeLevel(new_window, DISCL_EXCLUSIVE | DISCL_FOREGROUND);
    DIDEVICEINSTANCEA info{};
    info.dwSize = sizeof info;
    if (SUCCEEDED(result))
        result = device->GetDeviceInfo(&info);
    padCaps.dwSize = sizeof(DIDEVCAPS);
    if (SUCCEEDED(result))
        result = device->GetCapabilities(&padCaps);
    if (FAILED(result)) {
        release_device(device);
        padCaps = DIDEVCAPS{};
        log_failure("DIApplication::SetPadDevice", result);
        return result;
    }
    devices |= DEVICE_PAD;
    padButtons = padCaps.dwButtons;
    pad = device;
    window = new_window;
    result = SetAcquire(DEVICE_PAD, 1);
    SetPadRange();
    if (FAILED(result))
        log_failure("DIApplication::SetPadDevice", result);
    return result;
}

HRESULT DIApplication::use_xinput_pad(void* new_window, std::uint32_t user)
{
    xinput = std::make_unique<XInputPad>();
    xinput->userIndex = user;
    XINPUT_CAPABILITIES caps{};
    const std::uint32_t answer = XInputGetCapabilities(user, XINPUT_FLAG_GAMEPAD, &caps);
    if (answer == ERROR_SUCCESS || answer == ERROR_DEVICE_NOT_CONNECTED) {
        // Described as a standard game pad even before one is plugged in.
        padCaps.dwSize = 48;
        padCaps.dwDevType = 0x215;
        padCaps.dwAxes = 5;
        padCaps.dwButtons = 10;
        padCaps.dwPOVs = 1;
        padCaps.dwFlags = answer == ERROR_SUCCESS ? DIDC_ATTACHED : 0;
        padButtons = 10;
    }
    devices |= DEVICE_PAD;
    window = new_window;
    const HRESULT result = SetAcquire(DEVICE_PAD, 1);
    SetPadRange();
    return result;
}

HRESULT DIApplication::SetPadRange()
{
    input_lock_guard lock;
    auto* self = the_instance;
    if (!self)
        return E_FAIL;
    if (self->xinput) {
        self->padMin = -1000;
        self->padMax = 1000;
        return DI_OK;
    }
    if (!self->pad)
        return E_FAIL;
    range_request wanted{self->pad, -1000, 1000};
    const HRESULT result = set_axis_ranges(wanted);
    if (SUCCEEDED(result) && SUCCEEDED(wanted.refused)) {
        self->padMin = -1000;
        self->padMax = 1000;
        return result;
    }
    if (FAILED(wanted.refused))
        log_failure("DIApplication::SetPadRange", wanted.refused);
    if (FAILED(result))
        log_failure("DIApplication::SetPadRange", result);
    range_request restore{self->pad, self->padMin, self->padMax};
    const HRESULT restored = set_axis_ranges(restore);
    if (FAILED(restored))
        return restored;
    return FAILED(restore.refused) ? restore.refused : result;
}

HRESULT DIApplication::SetAcquire(std::uint32_t mask, int acquire)
{
    input_lock_guard lock;
    auto* self = the_instance;
    if (!self)
        return E_FAIL;
    HRESULT result = DI_OK;
    if ((mask & DEVICE_KEYBOARD) && self->keyboard)
        result = acquire_device(self->keyboard, acquire);
    if (SUCCEEDED(result) && (mask & DEVICE_PAD) && self->pad)
        result = acquire_device(self->pad, acquire);
    if (FAILED(result) && result != E_ACCESSDENIED)
        log_failure("DIApplication::SetAcquire", result);
    return result;
}

void DIApplication::ReportDevices()
{
    auto* self = the_instance;
    if (!self)
        return;
    DIDEVICEINSTANCEA info{};
    info.dwSize = sizeof info;
    if (self->xinput) {
        log_printf("XInput");
        log_printf("  User index: %d", static_cast<int>(self->xinput->userIndex));
    } else if (self->pad) {
        log_printf("DirectInput");
        if (SUCCEEDED(self->pad->GetDeviceInfo(&info)))
            log_printf("  Device name: %s(%s)", info.tszProductName, info.tszInstanceName);
        log_printf("  Firmware Revision: %d", static_cast<int>(self->padCaps.dwFirmwareRevision));
        log_printf("  Hardware Revision: %d", static_cast<int>(self->padCaps.dwHardwareRevision));
        log_printf("  Driver Version: %d", static_cast<int>(self->padCaps.dwFFDriverVersion));
    } else {
        log_printf("no devices.");
        return;
    }
    const DWORD type = self->padCaps.dwDevType;
    log_printf("Device Type: %s (0x%02x, sub:0x%02x)", self->xinput ? "game pad" : device_type_name(type),
               static_cast<unsigned>(type & 0xFF), static_cast<unsigned>((type >> 8) & 0xFF));
    log_printf("Axes: %d", static_cast<int>(self->padCaps.dwAxes));
    log_printf("Buttons: %d", static_cast<int>(self->padCaps.dwButtons));
    log_printf("POVs: %d", static_cast<int>(self->padCaps.dwPOVs));
}

void DIApplication::Release()
{
    auto* self = the_instance;
    if (self) {
        input_lock_guard lock;
        release_device(self->keyboard);
        if (self->mouseAccumulator) {
            const RAWINPUTDEVICE remove{1, 2, RIDEV_REMOVE, nullptr};
            RegisterRawInputDevices(&remove, 1, sizeof remove);
            self->mouseAccumulator.reset();
        }
        release_device(self->pad);
        self->xinput.reset();
        if (self->directInput)
            self->directInput->Release();
        delete self;
    }
    the_instance = nullptr;
}

bool DIApplication::IsKeyTrigger(const DIApplication* device, std::uint32_t code)
{
    return device && code <= 255 && (device->keys[code] & 0x80) && !(device->prevKeys[code] & 0x80);
}
