#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "platform/dinput/raw_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace orvane::platform::dinput {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3, X1 4, X2 5; the raw-input order is
// left, right, middle, fourth, fifth.
int mouse_button_index(std::uint8_t sdl_button)
{
    switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}

void feed_mouse_button(const SDL_MouseButtonEvent& event)
{
    const int button = mouse_button_index(event.button);
    if (button < 0 || event.which == SDL_TOUCH_MOUSEID)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    set_mouse_button(button, down);
    RAWMOUSE report{};
    // Each button has a down flag and, one bit higher, an up flag.
    report.usButtonFlags = static_cast<std::uint16_t>(1u << (button * 2 + (down ? 0 : 1)));
    deliver_raw_mouse(report);
}

void feed_mouse_wheel(const SDL_MouseWheelEvent& event)
{
    int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    if (notches == 0 || event.which == SDL_TOUCH_MOUSEID)
        return;
    RAWMOUSE report{};
    report.usButtonFlags = RI_MOUSE_WHEEL;
    report.usButtonData = static_cast<std::uint16_t>(std::clamp(notches * 120, -32768, 32767));
    deliver_raw_mouse(report);
}

std::int16_t invert_axis(std::int16_t value)
{
    return static_cast<std::int16_t>(std::min(-static_cast<int>(value), 32767));
}

std::uint8_t trigger_value(std::int16_t value)
{
    return static_cast<std::uint8_t>(std::max(0, static_cast<int>(value)) * 255 / 32767);
}

void set_controller_axis(XINPUT_GAMEPAD& pad, int axis, std::int16_t value)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad.sThumbLX = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: pad.sThumbLY = invert_axis(value); break; // XInput counts up positive
    case SDL_CONTROLLER_AXIS_RIGHTX: pad.sThumbRX = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: pad.sThumbRY = invert_axis(value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.bLeftTrigger = trigger_value(value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.bRightTrigger = trigger_value(value); break;
    default: break;
    }
}

std::uint16_t xinput_button(int sdl_button)
{
    switch (sdl_button) {
    case SDL_CONTROLLER_BUTTON_A: return XINPUT_GAMEPAD_A;
    case SDL_CONTROLLER_BUTTON_B: return XINPUT_GAMEPAD_B;
    case SDL_CONTROLLER_BUTTON_X: return XINPUT_GAMEPAD_X;
    case SDL_CONTROLLER_BUTTON_Y: return XINPUT_GAMEPAD_Y;
    case SDL_CONTROLLER_BUTTON_BACK: return XINPUT_GAMEPAD_BACK;
    case SDL_CONTROLLER_BUTTON_START: return XINPUT_GAMEPAD_START;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return XINPUT_GAMEPAD_LEFT_THUMB;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return XINPUT_GAMEPAD_RIGHT_THUMB;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return XINPUT_GAMEPAD_LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return XINPUT_GAMEPAD_RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return XINPUT_GAMEPAD_DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return XINPUT_GAMEPAD_DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return XINPUT_GAMEPAD_DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return XINPUT_GAMEPAD_DPAD_RIGHT;
    default: return 0;
    }
}

void set_controller_button(XINPUT_GAMEPAD& pad, int button, bool down)
{
    const std::uint16_t bit = xinput_button(button);
    pad.wButtons = static_cast<std::uint16_t>(down ? pad.wButtons | bit : pad.wButtons & ~bit);
}

// Changes one part of a pad's state; events of pads we do not know are dropped.
template <typename Change>
void change_pad(SDL_JoystickID which, Change change)
{
    if (auto* pad = find_pad(which)) {
        const pad_state before = pad->state;
        change(pad->state);
        count_pad_presses(*pad, before);
        ++pad->packet;
    }
}

// The stable identity of a pad: its model's GUID with the last two bytes numbering the pads
// of that model, so the same pad in the same order keeps its identity between runs.
GUID pad_instance_guid(const GUID& product)
{
    std::uint16_t ordinal = 0;
    for (const auto& pad : attached_pads())
        if (pad.description.product_guid == product)
            ++ordinal;
    GUID instance = product;
    instance.Data4[6] = static_cast<std::uint8_t>(ordinal);
    instance.Data4[7] = static_cast<std::uint8_t>(ordinal >> 8);
    return instance;
}

