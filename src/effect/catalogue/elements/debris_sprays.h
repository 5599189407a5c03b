#pragma once
// Ground-breaking bursts made of particles alone: tumbling debris thrown out along curves, light
// streaks rising out of the ground, a twelve-point ground shatter and the wind blast's column of
// spinning rings. Each call lays its particles at once and keeps nothing.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Thirty "kyper0" pieces (cells of the sheet's second row) of about the size, thrown from a ring
// of half the spread at 1.4 to 1.6 heights out to the spread at ground level and landing beyond
// it; each lives about the lifetime factor and starts the delay plus up to 0.6 s late.
void SpawnDebrisSpray(const D3DXVECTOR3& position, float size, float spread, float height, double lifetimeFactor,
                      double delay);
// Thirty green streaks from a ring of the spread rising 3.2 to 4 spreads, lying along their flight.
void SpawnRisingStreaks(const D3DXVECTOR3& position, float length, float spread, double delay);
// Bursts, ball streaks and circle flashes at twelve points in three rings 0.1 s apart.
void SpawnGroundShatter(const D3DXVECTOR3& position, float scale);
// Three layers of wide debris, a column of paired spinning wind rings and the whirlwind.
void SpawnWindBlast(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
