#pragma once
// The curse rain: for two seconds dark streaks fall at a slant onto random points of a disc of
// radius 22 round the target, 350 a second, each ending in a dark splash of ripples, droplets and
// ring bands. Every particle lies in group 2.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CCurseRain : public CCatalogueEffect {
public:
    static constexpr std::int32_t drops = 700;

    // Registers itself; the sounds are the spawner's.
    CCurseRain(const D3DXVECTOR3& position, float scale);

    // One drop every 1/350 s of the frame; false in the frame that makes the last drop (ticks left
    // in it are dropped).
    bool Update(double dt) override;

    std::int32_t DropCount() const { return dropCount; }

private:
    D3DXVECTOR3 position;
    float scale;
    std::int32_t dropCount = 0;
};

// The rain with the sounds of its whole two seconds scheduled at once.
CCurseRain* SpawnCurseRain(const D3DXVECTOR3& position, float scale);

// One drop: a streak of the size falling the distance along the angle (in the x-y plane) onto the
// point in the fall time, then six ripple rings, four droplets and four ring bands at the point.
void SpawnCurseDrop(const D3DXVECTOR3& point, float fallDistance, float size, float angle, double fallTime,
                    double delay);

} // namespace efEffect
