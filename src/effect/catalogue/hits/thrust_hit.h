#pragma once
// The thrust hit of a stab or lance blow: two cones of light open around the blow's direction,
// rings run out along it and four spikes shoot from its point, warm or (for the ice thrust) cold.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CHitThrust2 : public CCatalogueEffect {
public:
    // The direction is used as given (not normalised): its length scales how far the rings run.
    CHitThrust2(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool cold, float size);

    // Ends at 0.35 s, or at once when a cone's mesh cannot be made.
    bool Update(double dt) override;

private:
    bool open_cones();
    void send_rings(double dt) const;
    void shoot_spikes(double dt);

    CEffectAssets assets;
    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float size;
    bool cold;
    std::int32_t spikeCount = 0;
    one_shots_t opening;
};

} // namespace efEffect
