#pragma once
// A lasting aura at a point: sparks keep gathering into it and its disc stack is renewed four
// times a second until its holder removes it. It never ends by itself.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CEnergyBall : public CCatalogueEffect {
public:
    // Left out of the registry for its holder (draw layer 5, update class 1). Variants 1, 4, 5 and
    // 7 have their own colours, every other the green default.
    CEnergyBall(const D3DXVECTOR3& position, float scale, std::int32_t variant);

    // Moves what comes after; what is already made stays.
    void SetPosition(const D3DXVECTOR3& position) override;
    // A spark every 0.02 s and a disc stack every 0.25 s; always true.
    bool Update(double dt) override;

    const D3DXVECTOR3& Position() const { return position; }

private:
    void spark() const;

    D3DXVECTOR3 position;
    float scale;
    std::int32_t variant;
};

} // namespace efEffect
