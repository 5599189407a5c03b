#pragma once
// The whirling blow: two wide, flat funnels of light turning in opposite directions round the
// point of the hit while white wind rings widen one after another just above it; and the single
// wind ring other effects lay too.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/billboard_kinds.h"

#include <cstdint>

namespace efEffect {

class CRotateHit : public CCatalogueEffect {
public:
    // Registered in group 16; the two funnels (group 5, 0.6 s) are made at once, so a caller that
    // delays the hit delays only its rings.
    CRotateHit(const D3DXVECTOR3& position, std::uint32_t colour, double duration, float size);

    // A wind ring every 0.025 s (none in the first update); the rings of the update that ends it
    // are still made.
    bool Update(double dt) override;

private:
    void SpawnRing() const;

    D3DXVECTOR3 position;
    float size;
    double duration;
};

// A wide, flat funnel of light in the colour (opaque at its wide rim, faint at its narrow one),
// widening over 0.6 s to `widening` times the size while it turns at the speed (radians a second).
// Draw group 5; nothing when its mesh cannot be made.
void SpawnRotateFunnel(const D3DXVECTOR3& position, std::uint32_t colour, float size, float widening,
                       float turnSpeed);

// One "wind_00" ring in group 5 with the depth test, growing from the start to the end half size
// along the square while it fades in and out. With an axis it is stood facing along it (the axis
// (0, 1, 0) lays it flat, the rotation turning it about the vertical); without one it is not
// aligned. Null when its batch refused it.
CPrimitive* SpawnWindRing(const D3DXVECTOR3& position, const D3DXVECTOR3* axis, float rotation, std::uint32_t colour,
                          float startSize, float endSize, double lifetime);

} // namespace efEffect
