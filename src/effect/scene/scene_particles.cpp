#include "effect/scene/scene_particles.h"

#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace {

enum scene_kind : std::int32_t { flakes = 0, motes = 1, swaying_streaks = 2, blue_streaks = 3, green_streaks = 4 };

constexpr float pi = std::numbers::pi_v<float>;
constexpr std::uint32_t white = 0x00FFFFFFu;
const D3DXVECTOR4 whole_image(0, 0, 1, 1);

std::uint32_t with_alpha(std::uint32_t rgb, std::uint32_t alpha)
{
    return rgb | alpha << 24;
}

// The values every kind draws first: the place in the box across and the speed.
struct box_draw_t {
    float dx, dz, k;
};

box_draw_t draw_box_offsets(const SSceneInfo& info)
{
    box_draw_t draw{};
    draw.dx = (2 * effect_unit() - 1) * info.halfWidth;
    draw.dz = (2 * effect_unit() - 1) * info.halfDepth;
    draw.k = (0.2f * effect_unit() + 0.8f) * info.speed;
    return draw;
}

double fall_lifetime(const SSceneInfo& info, float k, double share)
{
    return std::abs((info.top - info.bottom) / k) * share;
}

// Kinds 0 and 2: a fall from the top of the box to below its bottom, circling as it goes.
SSceneParticle swaying_fall(const SSceneInfo& info, const D3DXVECTOR3& at, bool streak)
{
    const box_draw_t box = draw_box_offsets(info);
    const float w = streak ? (0.2f * effect_unit() + 0.2f) * info.size : (0.1f * effect_unit() + 0.1f) * info.size;
    const float h = streak ? (0.4f * effect_unit() + 1.3f) * w : w;
    SSceneParticle particle;
    const D3DXVECTOR3 start(at.x + box.dx, at.y + info.top, at.z + box.dz);
    const D3DXVECTOR3 end(at.x + box.dx, at.y + info.bottom - (h + 1), at.z + box.dz);
    particle.lifetime = fall_lifetime(info, box.k, streak ? 0.1 : 0.25);
    const std::uint32_t colour = streak ? 0x80C86428u + ((effect_word() % 127) << 24)
                                        : with_alpha(white, 102 + effect_word() % 102);
    particle.desc = SBillboardDesc(start, w, h, 0, colour, whole_image);
    const float omega = (effect_unit() * pi / 3 + pi / 6) * box.k / info.speed;
    const float rho = info.size * info.size / ((streak ? 6 : 8) * w);
    const float phi = 2 * pi * effect_unit();
    particle.position = {&TweenSpiral, &EaseLinear, end, D3DXVECTOR3(omega, rho, phi)};
    return particle;
}

// A unit direction of two angles over a full turn, the azimuth drawn first.
D3DXVECTOR3 drifting_direction()
{
    const float azimuth = effect_unit() * effect_turn;
    const float elevation = effect_unit() * effect_turn;
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, elevation, azimuth);
    return direction;
}

// Kind 1: a mote anywhere in the box, drifting off and fading in and out.
SSceneParticle drifting_mote(const SSceneInfo& info, const D3DXVECTOR3& at)
{
    const box_draw_t box = draw_box_offsets(info);
    const D3DXVECTOR3 position(at.x + box.dx, at.y + info.bottom + effect_unit() * (info.top - info.bottom),
                               at.z + box.dz);
    const float w = (0.3f * effect_unit() + 0.3f) * info.size;
    SSceneParticle particle;
    particle.lifetime = (2 * effect_unit_double() + 2) / box.k;
    particle.desc = SBillboardDesc(position, w, w, 0, with_alpha(white, 160 + effect_word() % 95), whole_image);
    const D3DXVECTOR3 d1 = drifting_direction();
    const D3DXVECTOR3 velocity = d1 * (info.speed * (0.6f * effect_unit() + 0.7f));
    const D3DXVECTOR3 d2 = drifting_direction();
    const D3DXVECTOR3 acceleration = d2 * (info.speed * (0.6f * effect_unit() + 1.0f));
    particle.position = {&TweenBallistic, &EaseLinear, velocity, acceleration};
    particle.alpha = {&TweenEnvelope, &EaseLinear, 0.3f, 0.7f};
    return particle;
}

// Kinds 3 and 4: a thin streak straight down through the box.
SSceneParticle fast_streak(const SSceneInfo& info, const D3DXVECTOR3& at, std::uint32_t rgb)
{
    const box_draw_t box = draw_box_offsets(info);
    const float w = (0.025f * effect_unit() + 0.025f) * info.size;
    const float h = (40 * effect_unit() + 40) * w;
    const D3DXVECTOR3 start(at.x + box.dx, at.y + info.top, at.z + box.dz);
    const D3DXVECTOR3 end(at.x + box.dx, at.y + info.bottom - (h + 1), at.z + box.dz);
    SSceneParticle particle;
    particle.lifetime = fall_lifetime(info, box.k, 0.01);
    particle.desc = SBillboardDesc(start, w, h, 0, with_alpha(rgb, 102 + effect_word() % 102), whole_image);
    particle.position = {&TweenLerp3, &EaseLinear, end, {}};
    return particle;
}

} // namespace

bool is_scene_particle_kind(std::int32_t kind)
{
    return kind >= flakes && kind <= green_streaks;
}

double SceneSpawnInterval(std::int32_t kind, double rate)
{
    double base = 0.05;
    if (kind == motes)
        base = 0.1;
    else if (kind == blue_streaks || kind == green_streaks)
        base = 0.005;
    return base / rate;
}

double SceneSpawnCount(double time, double dt, double interval)
{
    if (interval == 0)
        return 0;
    const double crossed = std::trunc(time / interval) - std::trunc((time - dt) / interval);
    return crossed > 0 ? crossed : 0;
}

int ScenePrewarmSteps(std::int32_t kind)
{
    switch (kind) {
    case flakes:
    case swaying_streaks:
        return 150;
    case motes:
        return 50;
    case blue_streaks:
    case green_streaks:
        return 10;
    default:
        return 0;
    }
}

std::optional<SSceneParticle> MakeSceneParticle(const SSceneInfo& info, const D3DXVECTOR3& lookAt)
{
    switch (info.kind) {
    case flakes:
        return swaying_fall(info, lookAt, false);
    case swaying_streaks:
        return swaying_fall(info, lookAt, true);
    case motes:
        return drifting_mote(info, lookAt);
    case blue_streaks:
        return fast_streak(info, lookAt, 0x6464C8);
    case green_streaks:
        return fast_streak(info, lookAt, 0x64C832);
    default:
        return std::nullopt;
    }
}
