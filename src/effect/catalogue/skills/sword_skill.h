#pragma once
// A ground-cleaving sword stroke in a facing: three stretched bands with ground quads and rings
// 0.1 s apart at the stroke point ahead of the origin, a stream of sparks thrown up from the
// stroke's line, and in the strong form three arcs of lightning over it. It lives 0.6 s.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"

#include <cstdint>

namespace efEffect {

class CSwordSkill : public CCatalogueEffect {
public:
    // Registered in group 16; plays the opening sounds. The facing is a yaw in radians.
    CSwordSkill(const D3DXVECTOR3& position, float facing, bool lightning, float size, float height);

    // Band sets at 0.1, 0.2 and 0.3 s (no more however long a frame), sparks every 0.02 s from
    // 0.1 s, the lightning once at 0.1 s; ends at 0.6 s.
    bool Update(double dt) override;

    std::int32_t BandSets() const { return bandSets; }

private:
    void LayBandSet() const;
    void ThrowSpark() const;
    void StrikeLightning() const;

    D3DXVECTOR3 position;
    float size;
    float height;
    float facing;
    bool lightning;
    std::int32_t bandSets = 0;
    one_shots_t strike;
    // Ahead of the origin along the facing, and the stroke point.
    D3DXVECTOR3 forward;
    D3DXVECTOR3 strokePoint;
};

} // namespace efEffect
