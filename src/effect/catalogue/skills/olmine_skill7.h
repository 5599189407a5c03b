#pragma once
// A fire blast thrust forward along the facing: ground circles turned to the attack, a stream of
// 256 glowing balls along a line five sizes long (with smoke for 613), and the effect that drives a
// red-hot cone forward a step every 0.02 s while sparks stream along the direction.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

class CEffectModel;

namespace efEffect {

class COlmineSkill7 : public CCatalogueEffect {
public:
    // The lead cone and the sounds at once; `direction` is a unit vector.
    COlmineSkill7(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float size);

    // Ends with its tenth pair of cones, or at once when a cone's mesh cannot be made.
    bool Update(double dt) override;

    std::int32_t steps() const { return stepCount; }

private:
    void spark() const;

    D3DXVECTOR3 origin;
    D3DXVECTOR3 direction;
    float size;
    std::int32_t stepCount = 0;
    // Turns (0, 1, 0) onto the direction.
    D3DXMATRIX orientation;
};

// A cone of the blast in layer 5 with its texture and ring colours, or null (deleted) when its
// mesh cannot be made; the caller sets its motion.
CEffectModel* MakeOlmineCone(const D3DXVECTOR3& position, const D3DXVECTOR3& scale, const D3DXVECTOR3& axis,
                             double lifetime, float bottomRadius);

// The facing angle turns the blast: direction (sin angle, 0, cos angle). A scale of exactly 0 is 6.
void SpawnOlmineSkill7(const D3DXVECTOR3& position, bool withSmoke, float angle, float scale);

} // namespace efEffect
