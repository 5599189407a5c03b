#pragma once
// Sprays of sixteen small "ball_03" balls thrown out of an impact and pulled down, laid at once
// in group 5 with nothing kept.
#include "core/effect_request.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The balls in the colour, then the orange shine, all waiting the start time.
void SpawnBallBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size, double startTime);
// Larger balls in the ball colour and a shine between the two shine colours; "sb002" for a size up
// to 3, "sb000" above.
void SpawnColorBallBurst(const D3DXVECTOR3& position, std::uint32_t ballColour, float size, std::uint32_t shineColour,
                         std::uint32_t shineEndColour);
// The colour ball burst in the hit colours of the request's variant, at its position and scale.
void SpawnVariantBallBurst(const SEffectRequest& request);
// Short-lived balls sized by the size held to 1.5 .. 4.5; small bursts drift up, from size 4 on
// they fall fastest.
void SpawnBallBurstSized(const D3DXVECTOR3& position, std::uint32_t colour, float size);

} // namespace efEffect
