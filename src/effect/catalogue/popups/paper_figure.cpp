#include "effect/catalogue/popups/paper_figure.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/support/combo.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr double figure_lifetime = 1.0;
constexpr std::int32_t figure_group = 2;
constexpr double follow_up_delay = 0.7;

// Along the figure's rise, towards its resting point; straight up when that is the point itself.
D3DXVECTOR3 figure_axis(float size)
{
    return {0, size < 0.0f ? -1.0f : 1.0f, 0};
}

void spawn_figure(const D3DXVECTOR3& position, float size)
{
    const SBillboardDesc desc = quad_desc(position, 0.0f, 0.0f, 0xFFFFFFFF);
    CPrimitive* figure = hand_over("shikigami", new CPrimitive(desc, figure_group, true, figure_axis(size),
                                                               figure_lifetime));
    if (!figure)
        return;
    figure->faceCamera = true;
    figure->positionTween = {&TweenLerp3, &EasePopSettle, position + D3DXVECTOR3(0.0f, size, 0.0f), {}};
    figure->sizeTween = {&TweenPop, &EaseLinear, {0.5f * size, 0.5f * size}, {}};
    figure->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.9f};
}

void delay_combo(CCombo* combo)
{
    combo->time = delayed_start(follow_up_delay);
}

} // namespace

float EasePopSettle(double x)
{
    const double t = std::min(1.0, x / 0.6);
    if (t < 0.5)
        return float(3.0 * std::sqrt(2.0 * t));
    const double fall = 2.0 * t - 1.0;
    return float(3.0 - 2.0 * fall * fall);
}

void SpawnShikigami(const D3DXVECTOR3& position, float size)
{
    spawn_figure(position, size);
    delay_combo(new CCombo(position, 0x643232C8, 0x783232C8, false, 5, size));
    delay_combo(new CCombo(position, 0x32FFFFFF, 0x3CFFFFFF, true, 2, size));
    orvane::effect::catalogue().SpawnBall02Trail(position, 0xC83232C8, size, 5, follow_up_delay);
    orvane::effect::play_sound("ef082", follow_up_delay);
    orvane::effect::play_sound("ef109", follow_up_delay);
}

} // namespace efEffect
