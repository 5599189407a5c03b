#pragma once
// A ground ring laid again every period until a count is reached.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CWaveImpact : public CCatalogueEffect {
public:
    // Registered in group 16; `count` rings are taken as made already.
    CWaveImpact(double ringLifetime, double period, const D3DXVECTOR3& position, float size, std::uint32_t colourA,
                std::uint32_t colourB, std::int32_t limit, std::int32_t count);

    // A flat ring each period completed in the frame; ends at once when the count reaches the
    // limit, so a count already at the limit still makes one more ring. A period of 0 makes none
    // and never ends by itself.
    bool Update(double dt) override;

private:
    double ringLifetime;
    double period;
    D3DXVECTOR3 position;
    float size;
    std::uint32_t colourA;
    std::uint32_t colourB;
    std::int32_t limit;
    std::int32_t count;
};

} // namespace efEffect
