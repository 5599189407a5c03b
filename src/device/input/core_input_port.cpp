#include "device/input/core_input_port.h"

#include "core/cursor_keeper.h"
#include "core/input_info.h"
#include "device/input/di_application.h"
#include "foundation/runtime/clock.h"

#include <cfloat>

namespace orvane::input {
namespace {

input_info::device_view_t device_view(const DIApplication& di, bool wheel_enable)
{
    input_info::device_view_t view;
    view.keys = di.keys.data();
    view.prev_keys = di.prevKeys.data();
    view.repeat_delay = di.repeatDelay;
    view.repeat_interval = di.repeatInterval;
    view.stick_x = di.padState.stickX;
    view.stick_y = di.padState.stickY;
    view.prev_stick_x = di.prevPadState.stickX;
    view.prev_stick_y = di.prevPadState.stickY;
    view.pad_min = di.padMin;
    view.pad_max = di.padMax;
    if (const auto* pad = di.xinput.get()) {
        view.xinput = true;
        view.right_x = pad->current.gamepad.sThumbRX;
        view.right_y = pad->current.gamepad.sThumbRY;
        view.prev_right_x = pad->previous.gamepad.sThumbRX;
        view.prev_right_y = pad->previous.gamepad.sThumbRY;
        view.left_trigger = pad->current.gamepad.bLeftTrigger;
        view.right_trigger = pad->current.gamepad.bRightTrigger;
    }
    view.wheel_enabled = wheel_enable;
    view.wheel_step = di.wheelStep;
    view.wheel_rearm = di.wheelRearm;
    view.wheel_motion = di.mouse.lZ;
    return view;
}

} // namespace

int pad_input_state()
{
    const auto* di = DIApplication::current();
    if (!di || !di->xinput)
        return 0;
    return static_cast<int>((di->xinput->current.buttons >> 16) & 3);
}

void core_input_port_t::poll()
{
    if (auto* di = DIApplication::current()) {
        di->inputClock += DBL_MIN;
        DIApplication::Poll(DEVICE_ALL);
    }
}

std::uint32_t core_input_port_t::poll_count() const
{
    const auto* di = DIApplication::current();
    return di ? di->pollCount : 0;
}

void core_input_port_t::refresh_devices() { DIApplication::Refresh(); }

bool core_input_port_t::key_down(std::uint8_t dik) const
{
    const auto* di = DIApplication::current();
    return di && (di->keys[dik] & 0x80);
}

bool core_input_port_t::key_was_down(std::uint8_t dik) const
{
    const auto* di = DIApplication::current();
    return di && (di->prevKeys[dik] & 0x80);
}

bool core_input_port_t::pad_button_down(int index) const
{
    const auto* di = DIApplication::current();
    return di && index >= 0 && index < 128 && (di->padState.joy.rgbButtons[index] & 0x80);
}

bool core_input_port_t::pad_button_was_down(int index) const
{
    const auto* di = DIApplication::current();
    return di && index >= 0 && index < 128 && (di->prevPadState.joy.rgbButtons[index] & 0x80);
}

bool core_input_port_t::pad_button_pressed(int index) const
{
    return pad_button_down(index) && !pad_button_was_down(index);
}

bool core_input_port_t::mouse_button_down(int index) const
{
    const auto* di = DIApplication::current();
    return di && index >= 0 && index < 8 && (di->mouse.rgbButtons[index] & 0x80);
}

bool core_input_port_t::mouse_button_was_down(int index) const
{
    const auto* di = DIApplication::current();
    return di && index >= 0 && index < 8 && (di->prevMouse.rgbButtons[index] & 0x80);
}

std::shared_ptr<input_info::input_inf_t> core_input_port_t::make_input_info()
{
    return std::make_shared<input_info::input_inf_t>();
}

void core_input_port_t::update_input_info(input_info::input_inf_t& info)
{
    const auto* di = DIApplication::current();
    const double now = clock ? clock() : query_clock();
    if (di)
        info.update(device_view(*di, wheel_enable), now);
    else
        info.update(input_info::device_view_t{}, now);
}

void core_input_port_t::register_core(const std::weak_ptr<core::core_t>& core)
{
    core::cursor_keeper().register_core(core);
}

void core_input_port_t::bring_core_to_top(core::core_t& core)
{
    core::cursor_keeper().bring_to_top(core);
    core::cursor_keeper().refresh();
}

void core_input_port_t::update_cursor(const inputter::state_t& state) { core::cursor_keeper().update(state); }

core_input_port_t& install_core_input_port()
{
    static core_input_port_t port;
    core::install_input_port(&port);
    return port;
}

void uninstall_core_input_port() { core::install_input_port(nullptr); }

} // namespace orvane::input
