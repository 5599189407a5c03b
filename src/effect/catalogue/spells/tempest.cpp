#include "effect/catalogue/spells/tempest.h"

#include "effect/catalogue/elements/catas_stone.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/fades.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double tempest_end = 7.0;
// The storm's own clock u starts here.
constexpr double storm_start = 0.8;
constexpr double fade_in_span = 2.0;
constexpr double fade_out_start = 5.0;
constexpr double darkening_time = 0.7;
constexpr double strikes_start = 1.4;
constexpr double strikes_end = 4.9;
constexpr double strike_period = 0.2;
constexpr double rocks_end = 3.5;
constexpr double rock_period = 0.1;

struct tempest_sound_t {
    double time;
    const char* names[2];
};

constexpr tempest_sound_t tempest_sounds[] = {
    {0.8, {"ef117b", "ef940b"}},
    {47.0 / 15.0, {"ef077b", nullptr}},
    {82.0 / 15.0, {"ef077b", nullptr}},
    {4.3, {"ef940b", nullptr}},
};

} // namespace

CTempest::CTempest(const D3DXVECTOR3& position, float spellScale)
    : CCatalogueEffect(16),
      position(position),
      spellScale(spellScale)
{
    LoadEffectFieldMap(holder, "eftest_tornad", effect_path::effect_model, false);
    HoldCameraWork();
    if (!holder.map || !holder.map->model)
        return;
    WalkEffectFrameHierarchy(holder, 0.0f);
    D3DXMATRIX scaling, world;
    D3DXMatrixScaling(&scaling, spellScale, spellScale, spellScale);
    D3DXMatrixTranslation(&world, position.x, position.y, position.z);
    D3DXMatrixMultiply(&world, &scaling, &world);
    holder.map->model->SetMatrix(world);
    holder.map->model->SetAnimation(0, 0.0);
    const D3DXVECTOR3 box = holder.boxMax - holder.boxMin;
    radius = 0.5f * std::sqrt(box.x * box.x + box.z * box.z) * spellScale;
    height = box.y * spellScale;
    play_sound("ef077b");
}

bool CTempest::Update(double dt)
{
    const double e = time;
    if (!holder.map || !holder.map->model || e >= tempest_end)
        return false;
    if (e < storm_start)
        return true;
    for (const tempest_sound_t& cue : tempest_sounds)
        if (crossed(e, dt, cue.time))
            for (const char* name : cue.names)
                if (name)
                    play_sound(name);
    const double u = e - storm_start;
    fade_funnel(u);
    if (crossed(u, dt, darkening_time))
        SpawnFieldFade(1.0, 0.0f, 0.0);
    if (u < strikes_start)
        return true;
    if (u < strikes_end)
        for (std::uint32_t k = ticks_in_frame(u, dt, strike_period); k > 0; --k)
            bolts();
    if (u < rocks_end)
        for (std::uint32_t k = ticks_in_frame(e, dt, rock_period); k > 0; --k)
            rock();
    return true;
}

// In from the top over 2 s, whole, then out from the bottom up from u = 5.
void CTempest::fade_funnel(double u)
{
    if (u < fade_in_span)
        SetEffectFieldMapGradient(holder, float(1.5 * u), float(1.5 * u - 2.0));
    else if (u >= fade_out_start)
        SetEffectFieldMapGradient(holder, float(1.5 * (7.0 - u)), float(1.5 * (7.0 - u) - 2.0));
    else
        WalkEffectFrameHierarchy(holder, 1.0f);
}

// Two bolts straight down the funnel at a point between 0.1 and 0.7 of its radius.
void CTempest::bolts() const
{
    const float a = effect_turn * effect_unit();
    const float d = 0.7f * radius - 0.6f * radius * effect_unit();
    const D3DXVECTOR3 foot(position.x + d * std::cos(a), position.y, position.z + d * std::sin(a));
    const D3DXVECTOR3 top = foot + D3DXVECTOR3(0.0f, height, 0.0f);
    const D3DXVECTOR3 middle = foot + D3DXVECTOR3(0.0f, 0.5f * height, 0.0f);
    for (const float width : {1.0f, 0.5f})
        new ::CLightningVolt(top, middle, foot, width, 0.7, 0.0f, 0);
}

// The rocks keep their own sizes and distances whatever the spell's scale.
void CTempest::rock() const
{
    const char* model = (effect_word() & 1u) == 0 ? "effect\\space_stone01" : "effect\\space_stone02";
    const float s1 = 0.6f + 0.3f * effect_unit();
    const float s2 = (0.7f + 0.7f * effect_unit()) * s1;
    const float depth = 40.0f * s2;
    const float a = effect_turn * effect_unit();
    const float c = 80.0f - 32.0f * effect_unit();
    const float m = std::sqrt(effect_unit());
    const D3DXVECTOR3 start(position.x + m * c * std::cos(a), position.y - depth, position.z + m * c * std::sin(a));
    const float spin = 2.4f * 3.1415927f * effect_unit() - 1.2f * 3.1415927f;
    const double lifetime = (0.8 + 0.4 * effect_unit()) * 3.0;
    new CCatasStone(model, D3DXVECTOR3(s1, s2, s1), start, depth + 120.0f, spin, lifetime);
    play_sound((effect_word() & 1u) == 0 ? "ef073" : "ef060");
}

} // namespace efEffect
