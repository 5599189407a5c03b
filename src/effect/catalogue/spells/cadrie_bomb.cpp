#include "effect/catalogue/spells/cadrie_bomb.h"

#include "effect/catalogue/spells/bomb_parts.h"
#include "effect/catalogue/spells/crush_ice.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t cadrie_group = 5;
constexpr float cadrie_pi = 3.1415927f;
constexpr double cadrie_mote_period = 0.05;
constexpr double cadrie_mote_life = 0.7;
constexpr std::uint32_t cadrie_ring_bit = 1;
constexpr std::uint32_t cadrie_burst_bit = 2;
constexpr int cadrie_rays = 16;

// The crystals in the order they start: delay (a share of the duration), angle of the outer ones,
// scale (a share of the size).
struct cadrie_crystal_t {
    double delay;
    float angle;
    float scale;
    bool centre;
};

constexpr cadrie_crystal_t cadrie_crystals[] = {
    {0.30, cadrie_pi / 3, 0.4f, false},     {0.36, cadrie_pi, 0.4f, false},
    {0.42, -cadrie_pi / 3, 0.4f, false},    {0.48, 2 * cadrie_pi / 3, 0.4f, false},
    {0.54, 0.0f, 0.4f, false},              {0.62, -2 * cadrie_pi / 3, 0.4f, false},
    {0.82, 0.0f, 0.6f, true},
};

} // namespace

CCadrieBomb::CCadrieBomb(const D3DXVECTOR3& position, float size, double duration)
    : CCatalogueEffect(16), duration(duration), position(position), size(size)
{
    const D3DXVECTOR3 centre(position.x, position.y + 0.1f, position.z);
    for (const float a : {cadrie_pi / 3, -cadrie_pi / 3, cadrie_pi}) {
        const D3DXVECTOR3 from(position.x + 6 * size * std::cos(a), position.y, position.z + 6 * size * std::sin(a));
        if (CPrimitive* ring = SpawnBombRing(from, size, 0x8C141450u, duration,
                                             D3DXVECTOR4(0.3137255f, 0.1960784f, 0.7843138f, 1.0f)))
            ring->positionTween = {&TweenLerp3, &EaseSqrtFifthHold, centre, {}};
    }
}

bool CCadrieBomb::Update(double /*dt*/)
{
    if (moments.due(cadrie_ring_bit, time, 0.2 * duration))
        SpawnBombFlashRing(position, size, 0x64141450u);
    if (moments.due(cadrie_burst_bit, time, 0.3 * duration)) {
        Burst();
        return false;
    }
    return true;
}

// Two fires on each of sixteen rays (the colours alternating by ray), the crystals, the sounds.
void CCadrieBomb::Burst() const
{
    for (int i = 0; i < cadrie_rays; ++i) {
        const float a = float(i) * cadrie_pi / 8;
        const std::uint32_t colour = i % 2 == 0 ? 0xC85032C8u : 0xC83232C8u;
        for (const float reach : {size, 0.5f * size}) {
            const double lifetime = (0.3 + 0.4 * double(effect_unit())) * duration;
            const D3DXVECTOR3 at(position.x + reach * std::cos(a), position.y, position.z + reach * std::sin(a));
            new CCadrieBombFire(lifetime, at, 0.1f * size, colour);
        }
    }
    for (const cadrie_crystal_t& row : cadrie_crystals) {
        const D3DXVECTOR3 v = row.centre ? D3DXVECTOR3(0, 0, 0) : D3DXVECTOR3(std::cos(row.angle), 0, std::sin(row.angle));
        D3DXVECTOR3 direction;
        const D3DXVECTOR3 lean(-v.x, 2 - v.y, -v.z);
        D3DXVec3Normalize(&direction, &lean);
        const double delay = row.delay * duration;
        auto* crystal = new CCrushIce(position - v * (0.5f * size), direction, row.scale * size, row.centre,
                                      duration - delay);
        crystal->time = delayed_start(delay);
    }
    PlayBombBurstSounds();
}

CCadrieBombFire::CCadrieBombFire(double lifetime, const D3DXVECTOR3& position, float particleSize, std::uint32_t colour)
    : CCatalogueEffect(16), lifetime(lifetime), position(position), particleSize(particleSize), colour(colour)
{
}

bool CCadrieBombFire::Update(double dt)
{
    if (time - dt < lifetime)
        for (std::uint32_t tick = ticks_in_frame(time, dt, cadrie_mote_period); tick > 0; --tick)
            SpawnBombFireParticle(position, colour, particleSize, cadrie_mote_life, 0.0);
    return time < lifetime;
}

CCadrieBomb* SpawnCadrieBomb(const D3DXVECTOR3& position, float size, double duration)
{
    return new CCadrieBomb(position, size, duration);
}

} // namespace efEffect
