#include "effect/catalogue/skills/knife_whirl.h"

#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/skills/knife_bursts.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double knife_whirl_burst_delay = 0.15;
constexpr float knife_whirl_half_pi = 1.5707964f;

// The gust: a "wind_00" quad lying flat, growing from 0.3 sizes while it turns back once and its
// pivot circles the centre at 0.5.
void knife_whirl_gust(const D3DXVECTOR3& position, float scale, float angle)
{
    const float rotation = angle + knife_whirl_half_pi;
    SBillboardDesc desc = quad_desc(position, 0.3f * scale, 0.3f * scale, 0xC86464C8u);
    desc.pivot = D3DXVECTOR2(knife_whirl_half_pi, 5.0f * knife_whirl_half_pi);
    desc.rotation = rotation;
    CPrimitive* gust = hand_over("wind_00", new CPrimitive(desc, 5, false, D3DXVECTOR3(0, 1, 0), 0.3));
    if (!gust)
        return;
    gust->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(scale, scale), {}};
    gust->rotationTween = {&TweenLerp, &EaseLinear, rotation - effect_turn, 0.0f};
    gust->pivotTween = {&ApplyPivotOrbit2, &EaseLinear, D3DXVECTOR2(0.5f, 0.5f), {}};
    gust->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    gust->depthTest = false;
}

} // namespace

CKnifeSkill04::CKnifeSkill04(const D3DXVECTOR3& centre, float scale)
    : CCatalogueEffect(16, registration::self, delayed_start(knife_whirl_burst_delay)), centre(centre), scale(scale)
{
}

bool CKnifeSkill04::Update(double)
{
    SpawnKnifeSprayBurst(centre, scale);
    return false;
}

void SpawnKnifeSkill04(const D3DXVECTOR3& position, float scale, float angle)
{
    knife_whirl_gust(position, scale, angle);
    const D3DXVECTOR3 ahead(std::sin(angle), 0.0f, std::cos(angle));
    new CKnifeSkill04(position + ahead * (0.8f * scale), scale);
    orvane::effect::play_sound("ef907");
}

} // namespace efEffect
