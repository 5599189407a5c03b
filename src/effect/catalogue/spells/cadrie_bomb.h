#pragma once
// The ice bomb: three dark rings slide together on the ground, a flash ring opens at the centre,
// and at three tenths of its time the bomb bursts into a circle of fire sources and seven ice
// crystals shooting out of the ground one after another, the last and largest in the middle.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CCadrieBomb : public CCatalogueEffect {
public:
    // Registers itself and lays the three sliding rings; `size` is the fire circle's radius and
    // `duration` the time unit of everything it does.
    CCadrieBomb(const D3DXVECTOR3& position, float size, double duration);

    // The flash ring at 0.2 of the duration; at 0.3 the burst (32 fires, seven crystals, "ef063",
    // "ef064", "ef077"), and the bomb ends.
    bool Update(double dt) override;

private:
    void Burst() const;

    double duration;
    D3DXVECTOR3 position;
    float size;
    one_shots_t moments;
};

// One fire source: throws a fire mote every 0.05 s of its lifetime, then ends.
class CCadrieBombFire : public CCatalogueEffect {
public:
    CCadrieBombFire(double lifetime, const D3DXVECTOR3& position, float particleSize, std::uint32_t colour);

    bool Update(double dt) override;

    double Lifetime() const { return lifetime; }
    const D3DXVECTOR3& Position() const { return position; }
    std::uint32_t Colour() const { return colour; }

private:
    double lifetime;
    D3DXVECTOR3 position;
    float particleSize;
    std::uint32_t colour;
};

CCadrieBomb* SpawnCadrieBomb(const D3DXVECTOR3& position, float size, double duration);

} // namespace efEffect
