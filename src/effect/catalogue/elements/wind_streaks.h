#pragma once
// The whirlwind: sixty pairs of level wind streaks circling up a column, widest half-way up, with
// its three sounds. Other effects raise it as part of their own.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// A level "wind_00" quad, mirrored at random, circling the centre four turns a second at the orbit
// radius from the start angle (radians) while it spins a turn a second and grows along the square;
// it stays invisible until its alpha envelope first writes it. False when refused.
bool SpawnWindStreak(const D3DXVECTOR3& centre, float size, float endSize, float orbitRadius, float startAngle,
                     double lifetime, double delay);

// Streaks from the base up to the height and down again, sized and spread by the scale; the
// streaks and the sounds wait the delay.
void SpawnWhirlwind(const D3DXVECTOR3& base, float scale, float height, double delay);

} // namespace efEffect
