#pragma once
// The game's one input device object: keyboard, mouse and at most one pad, each with the state
// of the latest poll beside the state of the poll before. Modules read the record directly and
// find edges by comparing the two.
#include "device/input/pad_sample.h"
#include "platform/dinput/dinput.h"
#include "platform/dinput/raw_input.h"
#include "platform/dinput/xinput.h"

#include <array>
#include <cstdint>
#include <memory>

inline constexpr std::uint32_t DEVICE_KEYBOARD = 1;
inline constexpr std::uint32_t DEVICE_MOUSE = 2;
inline constexpr std::uint32_t DEVICE_PAD = 4;
inline constexpr std::uint32_t DEVICE_ALL = 7;

// Result of SetPadDevice when no pad was found; not an error.
inline constexpr HRESULT NO_PAD_FOUND = 1;

// Repeat values: 0 not down; negative: triggered in this poll (newly pressed or repeated), its
// magnitude the inputClock time of the next repeat; positive: held, that same next-repeat time.
using repeat_value = double;

struct XInputPad {
    struct sample {
        XINPUT_GAMEPAD gamepad;
        // The 16 XInput button bits; bit 16 and 17 while the left and right trigger are above 30.
        std::uint32_t buttons;
        // The left stick merged with the d-pad, in XInput units, up positive.
        std::int32_t stickX, stickY;
    };

    std::uint32_t userIndex = 0;
    sample current{};
    sample previous{};
    std::array<repeat_value, 32> buttonRepeat{};
};

class DIApplication {
public:
    // The instance, or null before Initialize and after Release.
    static DIApplication* current();

    static HRESULT Initialize(void* module_instance = nullptr);
    static void SetKeyboardDevice(void* window);
    static void SetMouseDevice(void* window);
    // `instance` null and `index` 4 or more choose automatically; answers NO_PAD_FOUND when none.
    static HRESULT SetPadDevice(void* window, const GUID* instance, std::uint32_t index);
    static HRESULT SetPadRange();
    static HRESULT SetAcquire(std::uint32_t mask, int acquire);
    static int OnRawInput(HRAWINPUT handle);
    static void Refresh();
    static HRESULT Poll(std::uint32_t mask = DEVICE_ALL);
    static void ReportDevices();
    static void Release();

    // Down in the latest poll and up in the one before; false for codes above 255.
    static bool IsKeyTrigger(const DIApplication* device, std::uint32_t code);

    IDirectInput8A* directInput = nullptr;
    IDirectInputDevice8A* keyboard = nullptr;
    std::unique_ptr<DIMOUSESTATE2> mouseAccumulator;
    IDirectInputDevice8A* pad = nullptr;
    std::uint32_t devices = 0;
    // Increased by every poll, never 0: readers tell from it whether a poll happened.
    std::uint32_t pollCount = 1;
    // Set when a mouse button changed; the message loop draws one extra frame for it.
    std::uint8_t inputChanged = 0;
    void* instance = nullptr;
    void* window = nullptr;
    DIDEVCAPS keyboardCaps{};
    std::array<std::uint8_t, 256> keys{};
    std::array<std::uint8_t, 256> prevKeys{};
    double repeatDelay = 0;
    double repeatInterval = 0;
    // The time base of the repeat state; callers advance it before they poll.
    double inputClock = 0;
    DIDEVCAPS mouseCaps{};
    std::int32_t swapButtons = 0;
    std::int32_t wheelNotch = 0;
    std::int32_t wheelStep = 0;
    std::int32_t wheelRearm = 0;
    DIMOUSESTATE2 mouse{};
    DIMOUSESTATE2 prevMouse{};
    // A bit per mouse button that went down since the last poll, so that a click whose press
    // and release both fall between two polls still reads as down in the next one.
    std::uint8_t mousePresses = 0;
    DIDEVCAPS padCaps{};
    std::uint32_t padButtons = 0;
    std::int32_t padMin = 0;
    std::int32_t padMax = 0;
    PadSample padState;
    PadSample prevPadState;
    std::int32_t padThreshold = 500;
    std::unique_ptr<XInputPad> xinput;
    std::array<repeat_value, 256> keyRepeat{};
    std::array<repeat_value, 8> mouseRepeat{};
    std::array<repeat_value, 128> padButtonRepeat{};
    // left, right, up, down
    std::array<repeat_value, 4> padDirectionRepeat{};

private:
    DIApplication();
    ~DIApplication();

    HRESULT use_directinput_pad(void* window, const GUID& instance);
    HRESULT use_xinput_pad(void* window, std::uint32_t user);
    HRESULT poll_keyboard();
    void poll_mouse();
    HRESULT poll_xinput_pad(HRESULT earlier);
    HRESULT poll_directinput_pad(HRESULT earlier);
    void zero_for_inactive_window();
    void derive_hat_and_stick();
    void update_repeat_state();
};
