#pragma once
// The camera frame of the sword strokes: the turn that brings +z onto the device's viewing
// direction and then +y onto its up vector, so that (sin a, cos a, 0) becomes the on-screen
// direction at angle a from screen-up towards screen-right.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

D3DXMATRIX camera_frame();
// The unit direction on screen at the angle (radians) in the frame.
D3DXVECTOR3 on_screen(float angle);

} // namespace efEffect
