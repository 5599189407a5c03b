#pragma once
// Ready-made shapes of the effect catalogues: a widening ring of light, a streak flying along a
// direction, spark flashes and a trio of smoke puffs. Each answers null (or goes on with the
// next puff) when its particle or mesh cannot be made; a texture that fails leaves it untextured.
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"

#include <cstdint>

// A ring from radius 0.5 x size to size that widens along the square root and fades over its
// last 30 %, its colours from the inner to the outer edge; turned to the camera, no depth test;
// group 5.
CEffectModel* SpawnCylinderModel(const D3DXVECTOR3& position, float size, std::uint32_t innerColour,
                                 std::uint32_t outerColour, float vRepeat, double lifetime);
// The same ring lying flat in the horizontal plane, with the depth test.
CEffectModel* SpawnCylinderModelEx(const D3DXVECTOR3& position, float size, std::uint32_t innerColour,
                                   std::uint32_t outerColour, float vRepeat, double lifetime);
// A streak along the direction, flying distance along it while it grows; group 2.
CPrimitive* SpawnBallPrimitive(const D3DXVECTOR3& position, float length, float width, std::uint32_t colour,
                               const D3DXVECTOR3& direction, float distance, double lifetime);
// A spark growing and stretching away from its anchor; group 5.
CBillboard* SpawnSparkBall(const D3DXVECTOR3& position, double lifetime, float height, float width,
                           std::uint32_t colour, float rotation, float stretch);
// The spark picture upside down, shrinking; group 5.
CBillboard* SpawnSparkBallShrinking(const D3DXVECTOR3& position, std::uint32_t colour, float height, float width,
                                    float rotation, float pivotY, double lifetime);
// Three puffs 120 degrees apart around a random start angle, drifting outward (plus the drift
// when given) and rising; each lives (0.8 to 1.2) / speed seconds from startAge (negative delays
// it); group 2. Always true.
bool SpawnSmokeTrio(const D3DXVECTOR3& position, std::uint32_t colour, float scale, const D3DXVECTOR3* drift,
                    double startAge, double speed);
