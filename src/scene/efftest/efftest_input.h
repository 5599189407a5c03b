#pragma once
// The effect test's reading of the input record: keys, mouse buttons and pad buttons held,
// pressed (down now, up at the poll before) and released.
#include "device/input/di_application.h"

#include <cstdint>

namespace pellis {

struct efftest_input_t {
    // The record, or null (nothing held then).
    const DIApplication* input = DIApplication::current();

    bool key(std::uint8_t code) const { return input && (input->keys[code] & 0x80); }
    bool key_pressed(std::uint8_t code) const { return DIApplication::IsKeyTrigger(input, code); }
    bool shift() const;
    bool ctrl() const;
    bool button(int index) const { return input && (input->mouse.rgbButtons[index] & 0x80); }
    bool button_pressed(int index) const { return button(index) && !(input->prevMouse.rgbButtons[index] & 0x80); }
    bool button_released(int index) const
    {
        return input && !button(index) && (input->prevMouse.rgbButtons[index] & 0x80);
    }
    bool has_pad() const { return input && (input->devices & DEVICE_PAD); }
    bool pad(int index) const { return has_pad() && (input->padState.joy.rgbButtons[index] & 0x80); }
    bool pad_pressed(int index) const
    {
        return pad(index) && !(input->prevPadState.joy.rgbButtons[index] & 0x80);
    }
};

} // namespace pellis
