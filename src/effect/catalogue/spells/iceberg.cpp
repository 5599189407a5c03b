#include "effect/catalogue/spells/iceberg.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"
#include "effect/toolkit/effect_view.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double iceberg_end = 6.8;
constexpr double frost_time = 0.5;
constexpr double growth_end = 1.27;
constexpr double growth_period = 0.01;
constexpr double summit_time = 2.0;
constexpr double second_ring_time = 2.7;
constexpr double flash_end = 3.5;
constexpr double flash_period = 0.05;
constexpr double crack_time = 2.9;
constexpr double crack_end = 3.7;
constexpr double shatter_time = 4.9;
constexpr double dust_span = 0.6;
constexpr double dust_period = 0.01;
constexpr double freeze_time = 6.2;

constexpr std::uint32_t ice_blue = 0x6464C8u;
constexpr std::uint32_t ice_violet = 0x643296u;
constexpr std::uint32_t frost_bright = 0xFF6464C8u;
constexpr std::uint32_t frost_violet = 0xA0643296u;
constexpr int shatter_crosses = 64;
constexpr int shatter_shards = 64;

// 160 to 239 as the top byte over the colour.
std::uint32_t random_alpha(std::uint32_t rgb)
{
    return (0xA0u + effect_word() % 80u) << 24 | rgb;
}

void falling_sparkle(const char* texture, const D3DXVECTOR3& centre, float reach, float size, float rotation,
                     std::uint32_t colour, double lifetime, bool blinking)
{
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    const D3DXVECTOR3 at = centre + direction * (effect_unit() * reach);
    SBillboardDesc desc = quad_desc(at, size, size, colour);
    desc.rotation = rotation;
    CBillboard* sparkle = hand_over(texture, new CBillboard(desc, lifetime, 5));
    if (!sparkle)
        return;
    sparkle->positionTween = {&TweenOffset3, &EaseSquare,
                              D3DXVECTOR3(0.0f, -(4.0f + 2.0f * effect_unit()) * size, 0.0f), {}};
    if (blinking)
        sparkle->alphaTween = {&TweenEnvelope, &EaseFlicker, 0.0f, 1.0f};
}

// A point of the half sphere of that radius around the position that faces the viewer.
D3DXVECTOR3 burst_point(const D3DXVECTOR3& position, float reach, const D3DXMATRIX& turn)
{
    D3DXVECTOR3 d;
    RandomDirection(&d);
    const D3DXVECTOR3 upper(d.x * reach, std::fabs(d.y * reach), d.z * reach);
    D3DXVECTOR3 offset;
    D3DXVec3TransformNormal(&offset, &upper, &turn);
    return position + offset;
}

struct shard_picture_t {
    const char* texture;
    D3DXVECTOR4 uv;
};

// "ice_04" shows its lower-right quarter; "ice_05" one of its upper two or its lower-right.
shard_picture_t shard_picture()
{
    if (effect_nonnegative() % 2 == 0)
        return {"ice_04", {0.5f, 0.5f, 1.0f, 1.0f}};
    switch (effect_nonnegative() % 3) {
    case 0:
        return {"ice_05", {0.0f, 0.0f, 0.5f, 0.5f}};
    case 1:
        return {"ice_05", {0.5f, 0.0f, 1.0f, 0.5f}};
    default:
        return {"ice_05", {0.5f, 0.5f, 1.0f, 1.0f}};
    }
}

} // namespace

CIceberg::CIceberg(const D3DXVECTOR3& position, const D3DXVECTOR3& extents, float spellScale)
    : CCatalogueEffect(16),
      position(position),
      spellScale(spellScale),
      radius(70.0f * extents.x),
      height(60.0f * extents.y)
{
    LoadEffectFieldMap(holder, "ice04", effect_path::effect_model, false);
    WalkEffectFrameHierarchy(holder, 1.0f);
    HoldCameraWork();
    if (holder.map && holder.map->model) {
        D3DXMATRIX scaling, world;
        D3DXMatrixScaling(&scaling, extents.x, extents.y, extents.z);
        D3DXMatrixTranslation(&world, position.x, position.y, position.z);
        D3DXMatrixMultiply(&world, &scaling, &world);
        holder.map->model->SetMatrix(world);
        holder.map->model->SetAnimation(0, 0.0);
        orvane::scene::CModel::UpdateAll(0.0, nullptr);
    }
    play_sound("ef077b");
}

