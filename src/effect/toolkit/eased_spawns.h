#pragma once
// The commonest particle of the catalogues: a textured quad that grows from nothing to a size
// along an ease and fades out over the last 30 % of its life. Each answers the registered
// particle, or null (with no texture loaded) when its group has no batch.
#include "effect/toolkit/billboard_kinds.h"

#include <cstdint>

// Screen-facing, no depth test.
CBillboard* SpawnBillboardEaseQuarterRoot(const char* textureName, double lifetime, const D3DXVECTOR3& position,
                                          float size, std::uint32_t colour, std::int32_t group);
CBillboard* SpawnBillboardEaseSqrt(const char* textureName, double lifetime, const D3DXVECTOR3& position, float size,
                                   std::uint32_t colour, std::int32_t group);
// Lying flat, with the depth test.
CPrimitive* SpawnPrimitiveEaseQuarterRoot(const char* textureName, double lifetime, const D3DXVECTOR3& position,
                                          float size, std::uint32_t colour, std::int32_t group);
// Group 5, with the depth test; an axis stands the quad up facing along it, none lays it flat.
CPrimitive* SpawnPrimitiveEaseSqrt(const char* textureName, double lifetime, const D3DXVECTOR3& position, float size,
                                   std::uint32_t colour, const D3DXVECTOR3* axis);
// Two "circle_11" rings of 0.4 s, the second 0.08 s late, and a white "circle_04" flash, each an
// eased primitive as above: the shock rings under many blows and shots.
void SpawnRingFlashPrimitives(const D3DXVECTOR3& position, float ringSize, std::uint32_t ringColour, float flashSize,
                              const D3DXVECTOR3* axis);
// "circle_18" lying flat, growing linearly from the start to the end half size while it fades;
// the depth test as asked.
CPrimitive* SpawnCircleGrowPrimitive(const D3DXVECTOR3& position, double lifetime, float startSize, float endSize,
                                     std::uint32_t colour, std::int32_t group, bool depthTest = true);
