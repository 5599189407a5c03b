#pragma once
// The input of this frame: new presses and held keys, buttons and pad buttons, the pad's axes.
#include "device/input/di_application.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace orvane::adv {

class frame_input_t {
public:
    explicit frame_input_t(const DIApplication* device)
        : device_(device), stick_reach_(device ? std::max(1, 9 * device->padMax / 10) : 1)
    {
    }

    bool held(std::uint32_t code) const { return device_ && code < 256 && (device_->keys[code] & 0x80); }
    bool pressed(std::uint32_t code) const { return held(code) && !(device_->prevKeys[code] & 0x80); }
    bool mouse_held(int button) const { return device_ && (device_->mouse.rgbButtons[button] & 0x80); }
    bool mouse_pressed(int button) const
    {
        return mouse_held(button) && !(device_->prevMouse.rgbButtons[button] & 0x80);
    }
    bool pad_held(int button) const { return device_ && (device_->padState.joy.rgbButtons[button] & 0x80); }
    bool pad_pressed(int button) const
    {
        return pad_held(button) && !(device_->prevPadState.joy.rgbButtons[button] & 0x80);
    }
    bool any_pressed(std::initializer_list<std::uint32_t> codes) const
    {
        return std::any_of(codes.begin(), codes.end(), [this](std::uint32_t code) { return pressed(code); });
    }
    // The stick is held out to nine tenths of its range.
    int stick_x() const { return device_ ? device_->padState.joy.lX : 0; }
    int stick_y() const { return device_ ? device_->padState.joy.lY : 0; }
    int stick_reach() const { return stick_reach_; }
    bool stick_out() const { return std::abs(stick_x()) >= stick_reach_ || std::abs(stick_y()) >= stick_reach_; }

private:
    const DIApplication* device_;
    int stick_reach_;
};

} // namespace orvane::adv
