#include "effect/catalogue/support/heal_cross.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"

namespace efEffect {
namespace {

// The halo starts at this share of the star's size and swells to the next.
constexpr float heal_cross_halo_start = 0.3f;
constexpr float heal_cross_halo_top = 0.4f;

// Both particles: swell to the size at half their life and back, fade in over the first tenth
// and out after 60 %, drawn over the scene, held back by the delay.
void heal_cross_finish(CBillboard& particle, float size, double delay)
{
    particle.sizeTween = {&TweenLerp2, &EaseSineArch, D3DXVECTOR2(size, size), {}};
    particle.alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.6f};
    particle.depthTest = false;
    particle.age = delayed_start(delay);
}

} // namespace

void SpawnHealCross(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size, float rotation,
                    double delay)
{
    SBillboardDesc star = quad_desc(position, 0.0f, 0.0f, colour);
    star.rotation = rotation;
    if (CBillboard* particle = hand_over("cross_01", new CBillboard(star, lifetime, 5)))
        heal_cross_finish(*particle, size, delay);

    // A third of the colour's alpha, in whole steps: alpha 2 leaves the halo invisible.
    const std::uint32_t haloAlpha = (colour >> 24) / 3;
    const float haloSize = heal_cross_halo_start * size;
    const SBillboardDesc halo = quad_desc(position, haloSize, haloSize, (colour & 0x00FFFFFFu) | haloAlpha << 24);
    if (CBillboard* particle = hand_over("circle_01", new CBillboard(halo, lifetime, 5)))
        heal_cross_finish(*particle, heal_cross_halo_top * size, delay);
}

} // namespace efEffect
