#pragma once
// A one-second spray of poison bubbles blown along a direction from a nozzle point: ten bubbles
// every tenth of a second, each rising along the direction and drifting off it at random.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CBubblePoison : public CCatalogueEffect {
public:
    // The direction is a unit vector; straight down turns the spray by a half turn, straight up
    // leaves it unturned.
    CBubblePoison(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, std::uint32_t colour, float size);

    bool Update(double dt) override;

    // The rotation that carries +Y onto the direction.
    const D3DXMATRIX& spray_orientation() const { return orientation; }

private:
    void blow_bubble() const;

    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float size;
    std::uint32_t colour;
    D3DXMATRIX orientation;
};

} // namespace efEffect
