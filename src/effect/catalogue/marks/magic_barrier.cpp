#include "effect/catalogue/marks/magic_barrier.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {
namespace {

constexpr double piece_period = 0.3;
constexpr double piece_lifetime = 1.6;
constexpr std::int32_t piece_group = 5;
constexpr float piece_swell = 1.7f;

} // namespace

CMagicBarrier::CMagicBarrier(const D3DXVECTOR3& position, float size, std::uint32_t colour, std::int32_t intensity)
    : CTintedFloorMark(position, size, colour, intensity)
{
}

bool CMagicBarrier::Update(double dt)
{
    if (!active())
        return true;
    for (std::uint32_t i = ticks_in_frame(time, paused_step(dt, updateMask), piece_period); i > 0; --i)
        SpawnPiece(0.0);
    return true;
}

void CMagicBarrier::SpawnPiece(double startAge) const
{
    const D3DXVECTOR3 above = anchor + D3DXVECTOR3(0.0f, size, 0.0f);
    CBillboard* piece = hand_over("mag_deff", new CBillboard(quad_desc(above, size, size, colour), piece_lifetime,
                                                             piece_group));
    if (!piece)
        return;
    piece->sizeTween = {&TweenLerp2, &EaseSqrt, {piece_swell * size, piece_swell * size}, {}};
    piece->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.7f};
    piece->age = startAge;
}

} // namespace efEffect
