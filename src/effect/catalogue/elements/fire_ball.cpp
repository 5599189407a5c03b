#include "effect/catalogue/elements/fire_ball.h"

#include "effect/catalogue/elements/fire_trail.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

constexpr float fire_ball_reach = 20.0f;
constexpr double fire_ball_puff_period = 0.025;
constexpr double fire_ball_spiral_time = 3.0;
constexpr std::uint32_t fire_ball_red = 0xC8C85032;
constexpr float fire_ball_pi = std::numbers::pi_v<float>;

// The unit heading of (x, y) in the upright plane; none for a direction of no length.
D3DXVECTOR3 fire_ball_heading(float x, float y)
{
    const float length = std::hypot(x, y);
    return length > 0.0f && std::isfinite(length) ? D3DXVECTOR3(x / length, y / length, 0.0f)
                                                   : D3DXVECTOR3(0.0f, 0.0f, 0.0f);
}

SVector3Tween fire_ball_straight(const D3DXVECTOR3& end)
{
    return {&TweenLerp3, &EaseLinear, end, {}};
}

} // namespace

fire_ball_path_t ground_cut_path(const D3DXVECTOR3& start, const D3DXVECTOR3& heading)
{
    const D3DXVECTOR3 uncut = start + heading * fire_ball_reach;
    const float f = (0.0f - start.y) / (uncut.y - start.y);
    // Away from the ground, level, or no heading: the cut would be behind the start, nowhere, or
    // undefined.
    if (!(f >= 0.0f) || !std::isfinite(f))
        return {uncut, 1.0};
    return {D3DXVECTOR3(start.x + f * (uncut.x - start.x), 0.0f, uncut.z), double(f)};
}

CFireBallBase::CFireBallBase(const D3DXVECTOR3& position, float scale, std::uint32_t colour, double startTime,
                             std::int32_t group, registration who)
    : CCatalogueEffect(group, who, startTime),
      start(position),
      end(position),
      scale(scale),
      colour(colour)
{
}

void CFireBallBase::launch(const SVector3Tween& path, std::uint32_t headColour, bool depthTest)
{
    depthTested = depthTest;
    head = make_fire_head(quad_desc(start, scale, scale, headColour), duration, path);
    spawn_smoke_trail(quad_desc(start, scale, scale, colour), duration, path, depthTest);
    orvane::effect::play_sound("ef064");
    orvane::effect::play_sound("ef063");
}

bool CFireBallBase::Update(double dt)
{
    if (!age_owned_particle(head, dt, updateMask))
        return false;
    drop_fire_puffs(head->current.position, colour, scale, ticks_in_frame(time, dt, fire_ball_puff_period),
                    depthTested);
    return true;
}

void CFireBallBase::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    append_screen_rect(rects, head.get(), rect_form::central_sixty_percent);
}

CFireBall::CFireBall(const D3DXVECTOR3& position, float directionX, float directionY, float scale,
                     std::uint32_t colour, double startTime)
    : CFireBallBase(one_unit_nearer(position), scale, colour, startTime)
{
    const fire_ball_path_t path = ground_cut_path(start, fire_ball_heading(directionX, directionY));
    end = path.end;
    duration = path.duration;
    launch(fire_ball_straight(end), colour, false);
}

CRotateFireBall::CRotateFireBall(const D3DXVECTOR3& position, float turn, float scale, double startTime)
    : CFireBallBase(position, scale, fire_ball_red, startTime)
{
    duration = fire_ball_spiral_time;
    const float elevation = 2.0f * fire_ball_pi * turn;
    const float sense = turn >= 0.0f ? 1.0f : -1.0f;
    const SVector3Tween spiral{&TweenOrbit, &EaseLinear, D3DXVECTOR3(0.0f, elevation, 0.0f),
                               D3DXVECTOR3(0.0f, elevation + sense * 2.0f * fire_ball_pi, 5.0f * scale)};
    launch(spiral, colour, false);
}

CFireBreath2::CFireBreath2(const D3DXVECTOR3& position, float side, float angle, float scale, std::uint32_t colour,
                           double startTime)
    : CFireBallBase(one_unit_nearer(position), scale, colour, startTime)
{
    float a = -fire_ball_pi * angle;
    if (side < 0.0f)
        a = fire_ball_pi - a;
    const fire_ball_path_t path = ground_cut_path(start, D3DXVECTOR3(std::cos(a), std::sin(a), 0.0f));
    end = path.end;
    duration = path.duration;
    launch(fire_ball_straight(end), colour, false);
}

CSpFire::CSpFire(const D3DXVECTOR3& position, float size, float angle, float distance, double duration)
    : CFireBallBase(one_unit_nearer(position), size, fire_ball_red, 0.0, 16, registration::self)
{
    this->duration = duration;
    D3DXVECTOR3 from(std::sin(angle), std::cos(angle), 0.0f);
    D3DXVec3Normalize(&from, &from);
    start = end + from * distance;
    launch(fire_ball_straight(end), colour, false);
}

void CSpFire::CollectScreenRects(std::vector<effect_screen_rect_t>& /*rects*/) {}

} // namespace efEffect
