#pragma once
// A fire breath: smoke puffs thrown from a mouth toward a target. One emitter runs once along the
// segment at 100 units a second and drops a growing puff every hundredth of a second; a stream is
// a chain of emitters started 0.2 s apart, and the full breath fans five streams.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CFireBreath : public CCatalogueEffect {
public:
    // Runs |end - start| / 100 seconds from its start time (negative: a delay).
    CFireBreath(const D3DXVECTOR3& start, const D3DXVECTOR3& end, float scale, std::uint32_t colour,
                double startTime);

    bool Update(double dt) override;

private:
    double duration;
    D3DXVECTOR3 start;
    D3DXVECTOR3 end;
    float scale;
    std::uint32_t colour;
};

// Five streams turned 18 degrees apart about the mouth-target line, each of max(span / 0.2, 1)
// emitters, coloured by the variant (1-6; any other the orange of 1); with its two sounds.
void SpawnFireBreath(const D3DXVECTOR3& origin, const D3DXVECTOR3& target, float scale, std::int32_t variant,
                     double span);

// One "smoke" puff that spreads sideways, brakes, rises and swells to 2.4 times its size.
void SpawnBreathPuff(const D3DXVECTOR3& position, float halfSize, std::uint32_t colour, std::int32_t group,
                     double lifetime);

} // namespace efEffect
