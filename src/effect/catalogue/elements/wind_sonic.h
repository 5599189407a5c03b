#pragma once
// A charged wind blast on a point: blue glows gather for 0.3 s, a green burst goes off, two ring
// pulses follow 0.2 s apart and, in the swirl form, wind blades spin about the point until the
// second pulse ends it. Its alpha fades the glows, pulses and blades, never the burst.
#include "effect/catalogue/pattern/catalogue_effect.h"

namespace efEffect {

class CWindSonic : public CCatalogueEffect {
public:
    // The alpha (0 to 1) scales the faded colours' alpha bytes; the swirl switch also adds a third
    // sound to each pulse. Waits out the delay before its first update.
    CWindSonic(const D3DXVECTOR3& position, float size, bool swirl, float alpha, double delay);

    bool Update(double dt) override;

private:
    void burst() const;
    void pulse() const;
    void blade(int k) const;
    // The colour's RGB under the alpha byte q faded by the effect's alpha.
    std::uint32_t faded(std::uint32_t q, std::uint32_t rgb) const;

    D3DXVECTOR3 position;
    float size;
    std::int32_t glowCount = 0;
    std::int32_t pulseCount = 0;
    std::int32_t alpha;
    bool swirl;
    bool pulseSound;
};

// The plain blast, 1.3 times the scale.
CWindSonic* SpawnWindSonic(const D3DXVECTOR3& position, float scale);
// The swirl form, 1.3 times the scale, with its burst sounds.
CWindSonic* SpawnWindSonicSwirl(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
