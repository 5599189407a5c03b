#pragma once
// One game-pad sample and the arithmetic that derives the pad direction from it.
#include "platform/dinput/dinput.h"
#include "platform/dinput/xinput.h"

#include <cstdint>

struct PadSample {
    DIJOYSTATE2 joy;
    // Hat 0 as a vector in the pad range; 0 without a hat or while it is centred.
    std::int32_t hatX, hatY;
    // The left stick merged with hat 0: the pad direction menus and the dungeon read.
    std::int32_t stickX, stickY;
};
static_assert(sizeof(PadSample) == 288);

// All zero with the four hats centred.
void reset_pad_state(PadSample& sample);

struct axis_point {
    std::int32_t x, y;
};

// Merges two directions: a component counts when it leans beyond a third of the range; two
// counting components are averaged, else the counting one (or the second) is taken; clamped.
axis_point merge_axes(axis_point first, axis_point second, std::int32_t min, std::int32_t max);

// Hat 0 of `joy` as a vector in min..max (up is -y), or (0, 0) when it is centred.
axis_point hat_vector(DWORD hat, std::int32_t min, std::int32_t max);

// An XInput sample as DirectInput would report the pad, into a reset `joy`. `buttons` holds the
// XInput bits with the trigger bits 16 and 17.
void convert_xinput_state(const XINPUT_GAMEPAD& gamepad, std::uint32_t buttons, DIJOYSTATE2& joy,
                          std::int32_t min, std::int32_t max);
