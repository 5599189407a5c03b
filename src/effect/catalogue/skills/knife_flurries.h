#pragma once
// Flurries of knife strikes: one knife flash after another round the target, each with two hit
// flashes, a hit ring and its sound, the strikes `interval` seconds apart. Nothing is kept but
// the knife flashes, which register themselves.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// One strike of a flurry `delay` seconds late at a random point on the ring of 1.4 sizes round the
// position, 0.7 sizes up: two hit flashes in the flash colour, a hit ring, 16 slashes when asked
// and the knife at a random rotation in the knife colour, with its sound. Answers the point.
D3DXVECTOR3 SpawnKnifeStrike(const D3DXVECTOR3& position, float scale, std::uint32_t flashColour,
                             std::uint32_t knifeColour, bool withSlashes, double delay);

// `strikes` strikes on the point itself, each knife a quarter turn on from the one before; no
// strikes (0 or fewer) become two, no interval (0 or less) 0.2 s.
void SpawnKnifeSkill_228(const D3DXVECTOR3& position, std::int32_t strikes, float scale, double interval);

// The general flurry: `strikes` strikes (none for 0 or fewer) at random points on a ring of 1.4
// sizes, 0.7 sizes up, each knife at a random rotation in three quarters of the colour's alpha,
// with a ring of 16 slashes round each strike when asked.
void SpawnKnifeSkill_66(const D3DXVECTOR3& position, std::int32_t strikes, float scale, bool withSlashes,
                        std::uint32_t colour, double interval);

// The general flurry in blue without slashes: 16 strikes 0.03 s apart (207); by default six 0.06 s
// apart (229) or 16 0.03 s apart (230).
void SpawnKnifeSkill_207(const D3DXVECTOR3& position, float scale);
void SpawnKnifeSkill_229(const D3DXVECTOR3& position, std::int32_t strikes, float scale, double interval);
void SpawnKnifeSkill_230(const D3DXVECTOR3& position, std::int32_t strikes, float scale, double interval);

} // namespace efEffect
