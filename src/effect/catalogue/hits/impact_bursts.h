#pragma once
// The layered impact burst (a stretched core, glows and an optional star), the cross slashes and
// the directed impact of a hit, laid at once in group 5 with nothing kept.
#include "core/effect_request.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// A point (x, y) of the upright plane turned so that the plane faces the camera: its x runs along
// the view's level right-hand side. A camera looking straight down has none; the plane stays
// unturned.
D3DXVECTOR3 across_the_view(float x, float y);

// A core streak along the rotation, three glows in the flash colour growing to `scale` times
// their size in height (their width grows less) and, with the star, two rays starting away from
// the centre.
void SpawnImpactBurst(const D3DXVECTOR3& position, std::uint32_t coreColour, float size, float rotation,
                      std::uint32_t flashColour, float scale, bool star, double startTime);
// Two orange "hit2" slashes along the rotation, the second 0.02 s late.
void SpawnCrossSlash(const D3DXVECTOR3& position, float size, float rotation, float scale, double lifetime);
// Cross slashes in a row across the view at both rotations, then balls, a circle flash and
// shines at the row's ends, 0.2 s later.
void SpawnDoubleCrossSlash(const D3DXVECTOR3& position, float size, float rotation);
// A streak, two glows and a ray in the colours of the request's variant, turned by its angle
// (degrees, in the second parameter; mirrored when its facing is negative).
void SpawnDirectedImpact(const SEffectRequest& request, double startTime);
// The directed impact at once, with "sb024".
void SpawnDirectedImpactSound(const SEffectRequest& request);

} // namespace efEffect
