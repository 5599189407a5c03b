#pragma once
// The rotating hit's companions: red lances of light thrust out along a direction, a square of
// ball novas, and the red rotating hit they finish with. Each plays its own sounds.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CRotateHit;

// "ef073" and "ef810", then a red rotating hit of size 9.
CRotateHit* SpawnRotateHitRed(const D3DXVECTOR3& position);
// Two lances along the direction (normalised), the first `delay` seconds late and the second 0.1 s
// after it, then "ef044" with that delay: each starts as a cone whose red point lies 7.5 ahead and
// runs out to 30 ahead while its wide ring narrows to nothing. A lance whose mesh cannot be made is
// left out.
void SpawnLanceThrust(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, double delay);
// Sixteen ball novas (through the catalogue) on the corners and side middles of a square of half
// side 5, twice round, each 0.02 s after the one before; its sounds; a blue rotating hit of size 12.
CRotateHit* SpawnNovaSquare(const D3DXVECTOR3& position);
// Its sounds and four lances 0.08 s apart along the heading (sin a, 0, cos a), each a thin spike 24
// long growing into a wide cone 6 long as it moves 12 forward; "ef044"; a red rotating hit of
// size 12.
CRotateHit* SpawnLanceBurst(const D3DXVECTOR3& position, float angle);

} // namespace efEffect
