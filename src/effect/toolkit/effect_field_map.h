#pragma once
// The map-sized models of the big spells: a field map shared between effects by file path, its
// bounding box, and an alpha over the whole model or fading linearly over its height.
#include "effect/toolkit/easing.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

class D3DMesh;
namespace orvane::scene {
class CFieldMap;
}

struct EffectFieldMap {
    EffectFieldMap() = default;
    EffectFieldMap(const EffectFieldMap&) = delete;
    EffectFieldMap& operator=(const EffectFieldMap&) = delete;
    // Lets go of the map.
    ~EffectFieldMap();

    // Of the gradient: 0 x, 1 y (height), 2 z.
    std::int32_t axis = 1;
    // One reference; null when none is loaded.
    orvane::scene::CFieldMap* map = nullptr;
    D3DXVECTOR3 boxMin;
    D3DXVECTOR3 boxMax;
    // The factor at boxMax along the axis (the only one when uniform) and at boxMin.
    float topAlpha = 1.0f;
    float bottomAlpha = 1.0f;
    // Null: one alpha for the whole model; otherwise the gradient's curve.
    EaseFunction ease = nullptr;
};

// Lets go of the holder's map, then shares a loaded map of the resolved path (unless forceNew)
// or loads one with its material text (the "txt" beside it, when there is one) and measures its
// box. False, with no map held, when the model does not load.
bool LoadEffectFieldMap(EffectFieldMap& holder, const char* fileName, std::int32_t category, bool forceNew);
// One alpha factor for the whole model; nothing when it is already that.
void WalkEffectFrameHierarchy(EffectFieldMap& holder, float alpha);
// The top's factor falling linearly to the base's over the height; nothing when already so.
void SetEffectFieldMapGradient(EffectFieldMap& holder, float topAlpha, float bottomAlpha);
// The holder's alpha on one mesh container of the model.
void ApplyEffectFieldMapAlpha(D3DMesh& container, const EffectFieldMap& holder);
