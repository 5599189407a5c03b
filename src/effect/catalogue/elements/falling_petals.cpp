#include "effect/catalogue/elements/falling_petals.h"

#include "effect/catalogue/elements/petal.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/support/area_healing.h"
#include "effect/factory/request_values.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr double petal_tick = 0.01;
constexpr std::uint32_t petals_per_tick = 10;
constexpr float petal_pi = 3.1415927f;

D3DXVECTOR3 petal_heading(float azimuth, float lift)
{
    D3DXVECTOR3 heading(0.7f * std::cos(azimuth), std::abs(std::sin(lift)), 0.7f * std::sin(azimuth));
    D3DXVec3Normalize(&heading, &heading);
    return heading;
}

// The leaves of 392 and 393: white "leaf00" in group 2, three-stage, 3 s, 0.2 s apart.
void leaf_waves(const D3DXVECTOR3& centre, float floorY, float spread, std::int32_t count, int waves)
{
    for (int i = 0; i < waves; ++i)
        new CSakura("leaf00", centre, 0xD2FFFFFF, spread, count, floorY, 2, true, 3.0, 0.2 * i, 0.5f);
}

} // namespace

CSakura::CSakura(const char* textureName, const D3DXVECTOR3& centre, std::uint32_t colour, float spread,
                 std::int32_t count, float floorY, std::int32_t group, bool threeStage, double lifetime, double delay,
                 float size, std::int32_t madeSoFar)
    : CCatalogueEffect(16, registration::self, delayed_start(delay)),
      textureName(textureName ? textureName : ""),
      lifetime(lifetime),
      centre(centre),
      size(size),
      colour(colour),
      spread(spread),
      count(count),
      made(madeSoFar),
      floorY(floorY),
      group(group),
      threeStage(threeStage)
{
}

bool CSakura::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, petal_tick);
    for (std::uint32_t k = 0; k < ticks; ++k)
        for (std::uint32_t j = 0; j < petals_per_tick; ++j) {
            scatter_petal();
            if (++made >= count)
                return false;
        }
    return true;
}

void CSakura::scatter_petal() const
{
    const double petalLife = lifetime * effect_range_double(0.9, 1.1);
    const float azimuth = effect_turn * effect_unit();
    const float lift = effect_turn * effect_unit();
    effect_unit(); // a third angle the petal does not use
    const D3DXVECTOR3 heading = petal_heading(azimuth, lift);
    const D3DXVECTOR3 start = centre + heading;
    const float w = size * (0.75f + 0.5f * effect_unit());
    SBillboardDesc desc = quad_desc(start, w, w, colour);
    desc.rotation = effect_turn * effect_unit();
    CPetal* petal =
        hand_over(textureName.c_str(), new CPetal(desc, group, false, D3DXVECTOR3(0, 1, 0), petalLife));
    if (!petal)
        return;
    const float m = spread * (0.6f + 0.3f * effect_unit());
    const D3DXVECTOR3 burst = start + D3DXVECTOR3(0.91f * m * heading.x, 0.7f * m * heading.y, 0.91f * m * heading.z);
    const D3DXVECTOR3 landing(start.x + 1.3f * m * heading.x, floorY, start.z + 1.3f * m * heading.z);
    const TweenPhase seed{std::int32_t(effect_nonnegative() % 100u)};
    petal->path = {threeStage ? &TweenPetalPath : &TweenPetalPath2, seed, burst, landing};
    const float sweep = (16.0f * effect_unit() - 8.0f) * petal_pi;
    const float phase = (0.6f * effect_unit() - 0.3f) * petal_pi;
    petal->sizeTween = {threeStage ? &TweenPetalFlutter : &TweenPetalFlutter2, &EaseLinear, D3DXVECTOR2(0.0f, w),
                        D3DXVECTOR2(phase, sweep)};
    petal->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.9f};
}

void SpawnSakuraPetals(const D3DXVECTOR3& centre, float size, std::uint32_t colour, float spread, std::int32_t count,
                       float floorY, double lifetime, double delay)
{
    new CSakura("sakura", centre, colour, spread, count, floorY, 5, false, lifetime, delay, size);
}

void SpawnSakura(const D3DXVECTOR3& position, float scale, float height)
{
    new CAreaHealing(position, 1.0f, 1.2f * scale, scale, height);
    leaf_waves(position + D3DXVECTOR3(0.0f, 0.7f * height, 0.0f), position.y, 1.4f * 0.9f * scale,
               orvane::effect::truncated(9.0f * scale), 3);
}

} // namespace efEffect
