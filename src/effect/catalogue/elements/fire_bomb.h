#pragma once
// The fire bomb: the fire burst drawn over the scene (smoke, rings and walls without the depth
// test), always in group 5, with three ground rings 0.18 s apart and a life of 0.8 s; and the
// three sizes the game throws, each with its sounds.
#include "effect/catalogue/elements/fire.h"

namespace efEffect {

class CMolotov : public CFire {
public:
    // The burst's arguments; the overlay argument is not read.
    CMolotov(const D3DXVECTOR3& position, float smokeSize, float ringRadius, float ballSize, float ballSpread,
             std::int32_t ballCount, std::uint32_t fireColour, std::uint32_t ballColour, bool overlay,
             double ballInterval, double ballLifetime);
};

// Each answers its bomb.
CMolotov* SpawnMolotovSmall(const D3DXVECTOR3& position, float size);
CMolotov* SpawnMolotovMedium(const D3DXVECTOR3& position, float size);
// After two flat glowing rings, 0.1 s and 0.18 s late, and a white flash 0.1 s late.
CMolotov* SpawnMolotovLarge(const D3DXVECTOR3& position, float size);

} // namespace efEffect