bool CIceberg::Update(double dt)
{
    const double e = time;
    if (!holder.map || !holder.map->model || e >= iceberg_end)
        return false;
    const double p = e - dt;
    if (crossed(e, dt, frost_time))
        frost_ring();
    if (e >= 0.0 && p < growth_end)
        growth_sparkles(p, ticks_in_frame(e, dt, growth_period));
    if (crossed(e, dt, summit_time))
        summit();
    if (crossed(e, dt, second_ring_time))
        SpawnBillboardEaseQuarterRoot("circle_11", 0.7, position + D3DXVECTOR3(0.0f, height, 0.0f),
                                      1.5f * 30.0f * spellScale, frost_bright, 5);
    if (e >= second_ring_time && p < flash_end)
        for (std::uint32_t k = ticks_in_frame(e, dt, flash_period); k > 0; --k)
            top_flash();
    if (crossed(e, dt, crack_time))
        play_sound("ef806");
    if (e >= crack_time && p < crack_end)
        for (std::uint32_t k = ticks_in_frame(e, dt, flash_period); k > 0; --k)
            play_sound("ef005");
    if (crossed(e, dt, shatter_time))
        shatter();
    if (e >= shatter_time && p < shatter_time + dust_span)
        dust(p, ticks_in_frame(e, dt, dust_period));
    if (e >= freeze_time)
        holder.map->model->flags &= std::uint8_t(~orvane::scene::CModel::animated);
    return true;
}

void CIceberg::frost_ring() const
{
    const float k = 30.0f * spellScale;
    SpawnBillboardEaseQuarterRoot("circle_11", 1.0, position, 0.8f * k, frost_bright, 5);
    SpawnCylinderModel(position, 0.7f * k, frost_violet, frost_bright, 1.0f, 1.2);
    SpawnCylinderModelEx(position, 1.6f * k, frost_violet, frost_bright, 1.0f, 1.2);
    // Two bars growing across each other into a diagonal cross.
    const D3DXVECTOR2 starts[] = {{0.4f * k, 0.0f}, {0.0f, 0.4f * k}};
    const D3DXVECTOR2 ends[] = {{0.4f * k, 1.6f * k}, {1.6f * k, 0.4f * k}};
    for (int i = 0; i < 2; ++i) {
        SBillboardDesc desc = quad_desc(position, starts[i].x, starts[i].y, frost_bright);
        desc.rotation = 0.7853982f;
        CBillboard* bar = hand_over("cross_01", new CBillboard(desc, 1.0, 5));
        if (!bar)
            continue;
        bar->depthTest = false;
        bar->sizeTween = {&TweenLerp2, &EaseSqrt, ends[i], {}};
        bar->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    }
    play_sound("ef933");
    play_sound("ef075");
    play_sound("ef805");
}

// The sparkles climb with the summit along the cube of time, from 10 S below the ground.
void CIceberg::growth_sparkles(double previous, std::uint32_t ticks) const
{
    const float s = spellScale;
    for (std::uint32_t i = 0; i < ticks; ++i) {
        const float u = float((previous + growth_period * i) / growth_end);
        const float c = u * u * u;
        const float q = c * s + 1.0f;
        const D3DXVECTOR3 centre(position.x, position.y - 10.0f * s + (height + 10.0f * s) * c, position.z);
        {
            const double lifetime = 1.0 + 0.2 * effect_unit();
            const float size = (0.5f * effect_unit() + 0.5f) * q;
            const float rotation = effect_turn * effect_unit();
            falling_sparkle("cross_00", centre, 10.0f * q, size, rotation, random_alpha(ice_blue), lifetime, true);
        }
        for (int j = 1; j <= 2; ++j) {
            const double lifetime = 1.0 + 0.2 * effect_unit();
            const float size = (effect_unit() + 0.5f) * q * float(j);
            falling_sparkle("ball_02", centre, 6.0f * q, size, 0.0f, random_alpha(j == 1 ? ice_violet : ice_blue),
                            lifetime, false);
        }
    }
}

void CIceberg::summit() const
{
    const float k = 30.0f * spellScale;
    const D3DXVECTOR3 top = position + D3DXVECTOR3(0.0f, height, 0.0f);
    SpawnCylinderModel(top, 3.6f * k, frost_violet, frost_bright, 1.0f, 0.5);
    SpawnBillboardEaseQuarterRoot("circle_11", 0.7, top, 2.0f * k, frost_bright, 5);
    new CConcentrate(top, 40.0f * spellScale, 0.3f, 0x786464C8u, 5, 0.15, 0.005);
    play_sound("ef051");
    play_sound("ef093");
    play_sound("ef095");
}

