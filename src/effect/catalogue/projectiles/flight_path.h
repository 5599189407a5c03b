#pragma once
// The flight of a thrown object: two quadratic halves that meet at the apex with one tangent, the
// direction of flight along them, and the world matrix of the object turned along it.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

struct flight_path_t {
    D3DXVECTOR3 start;
    D3DXVECTOR3 apex;
    D3DXVECTOR3 end;

    // The point at the share t of the flight (0 at the start, 0.5 at the apex, 1 at the end).
    D3DXVECTOR3 point(float t) const;
    // The unit direction a little further along the same half; zero where the path does not move
    // (a throw onto its own start point).
    D3DXVECTOR3 direction(float t) const;
};

struct flight_pose_t {
    // The model's own Y axis along the flight; false: its Z axis along the flight, its Y axis as
    // near to world up as the flight allows (the shuriken).
    bool yAlongFlight = true;
    // Whole half turns about the model's Y axis over the flight.
    std::uint32_t halfTurns = 0;
    float scale = 1.0f;
    // The shift along the model's Y axis at launch; a fifth of it is left on arrival.
    float noseOffset = 0.0f;
};

// The rotation that carries (0, 1, 0) onto the unit direction (a half turn onto straight down).
D3DXMATRIX up_turned_onto(const D3DXVECTOR3& direction);

// The object's world matrix at the share t (row vectors: nose shift, scale, spin, turn along
// the flight, then the place on the path).
D3DXMATRIX flight_matrix(const flight_path_t& path, const flight_pose_t& pose, float t);

} // namespace efEffect
