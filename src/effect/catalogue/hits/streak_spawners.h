#pragma once
// Thin streaks thrown out of an impact: quads stretched along their direction of travel and
// turned toward the camera about it, moving backwards along it so that they read as bursting out
// both ways. Laid at once in group 5; each waits the start time plus up to 5 % of the lifetime
// base.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// `count` "hit2" shards in the ground plane.
void SpawnHitShards(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count,
                    float widthFactor, double lifetimeBase, double startTime);
// `count` "hit2" slashes in the upright plane.
void SpawnHitSlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count,
                   float widthFactor, double lifetimeBase, double startTime);
// Twelve "hit2" slashes in every direction.
void SpawnHitRing(const D3DXVECTOR3& position, std::uint32_t colour, float width, float size, double lifetimeBase,
                  double startTime);
// `count` "ball_03" streaks in every direction.
void SpawnBallPrimitives(const D3DXVECTOR3& position, std::uint32_t colour, float widthFactor, float size,
                         std::int32_t count, double lifetimeBase, double startTime);
// The same streaks narrowing to half their start width instead of a third.
void SpawnBallPrimitivesToHalf(const D3DXVECTOR3& position, std::uint32_t colour, float widthFactor, float size,
                               std::int32_t count, double lifetimeBase, double startTime);

} // namespace efEffect
