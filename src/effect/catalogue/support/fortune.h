#pragma once
// The fortune: the revival's opening in colours. Two light pillars turn from one colour to
// another while a short rain of flickering crosses falls, each cross mixed at random between the
// two colours; and the spawner that plays three of them in a row.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CFortune : public CCatalogueEffect {
public:
    // Makes nothing until its first update. The duration is the pillars' lifetime; the effect ends
    // when it has passed (and never before its rain has stopped).
    CFortune(const D3DXVECTOR3& position, std::uint32_t colourA, std::uint32_t colourB, double duration, float size,
             double startTime = 0.0);

    bool Update(double dt) override;

private:
    double duration;
    D3DXVECTOR3 position;
    float size;
    std::uint32_t colourA;
    std::uint32_t colourB;
    // The colours as 0..1 channels with 0.3 added to red, green and blue.
    D3DXVECTOR4 mixA;
    D3DXVECTOR4 mixB;
    bool started = false;
};

// Three fortunes of 0.8 s, 0.3 s apart: red to yellow, blue to red, yellow to blue.
void SpawnFortune(const D3DXVECTOR3& position, float size);

} // namespace efEffect
