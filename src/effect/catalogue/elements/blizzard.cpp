#include "effect/catalogue/elements/blizzard.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double blizzard_tick = 0.01;
constexpr int blizzard_streaks_a_tick = 4;
// -110 degrees: the slant of the odd streaks and of every flake; the even streaks take 70.
constexpr float blizzard_slant = -1.9198622f;
constexpr float blizzard_pi = 3.1415927f;
constexpr std::uint32_t blizzard_ring_colour = 0x786464C8u;
constexpr double blizzard_storm_life = 3.0;

// White with an alpha byte of 160 to 239 from one raw draw.
std::uint32_t blizzard_white()
{
    return ((effect_word() % 80u + 160u) << 24) | 0x00FFFFFFu;
}

// One registering blizzard of a storm.
void blizzard_of_storm(const D3DXVECTOR3& position, bool ringed, float ringSize, float spread)
{
    new CBlizzard(position, true, !ringed, blizzard_storm_life, 0.0, ringSize, spread);
}

// For i = 0, 1: a blizzard of ring size 8 s and spread 12 k (k = (1 + 0.3 i) s), and with `larger`
// one of 11 s and 16.5 k.
void blizzard_storm(const D3DXVECTOR3& position, float scale, bool ringed, bool larger)
{
    for (int i = 0; i < 2; ++i) {
        const float k = (1.0f + 0.3f * float(i)) * scale;
        blizzard_of_storm(position, ringed, 8.0f * scale, 12.0f * k);
        if (larger)
            blizzard_of_storm(position, ringed, 11.0f * scale, 16.5f * k);
    }
}

void blizzard_sounds()
{
    play_sound("ef077b");
    play_sound("ef117c");
    play_sound("ef121");
}

} // namespace

CBlizzard::CBlizzard(const D3DXVECTOR3& position, bool registerSelf, bool noRing, double duration, double startTime,
                     float ringSize, float spread)
    // Registration mode 5 is mode 1 outside groups 1 and 2.
    : CGrowingRectangleEffect(registerSelf ? 16 : 5, registerSelf ? registration::self : registration::by_holder,
                              startTime),
      duration(duration),
      position(position),
      spread(spread)
{
    if (!registerSelf)
        grow_rectangle(position, ringSize, duration);
    if (!noRing)
        SpawnGrowingRing("circle_11", position, blizzard_ring_colour, ringSize, duration, 5);
}

bool CBlizzard::Update(double dt)
{
    const bool held = rectangle != nullptr;
    if (held && !age_rectangle(dt))
        return false;
    const std::uint64_t ticks = ticks_in_frame(time, dt, blizzard_tick);
    for (std::uint64_t i = 0; i < blizzard_streaks_a_tick * ticks; ++i)
        SpawnStreak(i % 2 == 1);
    for (std::uint64_t i = 0; i < ticks; ++i)
        SpawnFlake();
    return held || time < duration;
}

void CBlizzard::SpawnStreak(bool odd) const
{
    const float b = spread;
    const double lifetime = 0.3 + 0.1 * effect_unit_double();
    const float h = b * (0.2f + 0.2f * effect_unit());
    const float w = h * (0.002f + 0.018f * effect_unit());
    const std::uint32_t colour = blizzard_white();
    const float rotation = odd ? blizzard_slant : blizzard_pi + blizzard_slant;
    const float sigma = 2.0f * effect_unit() - 1.0f;
    // Without a rectangle the storm is widest across its middle height.
    const float m = rectangle ? 1.0f : 2.0f - std::fabs(sigma);
    const float across = effect_unit() * b * m;
    const D3DXVECTOR3 at(odd ? position.x + across : position.x - across,
                         position.y + b * sigma + (odd ? 0.3f : -0.3f) * b, position.z);
    const float pivotY = 2.7f + 0.5f * effect_unit();
    SpawnSparkBall(at, lifetime, m * h, w, colour, rotation, pivotY);
}

void CBlizzard::SpawnFlake() const
{
    const float b = spread;
    const double lifetime = 0.6 + 0.2 * effect_unit_double();
    const float size = b * (0.05f + 0.05f * effect_unit());
    const std::uint32_t colour = blizzard_white();
    const float sigma = 2.0f * effect_unit() - 1.0f;
    float m = 1.0f;
    float q = 1.0f;
    if (!rectangle) {
        m = 0.5f * std::cos((0.5f * sigma - 0.2f) * blizzard_pi) + 1.0f;
        q = 1.2f;
    }
    const D3DXVECTOR3 start(position.x + b * m, position.y + q * b * sigma + 0.3f * b, position.z);
    SBillboardDesc desc = quad_desc(start, size / 2, size, colour);
    desc.rotation = blizzard_slant;
    CBillboard* flake = hand_over("ball_02", new CBillboard(desc, lifetime, 5));
    if (!flake)
        return;
    // Along the slant by twice the reach and, on a sine arch, back to the start.
    const D3DXVECTOR3 sweep(std::sin(blizzard_slant), std::cos(blizzard_slant), 0.0f);
    flake->positionTween = {&TweenLerp3, &EaseSineArch, start + sweep * (2.0f * b * m), {}};
    flake->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    flake->depthTest = false;
}

void SpawnBlizzard_668(const D3DXVECTOR3& position, float scale)
{
    blizzard_storm(position, scale, true, false);
    blizzard_sounds();
}

void SpawnBlizzard_669(const D3DXVECTOR3& position, float scale)
{
    blizzard_storm(position, scale, true, true);
    blizzard_sounds();
    play_sound("ef075");
}

void SpawnBlizzard_685(const D3DXVECTOR3& position, float scale)
{
    blizzard_storm(position, scale, false, true);
}

} // namespace efEffect
