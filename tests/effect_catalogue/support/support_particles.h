#pragma once
// The particles of group 5 sorted by what made them: the healing's spiral and fountain crosses
// (they age half again as fast), the heal crosses' stars and halos, the point cure's swirls,
// balls, crosses and ring, the enchant aura's streaks.
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/vertex_mgr.h"

#include <vector>

namespace orvane::test {

inline std::vector<const CBillboard*> group_five_particles()
{
    std::vector<const CBillboard*> found;
    if (const CVertexMgr* batch = VertexMgrTable[5])
        for (const CBillboard* particle : batch->particles)
            if (particle)
                found.push_back(particle);
    return found;
}

inline bool is_spiral_cross(const CBillboard& p)
{
    return p.timeScale == 1.5 && p.positionTween.interpolator == &TweenLerp3;
}

inline bool is_fountain_cross(const CBillboard& p)
{
    return p.timeScale == 1.5 && p.positionTween.interpolator == &TweenBallistic;
}

// A heal cross's star or halo: both swell along the sine arch, unmoved.
inline bool is_heal_cross_part(const CBillboard& p)
{
    return p.timeScale == 1.0 && p.sizeTween.ease == &EaseSineArch && TweenKeeps(p.positionTween);
}

// A streak of the enchant aura: turned to the camera on its axis, 0.4 s long.
inline bool is_enchant_streak(const CBillboard& p)
{
    const auto* primitive = dynamic_cast<const CPrimitive*>(&p);
    return primitive && primitive->faceCamera && p.lifetime == 0.4;
}

template <typename Kind>
std::vector<const CBillboard*> particles_where(Kind kind)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : group_five_particles())
        if (kind(*particle))
            found.push_back(particle);
    return found;
}

} // namespace orvane::test
