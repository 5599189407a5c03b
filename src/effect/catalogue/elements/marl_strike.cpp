#include "effect/catalogue/elements/marl_strike.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_shapes.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr std::uint32_t marl_impact_bit = 1;
// The share of the squash time the bulge takes; the model then rests at its own shape.
constexpr double marl_bulge_share = 0.7;

} // namespace

CMarlStrike::CMarlStrike(EffectFieldMap* model, const marl_strike_t& strike)
    : CCatalogueEffect(16),
      model(model),
      strike(strike)
{
}

bool CMarlStrike::Update(double /*dt*/)
{
    const double t = time;
    const marl_strike_t& s = strike;
    // The end test comes first: a frame jumping past the end skips the impact.
    if (!model || !model->map || !model->map->model || t >= s.fallTime + s.squashTime + s.fadeTime)
        return false;
    place(t);
    if (t >= s.fallTime + s.squashTime)
        WalkEffectFrameHierarchy(*model, float(1.0 - (t - s.fallTime - s.squashTime) / s.fadeTime));
    if (impact.due(marl_impact_bit, t, s.fallTime))
        land();
    return true;
}

void CMarlStrike::place(double t) const
{
    const marl_strike_t& s = strike;
    const float f = float(std::min(1.0, t / s.fallTime));
    D3DXVECTOR3 scale(s.modelScale, s.modelScale, s.modelScale);
    const double bulge = marl_bulge_share * s.squashTime;
    if (t >= s.fallTime && t < s.fallTime + bulge) {
        const float sigma = float(std::sin(3.14159265358979 * (t - s.fallTime) / bulge));
        scale = {s.modelScale * (1 + sigma), s.modelScale * (0.5f + 0.5f * (1 - sigma)), s.modelScale * (1 + sigma)};
    }
    D3DXMATRIX scaling, turn, world;
    D3DXMatrixScaling(&scaling, scale.x, scale.y, scale.z);
    D3DXMatrixRotationY(&turn, s.heading + f * s.spin);
    D3DXMatrixMultiply(&world, &scaling, &turn);
    world._41 = s.target.x;
    world._42 = s.target.y + (1 - f) * s.dropHeight;
    world._43 = s.target.z;
    model->map->model->SetMatrix(world);
}

// Smoke already 0.4 s into its life, two flat shock rings 0.07 s apart and the crash.
void CMarlStrike::land() const
{
    const float size = strike.size;
    const D3DXVECTOR3 smokeAt = strike.target + D3DXVECTOR3(0, 0.175f * size, 0);
    for (int i = 0; i < 2; ++i) {
        auto* smoke = new CSmoke(smokeAt, 1.0f, 0.0f, 0.7f * size, 0xA0F0F0F0, nullptr, 0.015);
        smoke->time = 0.4;
    }
    for (int i = 0; i < 2; ++i)
        if (CEffectModel* ring = SpawnCylinderModelEx(strike.target, 2 * size, 0x506464C8, 0x64C85032, 1.0f, 0.7))
            ring->time = delayed_start(0.07 * i);
    for (const char* sound : {"ef060", "ef061", "ef803"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
