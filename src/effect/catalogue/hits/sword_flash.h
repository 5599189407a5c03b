#pragma once
// The flash of a sword stroke in three near-identical forms (the sword flash, the slash flash and
// the ice slash): three streaks along the stroke in the plane facing the camera, two flat shock
// rings, two hit flashes and a ring of slashes, ground rings when asked, and one secondary burst
// (spark arcs, a smoke swirl or ice shards) for a burst size above 0. Stroke angles are degrees
// from screen-up towards screen-right; a negative one counts once from 360 and a negative facing
// mirrors it.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The stroke angle `orvane::effect::no_stroke` draws no streaks (the facing is not read then).
// Variant 3 is green, every other gold.
void SpawnSwordFlash(const D3DXVECTOR3& position, bool heavy, float size, float angle, float facing,
                     float streakLength, float burstSize, bool ground, std::int32_t variant, double delay);
// Blue with the colour flag, red without; the burst is a smoke swirl of the burst size's radius.
void SpawnSlashFlash(const D3DXVECTOR3& position, bool heavy, float size, float angle, float facing,
                     float streakLength, float swirlRadius, bool ground, bool blue);
// Icy blue; the burst is a spray of ice shards.
void SpawnIceSlash(const D3DXVECTOR3& position, bool heavy, float size, float angle, float facing,
                   float streakLength, float burstSize, bool ground);

// The slash flash presets of 199, 200 and 201: plain, heavy with a swirl, heavy and long with a
// swirl and ground rings.
void SpawnSlashFlash_199(const D3DXVECTOR3& position, float size, float angle, float facing);
void SpawnSlashFlash_200(const D3DXVECTOR3& position, float size, float angle, float facing);
void SpawnSlashFlash_201(const D3DXVECTOR3& position, float size, float angle, float facing);
// 716: a streakless heavy sword flash with two bursts of balls, circle flashes and slashes.
void SpawnSwordFlash_716(const D3DXVECTOR3& position, float size);

} // namespace efEffect
