#include "effect/catalogue/spells/fire_spiral.h"

#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float pi = 3.1415927f;
constexpr std::uint32_t fire_colour = 0xA0C85032u;
constexpr std::uint32_t ball_colour = 0xC8F0321Fu;
constexpr double ball_interval = 0.04;
constexpr int spiral_steps = 50;
constexpr int wind_swirls = 20;

struct burst_t {
    float smokeSize;
    float ringRadius;
    float ballSize;
    float ballSpread;
    std::int32_t ballCount;
    double ballLifetime;
};

void fire_burst(const D3DXVECTOR3& at, const burst_t& burst, double delay)
{
    auto* fire = new CFire(at, burst.smokeSize, burst.ringRadius, burst.ballSize, burst.ballSpread, burst.ballCount,
                           fire_colour, ball_colour, false, ball_interval, burst.ballLifetime);
    fire->time = delayed_start(delay);
}

} // namespace

void SpawnFireSpiral(const D3DXVECTOR3& position, float scale, double speed)
{
    if (!(speed > 0.0))
        return;
    const float s = scale;
    const float reach = 23.0f * s;
    const burst_t small{1.2f * s, 1.5f * s, 0.0f, 0.0f, 0, 0.7};
    const burst_t great{5.0f * s, 5.0f * s, 0.6f, 13.5f, 36, 1.6};
    for (int i = 0; i <= spiral_steps; ++i) {
        const double delay = 0.04 * i / speed;
        const float angle = 0.08f * pi * float(i) + 0.5f * pi;
        const float r = std::sqrt(1.0f - float(i) / float(spiral_steps)) * reach;
        const D3DXVECTOR3 offset(r * std::cos(angle), 0.0f, r * std::sin(angle));
        const burst_t& burst = i < spiral_steps ? small : great;
        fire_burst(position + offset, burst, delay);
        fire_burst(position - offset, burst, delay);
    }
    for (const char* sound : {"ef063", "ef064", "ef704", "ef703", "ef077b", "ef078b", "ef929b", "ef082"})
        play_sound(sound, 2.0 / speed);
    for (int i = 0; i < wind_swirls; ++i) {
        const float w = (9.0f + 3.0f * effect_unit()) * s;
        const D3DXVECTOR3 at = position + D3DXVECTOR3(0.0f, (0.5f + 2.5f * effect_unit()) * s, 0.0f);
        if (CPrimitive* swirl = SpawnWindSwirl(at, 0x64C85032u, 0.7, w, 3.0f * w, 5))
            swirl->age = delayed_start((2.0 + 0.2 * effect_unit()) / speed);
    }
    const D3DXVECTOR3 blast = position + D3DXVECTOR3(0.0f, 3.0f * s, 0.0f);
    for (int k = 0; k < 3; ++k)
        if (CEffectModel* ring = SpawnCylinderModel(blast, 32.0f * s, 0xC8C85032u, 0xC8C86432u, 0.3f, 0.5))
            ring->time = delayed_start((2.2 + 0.05 * k) / speed);
    for (const std::uint32_t colour : {0x78FFFFFFu, 0x78C85032u}) {
        auto* rays = new CConcentrate(blast, 24.0f * s, 0.2f, colour, 5, 0.15, 0.005);
        rays->time = delayed_start(2.2 / speed);
    }
    for (const double delay : {0.0, 0.8 / speed})
        for (const char* sound : {"ef077", "ef147", "ef148"})
            play_sound(sound, delay);
}

void SpawnFire(const D3DXVECTOR3& position, float scale)
{
    const float s = scale;
    SpawnFireSpiral(position, s, 2.0);
    const burst_t ring{2.4f * s, 3.0f * s, 0.0f, 0.0f, 24, 0.8};
    for (int k = 1; k <= 3; ++k)
        for (int j = 0; j < 8; ++j) {
            const float f = float(j) * pi / 4.0f + (k == 2 ? pi / 8.0f : 0.0f);
            const float r = 6.0f * s * float(k);
            fire_burst(position + D3DXVECTOR3(r * std::cos(f), 0.0f, r * std::sin(f)), ring, 1.2 + 0.15 * k);
        }
    play_sound("ef078b", 1.0);
    play_sound("ef079", 1.0);
}

} // namespace efEffect
