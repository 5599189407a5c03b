#pragma once
// One crystal of the ice bomb: at its first 0.01 s it shoots an ice spike out of the ground along
// its direction, with wind at its foot, glows, sparkles and heal crosses; the spike shatters when
// its life is over. The middle crystal closes the bomb with its sounds.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_assets.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CCrushIce : public CCatalogueEffect {
public:
    // Registers itself and holds "ice_00", "cross_00" and "wind_00" while it lives; `lifetime`
    // counts from its own start (a negative time set afterwards delays it).
    CCrushIce(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float scale, bool centre, double lifetime);

    // "ef376" and "ef051" at 0.01 s; the build at the first 0.01 s tick, once however long the
    // frame. Every crystal ends at its lifetime once built; the middle one then plays "ef095" and
    // "ef376", with "ef806" from scale 0.6 and "ef803" from 0.8.
    bool Update(double dt) override;

    double Lifetime() const { return lifetime; }
    const D3DXVECTOR3& Position() const { return position; }
    const D3DXVECTOR3& Direction() const { return direction; }
    float Scale() const { return scale; }
    bool Centre() const { return centre; }
    bool Built() const { return ticks != 0; }

private:
    void Build() const;
    void PlayClosingSounds() const;

    CEffectAssets assets;
    double lifetime;
    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float scale;
    std::int32_t ticks = 0;
    bool centre;
    one_shots_t moments;
};

} // namespace efEffect
