#pragma once
// The knife recipes: the knife flash surrounded by ground rings, slashes, hit flashes and a cloud
// of thrown sparks, each laid at once with its sounds; nothing is kept but the knife flash, which
// registers itself.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// A "hit1" flash at the point growing to the size in 0.2 s, `delay` seconds late; the recipes lay
// them in pairs 0.05 s apart.
void SpawnKnifeHitFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, double delay);
// Rings and hit flashes in shares of the colour, a hit ring and the knife flash, 0.8 sizes.
void SpawnKnifeSkill_157(const D3DXVECTOR3& position, std::uint32_t colour, float size);
// 157's in blue.
void SpawnKnifeSkill_203(const D3DXVECTOR3& position, float size);
// A ball burst, three rings, 24 slashes, 32 sparks in the colour and the knife flash `width` wide
// along the rotation.
void SpawnKnifeBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size, float width, float rotation);
// The knife burst without its flash, in blue, everything waiting `delay` seconds first.
void SpawnKnifeSpray_641(const D3DXVECTOR3& position, float size, double delay);
// Violet rings and white flashes with their sounds round a knife burst 7.5 sizes wide.
void SpawnKnifeBurst_65(const D3DXVECTOR3& position, std::uint32_t colour, float size, float rotation);
// 65's rings, flashes and sounds round 641's blue spray, without a knife.
void SpawnKnifeSprayBurst(const D3DXVECTOR3& position, float size);
// 65's along a stroke angle in degrees, mirrored for a negative facing: blue (204) or red (707).
void SpawnKnifeBurst_204(const D3DXVECTOR3& position, float size, float strokeDegrees, float facing);
void SpawnKnifeBurst_707(const D3DXVECTOR3& position, float size, float strokeDegrees, float facing);
// Six waves of rings, four flashes and two violet knife bursts slanted down.
void SpawnKnifeBurst_159(const D3DXVECTOR3& position, float size);
// 159's rings and flashes round two red ball bursts, circle flashes and slashes.
void SpawnBladeFlurry_710(const D3DXVECTOR3& position, float size);

} // namespace efEffect
