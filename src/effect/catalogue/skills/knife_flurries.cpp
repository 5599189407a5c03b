#include "effect/catalogue/skills/knife_flurries.h"

#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/skills/knife_bursts.h"
#include "effect/catalogue/skills/knife_skill.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::uint32_t knife_flurry_blue = 0xA06464C8u;
constexpr float knife_flurry_quarter_turn = 1.5707964f;

// A strike's two hit flashes 0.05 s apart and its hit ring, `delay` seconds late.
void knife_flurry_hit(const D3DXVECTOR3& point, std::uint32_t colour, float scale, double delay)
{
    for (int j = 0; j < 2; ++j)
        SpawnKnifeHitFlash(point, colour, 2.0f * scale, delay + 0.05 * j);
    SpawnHitRing(point, 0xC8C86432u, 0.1f, scale, 1.0, delay);
}

void knife_flurry_knife(const D3DXVECTOR3& point, std::uint32_t colour, float rotation, float scale, double delay)
{
    (new CKnifeSkill(point, colour, rotation, 0.7f, 7.5f * scale))->time = delayed_start(delay);
    orvane::effect::play_sound("ef908", delay);
}

} // namespace

D3DXVECTOR3 SpawnKnifeStrike(const D3DXVECTOR3& position, float scale, std::uint32_t flashColour,
                             std::uint32_t knifeColour, bool withSlashes, double delay)
{
    const float a = effect_turn * effect_unit();
    const D3DXVECTOR3 point =
        position + D3DXVECTOR3(1.4f * scale * std::cos(a), 0.7f * scale, 1.4f * scale * std::sin(a));
    knife_flurry_hit(point, flashColour, scale, delay);
    if (withSlashes)
        SpawnHitSlash(point, knifeColour, 0.8f * scale, 16, 0.7f, 0.8, delay);
    knife_flurry_knife(point, knifeColour, effect_turn * effect_unit(), scale, delay);
    return point;
}

void SpawnKnifeSkill_228(const D3DXVECTOR3& position, std::int32_t strikes, float scale, double interval)
{
    const std::int32_t n = strikes <= 0 ? 2 : strikes;
    const double step = interval <= 0.0 ? 0.2 : interval;
    for (std::int32_t i = 0; i < n; ++i) {
        const double t = double(i) * step;
        knife_flurry_hit(position, knife_flurry_blue, scale, t);
        const float rotation = knife_flurry_quarter_turn / 2.0f + float(i) * knife_flurry_quarter_turn;
        knife_flurry_knife(position, 0x786464C8u, rotation, scale, t);
    }
}

void SpawnKnifeSkill_66(const D3DXVECTOR3& position, std::int32_t strikes, float scale, bool withSlashes,
                        std::uint32_t colour, double interval)
{
    const std::uint32_t knifeColour = with_three_quarter_alpha(colour);
    for (std::int32_t i = 0; i < strikes; ++i)
        SpawnKnifeStrike(position, scale, colour, knifeColour, withSlashes, double(i) * interval);
}

void SpawnKnifeSkill_207(const D3DXVECTOR3& position, float scale)
{
    SpawnKnifeSkill_66(position, 16, scale, false, knife_flurry_blue, 0.03);
}

void SpawnKnifeSkill_229(const D3DXVECTOR3& position, std::int32_t strikes, float scale, double interval)
{
    SpawnKnifeSkill_66(position, strikes <= 0 ? 6 : strikes, scale, false, knife_flurry_blue,
                       interval <= 0.0 ? 0.06 : interval);
}

void SpawnKnifeSkill_230(const D3DXVECTOR3& position, std::int32_t strikes, float scale, double interval)
{
    SpawnKnifeSkill_66(position, strikes <= 0 ? 16 : strikes, scale, false, knife_flurry_blue,
                       interval <= 0.0 ? 0.03 : interval);
}

} // namespace efEffect
