#include "effect/catalogue/marks/encounter.h"

#include "effect/catalogue/elements/glow_particles.h"
#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {
namespace {

// One ring of the aura: its period, and its height and radius as shares of the size.
struct aura_ring_t {
    double period;
    float height;
    float radius;
};

constexpr aura_ring_t aura_rings[] = {{0.05, 0.0f, 1.0f}, {0.1, 0.8f, 0.8f}, {0.15, 0.65f, 0.65f}, {0.2, 0.55f, 0.55f}};
constexpr float aura_puff_share = 0.35f;

} // namespace

CEncount::CEncount(const D3DXVECTOR3& position, float size, std::int32_t intensity)
    : CFloorMark(position, size, intensity)
{
}

bool CEncount::Update(double dt)
{
    if (!active())
        return true;
    const double step = paused_step(dt, updateMask);
    for (const aura_ring_t& ring : aura_rings) {
        const D3DXVECTOR3 centre = anchor + D3DXVECTOR3(0.0f, ring.height * size, 0.0f);
        for (std::uint32_t i = ticks_in_frame(time, step, ring.period); i > 0; --i)
            SpawnAuraSmokeParticle(centre, ring.radius * size, aura_puff_share * size);
    }
    return true;
}

} // namespace efEffect
