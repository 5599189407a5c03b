#include "effect/catalogue/projectiles/projectile.h"

#include "effect/catalogue/projectiles/flight_draw.h"
#include "effect/catalogue/projectiles/flight_glows.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>

namespace efEffect {
namespace {

using orvane::effect::catalogue;
using orvane::effect::play_sound;

constexpr std::uint32_t trail_colour = 0xC86464C8;
constexpr double trail_period = 0.02;
// The arrows and rocks stay at the target this long after arriving.
constexpr double rest_time = 0.2;

// A picture cut from the 128 x 128 "throw" sheet, its width in scale units.
struct throw_picture_t {
    float x0, y0, x1, y1;
    float width;
};

struct projectile_kind_t {
    const char* model;
    float noseOffset;
    const throw_picture_t* picture;
};

constexpr throw_picture_t throw_pictures[] = {
    {4, 6, 28, 33, 0.6f}, {36, 4, 61, 37, 0.8f}, {3, 55, 54, 93, 1.4f}, {60, 44, 100, 95, 0.8f}};

// Kinds 0 to 9; any other kind throws nothing visible.
projectile_kind_t kind_of(std::int32_t kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
        return {"arrow01", 3.0f, nullptr};
    case 3:
        return {"kunai", 3.0f, nullptr};
    case 4:
        return {"syuriken", 0.0f, nullptr};
    case 5:
        return {"rock01", 2.5f, nullptr};
    case 6:
    case 7:
    case 8:
    case 9:
        return {nullptr, 0.0f, &throw_pictures[kind - 6]};
    default:
        return {nullptr, 0.0f, nullptr};
    }
}

owned_particle_t picture_sprite(const throw_picture_t& picture, const D3DXVECTOR3& start, float scale,
                                double flightTime)
{
    const float width = picture.width * scale;
    const float height = width * (picture.y1 - picture.y0) / (picture.x1 - picture.x0);
    SBillboardDesc desc(start, width, height, 0.0f, 0xFFFFFFFF,
                        {picture.x0 / 128.0f, picture.y0 / 128.0f, picture.x1 / 128.0f, picture.y1 / 128.0f});
    desc.pivot = {0.0f, 0.8f};
    owned_particle_t sprite(new CBillboard(desc, flightTime, 0));
    load_effect_texture(sprite->texture, "throw");
    return sprite;
}

} // namespace

flight_pose_t projectile_pose(std::int32_t kind, float scale, double flightTime)
{
    // The spin is a whole number of half turns over the flight: none below 1/64 s (1/16 s for the
    // shuriken, which spins slower about another axis).
    const bool shuriken = kind == 4;
    return {!shuriken, whole_periods((shuriken ? 16.0 : 64.0) * flightTime), scale, kind_of(kind).noseOffset};
}

CProjectile::CProjectile(std::int32_t kind, const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& end,
                         float scale, double flightTime)
    : CCatalogueEffect(kind == 1 ? 5 : 0),
      kind(kind),
      flightTime(flightTime),
      path{start, apex, end},
      pose(projectile_pose(kind, scale, flightTime))
{
    D3DXMatrixIdentity(&world);
    const projectile_kind_t shape = kind_of(kind);
    if (shape.model) {
        D3DObject* loaded = nullptr;
        LoadEffectXObject(loaded, shape.model, shape.model);
        model.reset(loaded);
    }
    if (kind == 1)
        sprite = carried_glow(start, scale, flightTime);
    else if (shape.picture)
        sprite = picture_sprite(*shape.picture, start, scale, flightTime);
}

CProjectile::CProjectile(const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& end, float scale,
                         double flightTime, D3DObject* model)
    : CCatalogueEffect(0), kind(0), flightTime(flightTime), path{start, apex, end}, pose(projectile_pose(0, scale, flightTime)),
      model(model)
{
    D3DXMatrixIdentity(&world);
}

bool CProjectile::Update(double dt)
{
    const double e = time;
    if (launched.due(1, e, 0.01))
        play_launch_sounds();
    if (e >= flightTime) {
        if (kind == 2 || kind == 7) {
            burst();
            return false;
        }
        if (e >= flightTime + rest_time)
            return false;
    }
    // A flight of no time (or none at all) is over at once: the object sits on the target.
    const float t = flightTime > 0.0 ? float(std::min(1.0, e / flightTime)) : 1.0f;
    world = flight_matrix(path, pose, t);
    if (kind == 1 && ticks_in_frame(e, dt, trail_period) > 0)
        spawn_trail(path.direction(t));
    return true;
}

bool CProjectile::Draw()
{
    if (model)
        draw_unlit(*model, world);
    if (sprite)
        draw_carried(*sprite, world);
    return true;
}

void CProjectile::play_launch_sounds() const
{
    if (kind == 1) {
        play_sound("ef933");
        play_sound("ef037");
    } else if (kind == 2) {
        play_sound("ef044");
        play_sound("ef037");
    }
}

void CProjectile::burst() const
{
    const float k = pose.scale;
    const D3DXVECTOR3 above = path.end + D3DXVECTOR3(0.0f, k, 0.0f);
    if (kind == 2) {
        catalogue().SpawnImpactSparkle(path.end, 0xC8C86432, 4.0f * k);
        catalogue().CExplode(above, 0.0f, false, 0xC8C85032, 1, true, 0.1, 2.5f * k, 0.0f);
        SpawnPrimitiveEaseQuarterRoot("circle_04", 0.6, path.end, 15.0f * k, trail_colour, 5);
        play_sound("ef803");
    } else {
        catalogue().CExplode(above, 4.4f * k, false, 0x00C85032, -1, true, 0.8, 2.0f * k, 1.6f * k);
        play_sound("ef060");
        play_sound("ef061");
    }
}

// The glows of the magic arrow, once a frame however many ticks it spans.
void CProjectile::spawn_trail(const D3DXVECTOR3& f) const
{
    spawn_tip_glows(matrix_origin(world), f, pose.scale, [] { return effect_turn * effect_unit(); });
}

void SpawnProjectile_68(const D3DXVECTOR3& start, const D3DXVECTOR3& end, float scale, double flightTime)
{
    new CProjectile(1, start, (start + end) * 0.5f, end, 1.5f * scale, flightTime);
}

} // namespace efEffect
