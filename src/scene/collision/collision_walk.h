#pragma once
// A walking body on a collision's surface: a vertical cylinder standing on floor faces that keeps
// its radius from the outline, slides along open edges and rolls round outward corners.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane::scene {

// Kept by the caller between steps.
struct SWalkState {
    SWalkState() = default;
    SWalkState(const D3DXVECTOR3& at, float body_radius, float body_height)
        : position(at), radius(body_radius), height(body_height)
    {
    }

    D3DXVECTOR3 position;
    D3DXVECTOR3 ground_point; // the last point found on the floor
    float radius = 0.0f;
    float height = 0.0f;
    // [0] the floor face; [1]-[3] carried; [4], [5] face and edge of the open edge that stopped
    // the last step (-1 when none).
    std::int32_t faces[6] = {-1, -1, -1, -1, -1, -1};
    std::int32_t flags = 0; // bits 1 and 2 are cleared at every step
};

// One operation's view of the state and of where it is going.
struct walk_query_t {
    explicit walk_query_t(const SWalkState& from);
    // Aims the query from its position at `target`.
    void set_target(const D3DXVECTOR3& target);

    SWalkState state;
    float radius_squared = 0.0f;
    float half_height = 0.0f;
    D3DXVECTOR3 target;
    D3DXVECTOR3 delta;
    D3DXVECTOR3 direction;
    float length = 0.0f;
    float length_squared = 0.0f;
    float reach = 0.0f; // horizontal length + radius + 1: how far from the target faces matter
};

// How a movement is cut: `steps` steps of `step`, then one of `remainder` (one step of the whole
// length when it is no longer than a step or the body has no radius).
struct walk_step_plan_t {
    int steps = 0;
    float step = 0.0f;
    float remainder = 0.0f;
};
walk_step_plan_t plan_walk_steps(float length, float radius);

// A full turn as the walk's angles count it (2 pi in single precision).
inline constexpr double walk_full_turn = 6.2831854820251465;

// The angle of the horizontal part of a vector, atan2(z, x), in [0, 2 pi).
double walk_angle(const D3DXVECTOR3& v);

} // namespace orvane::scene
