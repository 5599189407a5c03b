#include "effect/catalogue/elements/wind_pieces.h"

#include "effect/catalogue/elements/mirrored_uv.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr float wind_piece_half_turn = 3.1415927f;

} // namespace

bool SpawnWindPiece(const D3DXVECTOR3& position, std::uint32_t colour, float size, float endSize, float orbitRadius,
                    float startAngle, std::int32_t group, double lifetime)
{
    const float spin = effect_unit() * effect_turn;
    const D3DXVECTOR4 uv = random_mirrored_uv();
    const SBillboardDesc desc(position, size, size, spin, colour, uv);
    CPrimitive* piece = hand_over("wind_00", new CPrimitive(desc, group, false, D3DXVECTOR3(0, 1, 0), lifetime));
    if (!piece)
        return false;
    const float life = float(lifetime);
    piece->positionTween = {&TweenOrbit, &EaseLinear, D3DXVECTOR3(startAngle, 0, orbitRadius),
                            D3DXVECTOR3(startAngle + wind_piece_half_turn * life, 0, orbitRadius)};
    piece->sizeTween = {&TweenLerp2, &EaseSquare, D3DXVECTOR2(endSize, endSize), {}};
    piece->rotationTween = {&TweenLerp, &EaseLinear, spin + effect_turn * life, 0.0f};
    piece->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    return true;
}

CBillboard* SpawnWindSpinner(const D3DXVECTOR3& position, float size, float endSize, std::uint32_t colour,
                             std::int32_t group, double lifetime)
{
    const float spin = effect_unit() * effect_turn;
    const SBillboardDesc desc(position, size, size, spin, colour, {0, 0, 1, 1});
    CBillboard* glow = hand_over("wind_03", new CBillboard(desc, lifetime, group));
    if (!glow)
        return nullptr;
    glow->sizeTween = {&TweenLerp2, endSize > size ? &EaseSqrt : &EaseSquare, D3DXVECTOR2(endSize, endSize), {}};
    glow->rotationTween = {&TweenLerp, &EaseLinear, spin + effect_turn * float(lifetime), 0.0f};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.3f, 0.7f};
    glow->depthTest = false;
    return glow;
}

} // namespace efEffect
