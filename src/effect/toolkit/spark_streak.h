#pragma once
// A flame-like spark streak: a tall screen-facing quad hanging from a pivot, shrinking towards its
// pivot as it rises and fading. Answers the registered particle, or null when refused.
#include "effect/toolkit/billboard.h"

#include <cstdint>

// Group 5, no depth test; the pivot's height is a share of the half height.
CBillboard* SpawnSparkStreak(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float halfWidth,
                             float halfHeight, float rotation, float pivotY);
