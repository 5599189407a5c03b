#pragma once
#include "platform/d3dx/d3dx_math.h"

namespace orvane {

// The axis (from x to) and angle that turn the unit direction `from` into `to`: asin of the
// axis length, or pi minus it when they point apart; parallel or opposite directions give an
// axis perpendicular to `from` and the angle 0 or pi.
void axis_angle_between(const D3DXVECTOR3& from, const D3DXVECTOR3& to, D3DXVECTOR3& axis, float& angle);

// The rotation that turns `from_first` into `to_first` and then the turned `from_second` into
// `to_second` (directions are unit vectors); returns out.
D3DXMATRIX* rotation_between(D3DXMATRIX* out, const D3DXVECTOR3* from_first, const D3DXVECTOR3* from_second,
                             const D3DXVECTOR3* to_first, const D3DXVECTOR3* to_second);

// The unit vector of v without its component along the unit normal n; returns out.
D3DXVECTOR3* orthonormalize(D3DXVECTOR3* out, const D3DXVECTOR3* n, const D3DXVECTOR3* v);

// The point `distance` along +z, tilted by the pitch (about X) and turned by the yaw (about Y).
D3DXVECTOR3 orbit_point(float yaw, float pitch, float distance);

} // namespace orvane
