#pragma once
// The pieces skill hit 10, its column impact and the thrust hit are built from: a tapered band
// mesh graded in colour and alpha from its top ring to its bottom ring, and a disc that grows and
// pulses out while it faces along an axis.
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"

#include <cstdint>

namespace efEffect {

struct skill_band_t {
    SEffectModelDesc desc;
    double lifetime;
    float topRadius;
    float bottomRadius;
    const char* texture;
    // Red, green and blue bytes of the top and the bottom ring, and their start alphas.
    std::uint32_t topRgb;
    std::uint32_t bottomRgb;
    std::int32_t topAlpha;
    std::int32_t bottomAlpha;
    D3DXVECTOR3 axis;
};

// Group 5, turned onto the axis. Null (nothing left behind) when the mesh cannot be made; the
// caller sets the tweens.
CEffectModel* make_skill_band(const skill_band_t& band, std::uint32_t segments = 16);

// The column of the skill hits: copper at its top ring to sky blue at its foot, "effect01" on a
// window that shrinks to the whole texture, pulsing in and out; the caller sets its growth.
CEffectModel* make_skill_column(const D3DXVECTOR3& position, const D3DXVECTOR3& scale, float turn, double lifetime,
                                const D3DXVECTOR3& axis);

struct skill_disc_t {
    const char* texture;
    D3DXVECTOR3 position;
    float rotation;
    std::uint32_t colour;
    D3DXVECTOR3 axis;
    double lifetime;
    float size;
    float rise;
    float fallFrom;
};

// Group 5: grows from nothing to the size along the square root, its alpha rising until `rise`
// and falling from `fallFrom`. Null when it was refused.
CPrimitive* spawn_skill_disc(const skill_disc_t& disc);

} // namespace efEffect
