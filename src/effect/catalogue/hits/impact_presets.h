#pragma once
// The impact presets of the plain hit ids: a fixed hit composition with its circle flash, laid at
// once with nothing kept. Other hits and the fire spear lay them too.
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// Blue burst with four balls and one flash.
void SpawnImpact_13(const D3DXVECTOR3& position, float size, float rotation);
// Blue burst with eight balls and blue slashes, two flashes.
void SpawnImpact_14(const D3DXVECTOR3& position, float size, float rotation);
// Orange burst with eight balls, one flash.
void SpawnImpact_15(const D3DXVECTOR3& position, float size, float rotation);
// The orange burst with twelve slashes, two flashes.
void SpawnImpact_16(const D3DXVECTOR3& position, float size, float rotation);
// The red ring of slashes with two shines and one flash.
void SpawnImpact_17(const D3DXVECTOR3& position, float size);

} // namespace efEffect
