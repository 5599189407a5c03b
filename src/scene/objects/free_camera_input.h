#pragma once
// Input steps of the field scenes' free camera and walking character: whether the mouse rests,
// the stick or direction keys as a direction, a direction on the ground relative to the camera
// (from the stick or toward the pointer), and the mouse and key steps that turn, tilt and zoom
// the field camera. Neither step limits the pitch or the distance.
#include "platform/d3dx/d3dx_math.h"

#include <utility>

namespace pellis {

// Kept by the scene between steps.
struct field_drag_state_t {
    bool dragging = false;
    int last_x = 0, last_y = 0;
    float wheel_rest = 0; // distance still to zoom from the wheel
};

// True without a mouse; otherwise false while the wheel turns or a button is held.
bool IsMouseIdle();
// The stick (ignored within its dead zone) plus 1000 for each held direction key, arrows and
// keypad alike: `out`, or null when both components are 0.
std::pair<int, int>* GetStickDirection(std::pair<int, int>& out);
// A stick direction as a unit direction on the ground, turned by the camera's yaw.
D3DXVECTOR3 StickToWorld(int x, int y);
// The unit direction on the ground from a point toward the pointer, as seen on the screen.
D3DXVECTOR3 GetPointerDirection(const D3DXVECTOR3& from);
// The pointer in client pixels, or in the 1280 x 720 layout while the device runs full screen.
std::pair<int, int> PointerPosition();
// The mouse step: the right button turns, the middle one (or left and right together) zooms, the
// wheel zooms 5 units a notch over time. True when the field camera changed.
bool DragFieldCamera(field_drag_state_t& state, double dt);
// The key step: arrows turn and tilt, Page Up and Page Down zoom. True when the camera changed.
bool KeyFieldCamera(double dt, bool turn, bool zoom);

} // namespace pellis
