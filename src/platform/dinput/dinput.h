#pragma once
// A DirectInput-8-shaped keyboard and game-pad interface over the devices of input_devices.h.
// Only what the program uses is declared, with the numbers the program relies on.
#include "platform/sys/guid.h"
#include "platform/sys/hresult.h"

#include <array>
#include <cstdint>

using DWORD = std::uint32_t;

inline constexpr HRESULT DI_OK = S_OK;
inline constexpr HRESULT DI_NOEFFECT = S_FALSE;
inline constexpr HRESULT DIERR_INPUTLOST = make_hresult(0x8007001E);
inline constexpr HRESULT DIERR_NOTACQUIRED = make_hresult(0x8007000C);
inline constexpr HRESULT DIERR_OTHERAPPHASPRIO = E_ACCESSDENIED;
inline constexpr HRESULT DIERR_UNPLUGGED = make_hresult(0x80040209);
inline constexpr HRESULT DIERR_DEVICENOTREG = make_hresult(0x80040154);
inline constexpr HRESULT DIERR_INVALIDPARAM = E_INVALIDARG;
inline constexpr HRESULT DIERR_UNSUPPORTED = E_NOTIMPL;

inline constexpr DWORD DIRECTINPUT_VERSION = 0x0800;
inline constexpr int DIENUM_STOP = 0;
inline constexpr int DIENUM_CONTINUE = 1;
inline constexpr DWORD DI8DEVCLASS_GAMECTRL = 4;
inline constexpr DWORD DIEDFL_ATTACHEDONLY = 1;

inline constexpr DWORD DISCL_EXCLUSIVE = 1;
inline constexpr DWORD DISCL_NONEXCLUSIVE = 2;
inline constexpr DWORD DISCL_FOREGROUND = 4;

inline constexpr DWORD DIDC_ATTACHED = 1;
inline constexpr DWORD DI8DEVTYPE_MOUSE = 0x12;
inline constexpr DWORD DI8DEVTYPE_KEYBOARD = 0x13;
inline constexpr DWORD DI8DEVTYPE_JOYSTICK = 0x14;
inline constexpr DWORD DI8DEVTYPE_GAMEPAD = 0x15;

inline constexpr DWORD DIDFT_RELAXIS = 1;
inline constexpr DWORD DIDFT_ABSAXIS = 2;
inline constexpr DWORD DIDFT_AXIS = 3;
constexpr DWORD DIDFT_MAKEINSTANCE(DWORD n) { return (n & 0xFFFF) << 8; }
constexpr DWORD DIDFT_GETINSTANCE(DWORD type) { return (type >> 8) & 0xFFFF; }

inline constexpr DWORD DIPH_DEVICE = 0;
inline constexpr DWORD DIPH_BYID = 2;
// Property names are small numbers in place of the system's GUID pointers.
enum class DIPROP : int { RANGE = 4, JOYSTICKID = 15 };

struct DIDEVCAPS {
    DWORD dwSize, dwFlags, dwDevType, dwAxes, dwButtons, dwPOVs;
    DWORD dwFFSamplePeriod, dwFFMinTimeResolution, dwFirmwareRevision, dwHardwareRevision, dwFFDriverVersion;
};
static_assert(sizeof(DIDEVCAPS) == 44);

struct DIMOUSESTATE2 {
    std::int32_t lX, lY, lZ;
    std::uint8_t rgbButtons[8];
};
static_assert(sizeof(DIMOUSESTATE2) == 20);

struct DIJOYSTATE2 {
    std::int32_t lX, lY, lZ, lRx, lRy, lRz;
    std::int32_t rglSlider[2];
    DWORD rgdwPOV[4];
    std::uint8_t rgbButtons[128];
    std::int32_t lVX, lVY, lVZ, lVRx, lVRy, lVRz, rglVSlider[2];
    std::int32_t lAX, lAY, lAZ, lARx, lARy, lARz, rglASlider[2];
    std::int32_t lFX, lFY, lFZ, lFRx, lFRy, lFRz, rglFSlider[2];
};
static_assert(sizeof(DIJOYSTATE2) == 272);

struct DIDEVICEINSTANCEA {
    DWORD dwSize;
    GUID guidInstance;
    GUID guidProduct;
    DWORD dwDevType;
    char tszInstanceName[260];
    char tszProductName[260];
    GUID guidFFDriver;
    std::uint16_t wUsagePage, wUsage;
};

struct DIDEVICEOBJECTINSTANCEA {
    DWORD dwSize;
    DWORD dwOfs;
    DWORD dwType;
    char tszName[260];
};

struct DIPROPHEADER {
    DWORD dwSize, dwHeaderSize, dwObj, dwHow;
};
struct DIPROPRANGE {
    DIPROPHEADER diph;
    std::int32_t lMin, lMax;
};
static_assert(sizeof(DIPROPRANGE) == 24);
struct DIPROPDWORD {
    DIPROPHEADER diph;
    DWORD dwData;
};

struct DIDATAFORMAT {
    DWORD dwDataSize;
};
extern const DIDATAFORMAT c_dfDIKeyboard;  // 256 key bytes
extern const DIDATAFORMAT c_dfDIJoystick2; // DIJOYSTATE2

extern const GUID GUID_SysKeyboard;

using LPDIENUMDEVICESCALLBACKA = int (*)(const DIDEVICEINSTANCEA*, void*);
using LPDIENUMDEVICEOBJECTSCALLBACKA = int (*)(const DIDEVICEOBJECTINSTANCEA*, void*);

// One opened device: the system keyboard or a game pad. Foreground devices lose their
// acquisition when the window loses the focus; reads then fail until they are acquired again.
class IDirectInputDevice8A {
public:
    virtual ~IDirectInputDevice8A() = default;
    void Release() { delete this; }

    HRESULT SetDataFormat(const DIDATAFORMAT* format);
    // Every device here behaves as foreground-only; the level needs no bookkeeping.
    HRESULT SetCooperativeLevel(void*, DWORD) { return DI_OK; }
    virtual HRESULT GetCapabilities(DIDEVCAPS* caps) = 0;
    virtual HRESULT GetDeviceInfo(DIDEVICEINSTANCEA* info) = 0;
    virtual HRESULT GetProperty(DIPROP property, DIPROPHEADER* header) = 0;
    virtual HRESULT SetProperty(DIPROP property, const DIPROPHEADER* header) = 0;
    virtual HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* context, DWORD flags) = 0;
    HRESULT Acquire();
    HRESULT Unacquire();
    HRESULT Poll();
    virtual HRESULT GetDeviceState(DWORD size, void* data) = 0;

protected:
    // `format_size`: the one data format the device reads into.
    explicit IDirectInputDevice8A(DWORD format_size) : format_size_(format_size) {}

    // Why the device cannot be read now, or DI_OK.
    HRESULT readable();
    // A fault of the device itself (unplugged, broken), or DI_OK.
    virtual HRESULT device_fault() const = 0;
    // A new acquisition starts without the presses made before it.
    virtual void forget_presses() = 0;

    DWORD data_size_ = 0;

private:
    DWORD format_size_;
    bool acquired_ = false;
    std::uint32_t acquired_in_focus_period_ = 0;
};

class IDirectInput8A {
public:
    void Release() { delete this; }
    HRESULT CreateDevice(const GUID& instance, IDirectInputDevice8A** device, void* outer);
    HRESULT EnumDevices(DWORD device_class, LPDIENUMDEVICESCALLBACKA callback, void* context, DWORD flags);
};

HRESULT DirectInput8Create(void* instance, DWORD version, IDirectInput8A** direct_input, void* outer);
