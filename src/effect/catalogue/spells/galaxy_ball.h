#pragma once
// The galaxy ball: sparks gather into a ball 12 units above the target, which crackles with
// lightning while it grows and then sends sixteen thunderbolts down round it, with shock rings
// facing the viewer and converging sparks. Violet (424) or golden (652).
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CGalaxyBall : public CCatalogueEffect {
public:
    CGalaxyBall(const D3DXVECTOR3& centre, double lifetime, float radius, float holdFraction, float fadeFraction,
                bool violet, double startTime);

    // Its discs once at 0.01 s; bolts around it until 0.2 s before the fade fraction of its
    // lifetime, coming faster as it grows; false from its lifetime on.
    bool Update(double dt) override;

private:
    void crackle(float reach) const;

    double lifetime;
    D3DXVECTOR3 centre;
    float radius;
    float holdFraction;
    float fadeFraction;
    bool violet;
    one_shots_t discs;
};

// The whole recipe: the gathering, the ground glow, the ball after the gathering, then the strikes.
void SpawnGalaxyBall(const D3DXVECTOR3& position, float scale, bool violet, double lifetime);

} // namespace efEffect