void read_current_state(SDL_Joystick* joystick, SDL_GameController* controller, pad_state& state)
{
    for (int axis = 0; axis < std::min(SDL_JoystickNumAxes(joystick), 8); ++axis)
        state.axes[axis] = SDL_JoystickGetAxis(joystick, axis);
    for (int hat = 0; hat < std::min(SDL_JoystickNumHats(joystick), 4); ++hat)
        state.hats[hat] = SDL_JoystickGetHat(joystick, hat);
    for (int button = 0; button < std::min(SDL_JoystickNumButtons(joystick), 128); ++button)
        state.buttons[button] = SDL_JoystickGetButton(joystick, button) != 0;
    if (!controller)
        return;
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        set_controller_axis(state.gamepad, axis,
                            SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis)));
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        set_controller_button(state.gamepad, button,
                              SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button)));
}

void open_sdl_pad(int device_index)
{
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) || find_pad(SDL_JoystickGetDeviceInstanceID(device_index)))
        return;
    SDL_Joystick* joystick = SDL_JoystickOpen(device_index);
    if (!joystick)
        return;
    SDL_GameController* controller = nullptr;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_IsGameController(device_index))
        controller = SDL_GameControllerOpen(device_index);

    pad_description description;
    const char* name = SDL_JoystickName(joystick);
    description.name = name ? name : "Game pad";
    const SDL_JoystickGUID sdl_guid = SDL_JoystickGetGUID(joystick);
    std::memcpy(&description.product_guid, sdl_guid.data, sizeof(GUID));
    description.instance_guid = pad_instance_guid(description.product_guid);
    description.axes = SDL_JoystickNumAxes(joystick);
    description.buttons = SDL_JoystickNumButtons(joystick);
    description.hats = SDL_JoystickNumHats(joystick);
    description.gamepad = controller != nullptr;

    auto& pad = attach_pad(SDL_JoystickInstanceID(joystick), description);
    pad.sdl_joystick = joystick;
    pad.sdl_controller = controller;
    read_current_state(joystick, controller, pad.state);
}

void close_sdl_pad(SDL_JoystickID which)
{
    auto* pad = find_pad(which);
    if (!pad)
        return;
    if (pad->sdl_controller)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->sdl_controller));
    if (pad->sdl_joystick)
        SDL_JoystickClose(static_cast<SDL_Joystick*>(pad->sdl_joystick));
    detach_pad(which);
}

} // namespace

void open_attached_pads()
{
    static bool started = false;
    if (std::exchange(started, true) || SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0)
        return;
    for (int device_index = 0; device_index < SDL_NumJoysticks(); ++device_index)
        open_sdl_pad(device_index);
}

void feed_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto dik = dik_from_scancode(event.key.keysym.scancode); dik && !event.key.repeat)
            set_key(dik, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        set_pointer_position(event.motion.x, event.motion.y);
        if (event.motion.which != SDL_TOUCH_MOUSEID && !consume_pointer_move(event.motion.x, event.motion.y)) {
            RAWMOUSE report{};
            report.lLastX = event.motion.xrel;
            report.lLastY = event.motion.yrel;
            deliver_raw_mouse(report);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        feed_mouse_button(event.button);
        break;
    case SDL_MOUSEWHEEL:
        feed_mouse_wheel(event.wheel);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            set_input_focus(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            set_input_focus(false);
        else if (event.window.event == SDL_WINDOWEVENT_ENTER)
            set_pointer_in_window(true);
        else if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            set_pointer_in_window(false);
        break;
    case SDL_JOYDEVICEADDED:
        open_sdl_pad(event.jdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        close_sdl_pad(event.jdevice.which);
        break;
    case SDL_JOYAXISMOTION:
        if (event.jaxis.axis < 8)
            change_pad(event.jaxis.which, [&](pad_state& s) { s.axes[event.jaxis.axis] = event.jaxis.value; });
        break;
    case SDL_JOYHATMOTION:
        if (event.jhat.hat < 4)
            change_pad(event.jhat.which, [&](pad_state& s) { s.hats[event.jhat.hat] = event.jhat.value; });
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (event.jbutton.button < 128)
            change_pad(event.jbutton.which,
                       [&](pad_state& s) { s.buttons[event.jbutton.button] = event.type == SDL_JOYBUTTONDOWN; });
        break;
    case SDL_CONTROLLERAXISMOTION:
        change_pad(event.caxis.which,
                   [&](pad_state& s) { set_controller_axis(s.gamepad, event.caxis.axis, event.caxis.value); });
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        change_pad(event.cbutton.which, [&](pad_state& s) {
            set_controller_button(s.gamepad, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        });
        break;
    default:
        break;
    }
}

bool scroll_lock_toggled() { return (SDL_GetModState() & KMOD_SCROLL) != 0; }

} // namespace orvane::platform::dinput
