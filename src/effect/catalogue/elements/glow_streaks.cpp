#include "effect/catalogue/elements/glow_streaks.h"

#include "effect/catalogue/pattern/particle_recipe.h"

namespace efEffect {
namespace {

// The streak starts transparent and its alpha channel brings the colour's alpha in.
template <typename Particle>
Particle* streak_toward(Particle* streak, const D3DXVECTOR3& to, std::uint32_t colour, EaseFunction alphaCurve)
{
    if (!streak)
        return nullptr;
    streak->positionTween = {&TweenLerp3, &EaseSqrt, to, {}};
    streak->alphaTween = {&TweenLerp, alphaCurve, float(colour >> 24) / 255.0f, 0.0f};
    return streak;
}

SBillboardDesc streak_desc(const D3DXVECTOR3& from, std::uint32_t colour, float size)
{
    return quad_desc(from, size, size, colour & 0x00FFFFFFu);
}

} // namespace

CBillboard* SpawnFlickerStreak(const D3DXVECTOR3& from, const D3DXVECTOR3& to, std::uint32_t colour, float size,
                               double lifetime)
{
    CBillboard* streak = hand_over("ball_02", new CBillboard(streak_desc(from, colour, size), lifetime, 5));
    return streak_toward(streak, to, colour, &EaseFlicker);
}

CBBAfter* SpawnCrossStreak(const D3DXVECTOR3& from, const D3DXVECTOR3& to, std::uint32_t colour, float size,
                           double lifetime)
{
    CBBAfter* streak = hand_over("cross_00", new CBBAfter(streak_desc(from, colour, size), 5, lifetime));
    if (streak)
        streak->depthTest = false;
    return streak_toward(streak, to, colour, &EaseAbsSin10);
}

} // namespace efEffect
