#include "effect/catalogue/support/cure_bad_status.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

// The cure runs 1.7 times as fast as its times are written.
constexpr double cure_pace = 1.7;
constexpr double cure_tick = 0.4 / 17.0;
constexpr double cure_end = 0.7 / cure_pace;
constexpr double cure_after_image_interval = 0.1 / cure_pace;
// A disc start emits three batches a tick.
constexpr std::uint32_t cure_disc_batches = 3;
constexpr float cure_turns = 6.0f * 3.1415927f;
constexpr std::uint32_t cure_white = 0x78FFFFFFu;

constexpr int shower_drops = 60;
constexpr double shower_drop_stagger = 0.01;
constexpr double shower_drop_life = 0.7;
constexpr std::uint32_t shower_drop_colour = 0x786464C8u;
constexpr double shower_cure_delay = 0.6;

void shower_drop(const D3DXVECTOR3& position, float scale, int i)
{
    const float angle = effect_turn * effect_unit();
    const float radius = scale * std::sqrt(effect_unit());
    const D3DXVECTOR3 ground(position.x + radius * std::cos(angle), position.y, position.z + radius * std::sin(angle));
    const float height = (1.2f + 0.3f * effect_unit()) * scale;
    const float size = (0.02f + 0.02f * effect_unit()) * scale;
    CPrimitive* drop = hand_over("ball_02",
                                 new CPrimitive(quad_desc(ground + D3DXVECTOR3(0.0f, height, 0.0f), size, 2.0f * size,
                                                          shower_drop_colour),
                                                5, true, D3DXVECTOR3(0.0f, 1.0f, 0.0f), shower_drop_life));
    if (!drop)
        return;
    drop->faceCamera = true;
    drop->positionTween = {&TweenLerp3, &EaseSquare, ground, {}};
    drop->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(3.0f * size, 12.0f * size), {}};
    drop->colorTween = {&TweenLerp4, &EaseLinear, ColorToFloat4(0xC86464C8u), {}};
    drop->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    drop->age = delayed_start(shower_drop_stagger * i);
}

} // namespace

CCureBadStatus::CCureBadStatus(const D3DXVECTOR3& position, std::uint32_t colour, float spread, float scale,
                               double startTime)
    : CCatalogueEffect(16, registration::self, startTime),
      position(position),
      sizeUnit(scale / 4.0f),
      spread(spread),
      colour(colour),
      tinted((colour & 0x00FFFFFFu) != 0)
{
    assets.LoadTextures({"ball_03", "cross_00"});
    play_sound("ef109");
}

bool CCureBadStatus::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, cure_tick);
    const std::uint32_t batches = spread > 1.0f ? cure_disc_batches * ticks : ticks;
    for (std::uint32_t k = 0; k < batches; ++k)
        batch();
    return time < cure_end;
}

void CCureBadStatus::batch() const
{
    const double lifetime = (0.4 + 0.2 * effect_unit_double()) / cure_pace;
    const float base = (0.5f + 0.2f * effect_unit()) * sizeUnit;
    const std::int32_t group = tinted ? 5 : 2;
    for (const bool cross : {true, false}) {
        const D3DXVECTOR3 start = start_point();
        const float side = cross ? 2.0f * base : 0.5f * base;
        CBBAfter* particle =
            hand_over(cross ? "cross_00" : "ball_03", new CBBAfter(quad_desc(start, side, side, colour), group, lifetime));
        if (!particle)
            continue;
        const float rise = (4.0f + 2.0f * effect_unit()) * sizeUnit;
        particle->positionTween = {&TweenLerp3, &EaseSquare, start + D3DXVECTOR3(0.0f, rise, 0.0f), {}};
        particle->rotationTween = {&TweenLerp, &EaseSquare, cure_turns, 0.0f};
        particle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.7f};
        particle->depthTest = false;
        particle->afterImageInterval = cure_after_image_interval;
    }
}

D3DXVECTOR3 CCureBadStatus::start_point() const
{
    const float reach = 4.0f * sizeUnit;
    D3DXVECTOR3 start;
    if (spread > 1.0f) {
        const float angle = effect_turn * effect_unit();
        const float radius = spread * std::sqrt(effect_unit());
        const float jitter = reach * effect_unit();
        const float lift = jitter * std::sqrt(effect_unit());
        start = D3DXVECTOR3(position.x + radius * std::cos(angle), position.y + lift,
                            position.z + radius * std::sin(angle));
    } else {
        const float elevation = effect_turn * effect_unit();
        const float azimuth = effect_turn * effect_unit();
        D3DXVECTOR3 direction;
        DirectionFromAngles(&direction, azimuth, elevation);
        start = position + direction * (reach * std::sqrt(effect_unit()));
    }
    start.y += 0.7f * reach;
    return start;
}

void SpawnCureWhite(const D3DXVECTOR3& position, float scale)
{
    new CCureBadStatus(position, cure_white, 1.0f, scale);
}

void SpawnCureShower(const D3DXVECTOR3& position, float scale)
{
    for (int i = 0; i < shower_drops; ++i)
        shower_drop(position, scale, i);
    new CCureBadStatus(position, cure_white, scale, std::max(1.0f, scale / 4.0f), delayed_start(shower_cure_delay));
}

} // namespace efEffect
