#include "effect/catalogue/hits/selka_skill.h"

#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/drift_sparks.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/hit_compositions.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/hits/thrust_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t selka_group = 5;
constexpr double selka_line_period = 0.04;
constexpr std::int32_t selka_lines = 3;
constexpr int selka_spark_count = 32;
constexpr float selka_slant = -0.1f;

std::uint32_t selka_colour(bool gold, std::uint32_t goldColour, std::uint32_t orangeColour)
{
    return gold ? goldColour : orangeColour;
}

void strike_orange(const D3DXVECTOR3& position, float size)
{
    for (int i = 0; i < 3; ++i)
        orvane::effect::spawn_late_billboard("circle_30", 0.3, position, 1.5f * size, 0x64C86496, selka_group,
                                             0.05 * i);
    SpawnHitSlash(position, 0xC8C85032, size, 16, 1.0f, 1.0, 0.0);
    SpawnImpactWide(position, size, 0);
    SpawnCircleFlash(position, 0xC8C86432, size, 2, 1.0f, 0.0);
}

} // namespace

CSelkaSkill1::CSelkaSkill1(const D3DXVECTOR3& position, float width, std::uint32_t colour, float angle)
    : CCatalogueEffect(16),
      position(position),
      width(width),
      colour(colour),
      angle(angle)
{
}

bool CSelkaSkill1::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, selka_line_period);
    for (std::uint32_t k = 0; k < ticks; ++k) {
        CBillboard* line = hand_over(
            "ball_03", new CBillboard(SBillboardDesc(position, 0, 3, angle, colour, {0, 0, 1, 1}), 0.2, selka_group));
        if (line) {
            line->depthTest = false;
            line->sizeTween = {&TweenLerp2, &EaseLinear, {width, 0}, {}};
            line->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        }
        if (++count >= selka_lines)
            return false;
    }
    return true;
}

CSelkaSkill1* SpawnSelkaSkillHit(const D3DXVECTOR3& position)
{
    constexpr float size = 6;
    SpawnImpactCombo(position, size, 0);
    SpawnCircleFlash(position, 0xC85A5AE6, size, 2, 1.0f, 0.0);
    for (int i = 0; i < 2; ++i)
        orvane::effect::spawn_late_billboard("hit1", 0.2, position, 12, 0xA06464C8, selka_group, 0.05 * i);
    SpawnBallBurst(position, 0xC8C86432, size, 0.0);
    return new CSelkaSkill1(position, 70, 0x786464C8, selka_slant);
}

CSelkaSkill1* SpawnSelkaSkillBurst(const D3DXVECTOR3& position, bool gold, float size, float width, float angle)
{
    SpawnBallBurst(position, selka_colour(gold, 0xC8969632, 0xC8C86432), size, 0.0);
    if (gold)
        orvane::effect::catalogue().SpawnSwordFlash(position, true, size, orvane::effect::no_stroke,
                                                    orvane::effect::no_stroke, 3.0f, 0.5f * size, true, 4, 0.0);
    else
        strike_orange(position, size);
    SpawnDriftSparks(position, selka_colour(gold, 0xC8969632, 0xC8C85032), size, selka_spark_count, 0.0);
    return new CSelkaSkill1(position, width, selka_colour(gold, 0x78969632, 0x78C85032), angle);
}

CSelkaSkill1* SpawnSelkaSkillSlash(const D3DXVECTOR3& position, float size, bool gold)
{
    return SpawnSelkaSkillBurst(position, gold, size == 0 ? 6.0f : size, 40, selka_slant);
}

CSelkaSkill1* SpawnSelkaSkillSparks(const D3DXVECTOR3& position, float size, bool gold)
{
    const float s = size == 0 ? 12.0f : size;
    SpawnSparkBalls(position, s);
    for (int i = 0; i < 2; ++i)
        orvane::effect::spawn_late_billboard("circle_11", 0.4, position, 2 * s, selka_colour(gold, 0x64969632, 0x64C85032),
                                             selka_group, 0.05 * i);
    SpawnBillboardEaseSqrt("circle_04", 0.4, position, 4 * s, 0x64FFFFFF, selka_group);
    orvane::effect::play_sound("ef061");
    orvane::effect::play_sound("sb006");
    return SpawnSelkaSkillBurst(position, gold, s, 80, selka_slant);
}

} // namespace efEffect
