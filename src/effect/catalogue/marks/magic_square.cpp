#include "effect/catalogue/marks/magic_square.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"

namespace efEffect {
namespace {

constexpr double square_period = 0.1;
constexpr double square_lifetime = 0.5;
constexpr std::int32_t square_group = 5;
constexpr float square_lift = 0.3f;

} // namespace

CMagicSquare::CMagicSquare(const D3DXVECTOR3& position, std::uint32_t colour, float spin, float size,
                           double duration)
    : CGroundMark(position, true),
      duration(duration),
      size(size),
      colour(colour),
      spin(spin)
{
}

bool CMagicSquare::Update(double dt)
{
    if (askedToEnd && time >= duration)
        return false;
    for (std::uint32_t i = ticks_in_frame(time, dt, square_period); i > 0; --i)
        LaySpinningSquare(anchor, size, colour, spin, time);
    return true;
}

void LaySpinningSquare(const D3DXVECTOR3& position, float size, std::uint32_t colour, float spin, double elapsed)
{
    const auto turn = float(elapsed * double(spin));
    const SBillboardDesc desc(position + D3DXVECTOR3(0.0f, square_lift, 0.0f), size, size, turn, colour, {0, 0, 1, 1});
    CPrimitive* square = hand_over("s_ring0", new CPrimitive(desc, square_group, false, {0, 1, 0}, square_lifetime));
    if (!square)
        return;
    square->rotationTween = {&TweenLerp, &EaseLinear, turn + 0.2f * spin, 0.0f};
    square->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
}

} // namespace efEffect
