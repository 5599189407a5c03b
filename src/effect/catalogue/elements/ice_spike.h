#pragma once
// The ice spikes that burst out of the ground: textured three- or four-sided double pyramids that
// grow in 0.16 s, stand, and at the end of their 0.8 s shatter into flying shards, sparkles and
// ice chips.
#include "effect/catalogue/elements/ice_curves.h"
#include "effect/toolkit/effect_model.h"

#include <cstdint>
#include <string>

class D3DTexture;

namespace efEffect {

// The end of an ice spike's life: the mesh bursts into its triangles and, with a strength other
// than 0, two sparkles fly off and four chips fall. Answers false (the model ends).
bool ShatterIceSpike(CEffectModel& model);

// One spike of an ice cluster, or another crystal of the same make (its lifetime, growth and end
// given).
struct ice_spike_t {
    // Its foot.
    D3DXVECTOR3 position;
    // What it grows along (made a unit vector by the model).
    D3DXVECTOR3 axis;
    // Its girth and its full height.
    float width;
    float height;
    // Seconds it has already lived when it is made.
    double age;
    // How far its sparkles and chips fly; 0 shatters it into shards only.
    std::int32_t shatter;
    double lifetime = 0.8;
    EaseFunction growth = &EaseRamp20;
    CEffectModel::EndHandler onEnd = &ShatterIceSpike;
    // Starts flat at its girth, or else from nothing.
    bool startsFlat = true;
    // Its turn about the axis.
    float spin = 0;
    D3DXVECTOR4 uvWindow{0, 0, 2, 3};
    // Sides of the mesh (0: three or four at random) and its rings.
    std::uint32_t segments = 0;
    std::uint32_t rings = 2;
    // The alpha toward the far tip (the near one is opaque): below 0 it clears before the tip.
    std::int32_t farAlpha = -240;
    // The texture creeps along the crystal over its life.
    bool uvCreep = true;
    // Grows along `axis`; otherwise stands upright.
    bool aimAxis = true;
    // How far above its position it starts; it falls onto it, landing at half its life.
    float drop = 0;
};

// The spike's model, registered; null when its mesh could not be made (the model is then
// deleted). Draws one word of the effects' generator for a mesh of three or four sides, then two
// for the texture creep.
CEffectModel* SpawnIceSpike(const ice_spike_t& spike);

// A shatter strength: the reach's whole part (2 s for a spike of width s), 0 for none or a negative
// reach, the largest int beyond it.
std::int32_t ice_shatter_strength(float reach);

// A glow at the foot or along an ice spike: a "ball_02" of group 5 that fades in and out, drawn over
// the scene, after `delay` seconds.
void SpawnIceGlow(const D3DXVECTOR3& position, float size, std::uint32_t colour, double lifetime, double delay = 0);

// The model's mesh bursts into its triangles, textured as it was drawn.
void BurstIntoShards(CEffectModel& model);

// The file name of the texture without folder and extension, at most 511 characters; empty
// without a texture.
std::string ice_texture_name(const D3DTexture* texture);

} // namespace efEffect
