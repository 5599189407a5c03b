#pragma once
// The scene's own camera on the device: at the world origin, turned by the slerp between the
// start and target angles, with the scene's field of view. The manager sets it for its update
// and draw only and puts the camera it found back afterwards.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"

#include <array>

// Eye at the origin, looking along the third column of the rotation of the slerped angles, up
// along the second column.
void ApplySceneCamera();

// For its scope: the scene camera and projection (aspect 1280 / 720, near 1, far 2000) with the
// effect view and lights refreshed for them; at its end the device's world, view and projection
// and the application's camera record as they were, the effect view and lights refreshed again.
class scene_view_scope {
public:
    scene_view_scope();
    ~scene_view_scope();
    scene_view_scope(const scene_view_scope&) = delete;
    scene_view_scope& operator=(const scene_view_scope&) = delete;

private:
    void refresh_effect_view_and_lights();

    std::array<D3DMATRIX, 3> transforms_{};
    std::array<bool, 3> saved_{};
    bool have_app_ = false;
    D3DXVECTOR3 eye_, look_at_, up_;
    float fov_ = 0, aspect_ = 0, near_ = 0, far_ = 0;
};
