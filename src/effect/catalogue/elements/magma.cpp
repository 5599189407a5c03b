#include "effect/catalogue/elements/magma.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr std::int32_t magma_layer = 5;
constexpr double magma_period = 0.1;
constexpr int magma_blobs = 8;
const D3DXVECTOR3 magma_gravity(0.0f, -30.0f, 0.0f);

void magma_blob(const D3DXVECTOR3& at, float discSize, float scale)
{
    const float size = (0.1f + 0.4f * effect_unit()) * discSize;
    const std::uint32_t alpha = 140u + effect_word() % 115u;
    const double lifetime = 0.8 + 0.4 * effect_unit_double();
    CBillboard* blob = hand_over("ball_02", new CBillboard(quad_desc(at, size, size, alpha << 24 | 0xC86432u),
                                                           lifetime, 5));
    if (!blob)
        return;
    const float q = scale / 9;
    D3DXVECTOR3 out;
    RandomDirection(&out);
    const float a = 5.0f - 4.0f * effect_unit();
    const float b = (2.0f + effect_unit()) * q;
    const float lift = 20.0f * (1.0f + effect_unit()) * q;
    const D3DXVECTOR3 velocity(a * b * out.x, a * out.y + lift, a * b * out.z);
    blob->positionTween = {&TweenBallistic, &EaseLinear, velocity, magma_gravity};
    blob->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
}

} // namespace

CMagma::CMagma(const D3DXVECTOR3& position, float scale)
    : CAnchoredEffect(magma_layer, position, registration::by_holder), scale(scale)
{
}

bool CMagma::Update(double dt)
{
    for (std::uint32_t k = ticks_in_frame(time, dt, magma_period); k > 0; --k)
        pulse();
    return true;
}

void CMagma::pulse() const
{
    const float m = 0.7f * scale;
    SpawnPrimitiveEaseQuarterRoot("circle_02", 0.5, anchor, 1.7f * m, 0xFFC89664, 5);
    SpawnPrimitiveEaseQuarterRoot("circle_02", 0.5, anchor, 1.7f * m, 0xC8000000, 2);
    for (int i = 0; i < magma_blobs; ++i)
        magma_blob(anchor, m, scale);
}

} // namespace efEffect
