#pragma once
// The rain of fire: for 1.6 s a fire ball every 0.015 s shoots in at a slant onto a band 60 units
// wide, from 0.8 s to 2.0 s the ground erupts every 0.05 s around the target (an impact burst,
// sparks and chips in turn, and a pair of sprite explosions, with crackling), and the attack ends
// at 3.2 s. It stands for itself on the screen by one large hidden rectangle, which outlives its
// own lifetime and stays until the end.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/catalogue/pattern/timeline.h"

#include <cstdint>
#include <vector>

namespace efEffect {

class CSpecialFire : public CCatalogueEffect {
public:
    // The balls come from (sin angle, cos angle): 0 straight down, a quarter turn from the right.
    CSpecialFire(const D3DXVECTOR3& position, float angle);

    bool Update(double dt) override;
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    void rain_ball();
    void erupt();

    // Released in reverse: the rectangle, then the field's fade back to full brightness starts,
    // then the textures go.
    CEffectAssets assets;
    field_fade_at_end_t fade;
    owned_particle_t rectangle;
    D3DXVECTOR3 target;
    float angle;
    std::uint32_t impacts = 0;
    one_shots_t closing;
};

// The rain below the camera's look-at point (6 units lower, one unit nearer than the request's
// position), the balls coming from up and to the left.
CSpecialFire* SpawnSpecialFireAtView(const SEffectRequest& request);

} // namespace efEffect