void CIceberg::top_flash() const
{
    const float k = 30.0f * spellScale;
    const float angle = effect_turn * effect_unit();
    const float r = effect_unit() * radius;
    const D3DXVECTOR3 at(position.x + r * std::cos(angle), position.y + height, position.z + r * std::sin(angle));
    SpawnBillboardEaseQuarterRoot("circle_11", 0.7, at, (0.9f + 0.6f * effect_unit()) * k, frost_bright, 5);
    play_sound("ef933");
}

void CIceberg::shatter() const
{
    const float s = spellScale;
    const D3DXVECTOR3 burst = position + D3DXVECTOR3(0.0f, 3.0f * s, 0.0f);
    for (int i = 0; i < 3; ++i)
        if (CEffectModel* ring = SpawnCylinderModel(burst, 64.0f * s, 0xC8643296u, 0xC86464C8u, 0.3f, 0.5))
            ring->time = delayed_start(0.05 * i);
    for (const std::uint32_t colour : {0x78FFFFFFu, 0x786464C8u})
        new CConcentrate(burst, 48.0f * s, 0.2f, colour, 5, 0.15, 0.005);
    const D3DXMATRIX turn = up_turned_onto(-GetEffectView().forward);
    for (int i = 0; i < shatter_crosses; ++i) {
        const double lifetime = 0.7 + 0.4 * effect_unit();
        const float size = (2.0f + 2.0f * effect_unit()) * s;
        const float reach = (0.7f + 0.6f * effect_unit()) * 50.0f * s;
        const D3DXVECTOR3 to = burst_point(position, reach, turn);
        CBBAfter* cross = hand_over("cross_00", new CBBAfter(quad_desc(position, size, size, 0x006464C8u), 5, lifetime));
        if (!cross)
            continue;
        cross->afterImageInterval = 0.1;
        cross->afterImageLifetime = lifetime / 3.0;
        cross->positionTween = {&TweenLerp3, &EaseSqrt, to, {}};
        cross->alphaTween = {&TweenLerp, &EaseFlicker, 0.7f + 0.2f * effect_unit(), 0.0f};
    }
    for (int i = 0; i < shatter_shards; ++i) {
        const shard_picture_t picture = shard_picture();
        const double lifetime = 0.9 + 0.5 * effect_unit();
        const float size = (4.0f + 4.0f * effect_unit()) * s;
        const float rotation = effect_turn * effect_unit();
        const std::uint32_t colour = random_alpha(ice_blue);
        const float reach = (0.7f + 0.6f * effect_unit()) * 65.0f * s;
        const D3DXVECTOR3 to = burst_point(position, reach, turn);
        CBillboard* shard =
            hand_over(picture.texture,
                      new CBillboard(SBillboardDesc(position, size, size, rotation, colour, picture.uv), lifetime, 5));
        if (!shard)
            continue;
        shard->positionTween = {&TweenLerp3, &EaseSqrt, to, {}};
        shard->rotationTween = {&TweenOffset, &EaseLinear, effect_turn * effect_unit() - 3.1415927f, 0.0f};
        shard->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.8f};
    }
    play_sound("ef093");
    play_sound("ef095");
    play_sound("ef376");
    play_sound("ef382", 0.0, 95);
    play_sound("ef806");
}

// Thin streaks rising from a disc that widens along the square root of the time since the shatter.
void CIceberg::dust(double previous, std::uint32_t ticks) const
{
    for (std::uint32_t i = 0; i < ticks; ++i) {
        const double since = (previous - shatter_time + dust_period * i) / dust_span;
        const float reach = float(std::sqrt(since > 0.0 ? since : 0.0)) * radius;
        for (int j = 1; j <= 2; ++j) {
            const double lifetime = 0.7 + 0.1 * effect_unit();
            const float sz = (2.0f + 2.0f * effect_unit()) * float(j);
            const std::uint32_t colour = random_alpha(ice_blue);
            D3DXVECTOR3 direction;
            RandomDirection(&direction);
            const D3DXVECTOR3 at = position + direction * (effect_unit() * reach);
            CBillboard* mote = hand_over("ball_02", new CBillboard(quad_desc(at, 0.4f * sz, sz, colour), lifetime, 5));
            if (!mote)
                continue;
            mote->positionTween = {&TweenOffset3, &EaseLinear,
                                   D3DXVECTOR3(0.0f, (2.0f + 2.0f * effect_unit()) * sz, 0.0f), {}};
            mote->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(0.1f * sz, 5.0f * sz), {}};
            mote->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        }
    }
}

} // namespace efEffect
