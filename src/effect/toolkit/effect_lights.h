#pragma once
// Coloured point lights of the effects: a light swells to its radius during its fade-in and
// shrinks back during its fade-out, and a timer starts that fade-out after the hold. Every live
// light is handed to a free device light index each frame; index 0 is the scene's own.
#include "effect/toolkit/easing.h"
#include "effect/toolkit/spawned_effect.h"
#include "platform/d3d9/d3d9_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace efEffect {

class CLight : public CSpawnedEffect {
public:
    // Registered in group 16, dark until its first update; not yet in the light list.
    CLight(const D3DXVECTOR3& position, const D3DCOLORVALUE& colour, float radius, double fadeIn);
    // Leaves the light list and disables its device index.
    ~CLight() override;

    // Recomputes the level and the range and attenuations from it; an ending light finishes once
    // its fade-out has run.
    bool Update(double dt) override;

    D3DLIGHT9 light{};
    std::int32_t deviceIndex = -1;
    float radius;
    float quadraticFactor = 1.0f;
    float level = 0;
    // 0: the light record is left as built (the light never gives light).
    double fadeInTime;
    // 0 while not ending.
    double fadeOutTime = 0.0;
    bool ending = false;
    EaseFunction ease = &EaseLinear;
    // The record last handed to the device at deviceIndex: a different record enabled there
    // means another user has taken the index since.
    D3DLIGHT9 handed{};
};

// Ends its light: after the fade-in and the hold it starts the light's fade-out and finishes.
class CAutoLight : public CSpawnedEffect {
public:
    // Registered in group 16.
    CAutoLight(double endTime, double fadeOutTime);

    bool Update(double dt) override;

    CLight* light = nullptr;
    double endTime;
    double fadeOutTime;
};

// The timer of a new light that rises over fadeIn, holds and falls over fadeOut seconds.
// Beyond the light list's maximum the std::length_error "list too long" passes after the light
// and its timer were freed.
CAutoLight* SpawnLight(const D3DXVECTOR3& position, const D3DCOLORVALUE& colour, float radius, double fadeIn,
                       double hold, double fadeOut);

} // namespace efEffect

// Every live light in creation order.
extern std::vector<efEffect::CLight*> EffectLightList;
// The most lights the list holds.
extern std::size_t EffectLightListMax;

// Gives every light of the list to the device: a light keeps its index while that is still its
// own, otherwise takes the first free index from 1 below the device's MaxActiveLights. A light
// without one, or whose device call failed, is unlit this frame and tries again at the next.
void ApplyEffectLights();

namespace orvane::effect {

// Fills the registry's light hook with ApplyEffectLights.
void install_effect_lights();

} // namespace orvane::effect
