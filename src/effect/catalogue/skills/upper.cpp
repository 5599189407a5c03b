#include "effect/catalogue/skills/upper.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double column_ring_period = 0.05;
constexpr double column_streak_period = 0.005;
constexpr double column_piece_lifetime = 0.3;
constexpr std::int32_t column_last_streak = 60;
constexpr std::int32_t column_rainbow_group = 5;
constexpr std::uint32_t column_ring_sides = 12;
constexpr float column_ring_twist = 3.1415927f / 20.0f;
constexpr double column_pair_spacing = 0.3;
constexpr std::int32_t column_pair_group = 2;
constexpr std::uint32_t column_dark = 0xC8000000u;

constexpr std::array<std::uint32_t, 7> column_rainbow{0xC83232u, 0xC86432u, 0x969632u, 0x32C832u,
                                               0x5FBEFFu, 0x3232C8u, 0x643296u};

std::uint32_t column_rgb(std::uint32_t colour)
{
    return colour & 0x00FFFFFFu;
}

// Three pairs, each a dark column and one of the colour, the pairs 0.3 s apart.
void spawn_column_pairs(const D3DXVECTOR3& position, float scale, std::uint32_t colour, float heightFactor,
                        std::initializer_list<const char*> sounds)
{
    for (int i = 0; i < 3; ++i)
        for (const std::uint32_t pairColour : {column_dark, colour}) {
            auto* column = new CUpper(position, pairColour, heightFactor, false, column_pair_group, scale);
            column->time = delayed_start(column_pair_spacing * i);
        }
    for (const char* sound : sounds)
        play_sound(sound);
}

} // namespace

upper_rainbow_t& UpperRainbow()
{
    static upper_rainbow_t counters;
    return counters;
}

CUpper::CUpper(const D3DXVECTOR3& position, std::uint32_t colour, float heightFactor, bool sounds,
               std::int32_t group, float scale)
    : CCatalogueEffect(16),
      position(position),
      scale(scale),
      colour(colour),
      heightFactor(heightFactor == 0.0f ? 1.0f : heightFactor),
      group(group)
{
    if (sounds)
        for (const char* sound : {"ef064", "ef109", "ef802"})
            play_sound(sound);
}

void CUpper::SetPosition(const D3DXVECTOR3& moved)
{
    position = moved;
}

bool CUpper::Update(double dt)
{
    for (std::uint32_t tick = ticks_in_frame(time, dt, column_ring_period); tick > 0; --tick)
        LayRing();
    for (std::uint32_t tick = ticks_in_frame(time, dt, column_streak_period); tick > 0; --tick) {
        LayStreak();
        if (++streaks >= column_last_streak)
            return false;
    }
    return true;
}

std::uint32_t CUpper::NextColour(std::uint32_t& counter) const
{
    if (group != column_rainbow_group || column_rgb(colour) != 0)
        return colour;
    const std::uint32_t rgb = column_rainbow[counter % column_rainbow.size()];
    counter = (counter + 1) % column_rainbow.size();
    return (colour & 0xFF000000u) | rgb;
}

// A flared ring, transparent at its top, that widens and flattens while it turns a little.
void CUpper::LayRing()
{
    const std::uint32_t tinted = NextColour(UpperRainbow().ring);
    const std::uint32_t c = column_rgb(tinted) | std::uint32_t(float(tinted >> 24) * 0.8f) << 24;
    const float s = scale;
    const float turn = effect_turn * effect_unit();
    const SEffectModelDesc desc{position, {0.7f * s, 4.0f * s * heightFactor, 0.7f * s}, turn, column_rgb(c), c,
                                {0, 0, 3, 1}};
    auto* ring = new CEffectModel(desc, group, column_piece_lifetime);
    if (!ring->model.CreateCylinder(column_ring_sides, 1.5f, 1.0f)) {
        delete ring;
        return;
    }
    load_effect_texture(ring->texture, "effect09");
    ring->scaleTween = {&TweenLerp3, &EaseLinear, D3DXVECTOR3(s, 0, s), {}};
    ring->spinTween = {&TweenLerp, &EaseLinear, turn + column_ring_twist, 0.0f};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
    ring->cull = false;
}

// A streak thrown from a point inside the column's foot up and out along its own length.
void CUpper::LayStreak()
{
    const float s = scale;
    const float z = s * (0.4f + 0.4f * effect_unit());
    const float k = 0.3f + 0.7f * effect_unit();
    const float angle = effect_turn * effect_unit();
    const D3DXVECTOR3 level(k * s * std::cos(angle), 0.0f, k * s * std::sin(angle));
    const D3DXVECTOR3 from = position + level;
    const D3DXVECTOR3 mid = position + D3DXVECTOR3(1.25f * level.x, s * heightFactor * (1.0f + 0.5f * effect_unit()),
                                                   1.25f * level.z);
    const D3DXVECTOR3 to = mid + (mid - from) * 2.0f;
    const D3DXVECTOR3 path = to - from;
    D3DXVECTOR3 axis;
    D3DXVec3Normalize(&axis, &path);
    const std::uint32_t tinted = NextColour(UpperRainbow().streak);
    CPrimitive* streak = hand_over(
        "ball_02", new CPrimitive(quad_desc(from, 0.6f * z, 2.0f * z, tinted), group, true, axis, column_piece_lifetime));
    if (!streak)
        return;
    streak->faceCamera = true;
    streak->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
}

CUpper* SpawnUpper_41(const D3DXVECTOR3& position, float scale)
{
    return new CUpper(position, 0xC8C85032u, 1.0f, true, column_rainbow_group, scale);
}

CUpper* SpawnUpper_42(const D3DXVECTOR3& position, float scale)
{
    return new CUpper(position, 0xC8C83232u, 1.0f, true, column_rainbow_group, scale);
}

CUpper* SpawnUpper_45(const D3DXVECTOR3& position, float scale)
{
    return new CUpper(position, 0xC8FFFFFFu, 1.0f, true, column_rainbow_group, scale);
}

void SpawnUpper_460(const D3DXVECTOR3& position, float scale)
{
    spawn_column_pairs(position, scale, 0xC8C85032u, 1.0f, {"ef026", "ef098"});
}

void SpawnUpper_712(const D3DXVECTOR3& position, float scale)
{
    spawn_column_pairs(position, scale, 0xC8C83232u, 0.3f, {"ef026", "ef098", "sb022", "sb023"});
}

} // namespace efEffect
