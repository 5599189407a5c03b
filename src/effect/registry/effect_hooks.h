#pragma once
// The steps of the frame loops that later parts of the effect engine fill in: the effect view
// (camera and fog before drawing), the camera work and the effect lights. Unset hooks do nothing.
#include <functional>

struct effect_hooks_t {
    // Captures the view the effects draw with; marks it no longer current.
    std::function<void()> refresh_view;
    std::function<void()> mark_view_stale;
    // Advances the camera work by dt and applies it; empties it.
    std::function<void(double)> advance_camera_work;
    std::function<void()> reset_camera_work;
    // Gives the live light effects their device lights.
    std::function<void()> apply_lights;
};

effect_hooks_t& effect_hooks();
