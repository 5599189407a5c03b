#pragma once
// The ball fountain: two pairs of ring bands widening and rising, a spray of glowing balls thrown
// up and falling back, and six wind swirls opening at its foot one after another.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

class CEffectModel;

namespace efEffect {

// A band of the colour (transparent at its top ring) of top radius r over a bottom radius of 1,
// widening to w while its height rises to h at half its life and sinks back; in the draw layer,
// both faces drawn in layer 2, its back culled elsewhere; starting after the delay. A band whose
// mesh cannot be made is answered as it was made: no mesh, no texture, no channels.
CEffectModel* SpawnRingBand(const D3DXVECTOR3& position, std::uint32_t colour, float width, float height,
                            float topRadius, std::int32_t layer, double lifetime, double delay);

// The bands and the spray wait the delay; the swirls 0.25 s more, one every 0.08 s.
void SpawnBallFountain(const D3DXVECTOR3& position, float size, double delay);

} // namespace efEffect
