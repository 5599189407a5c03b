#pragma once
// The fatal hit: a double flash, two quick hit stars, a ring of slashes and a crossed pair of thin
// light streaks shot out three times in quick succession.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

// The streaks: one crossed pair a 0.04 s tick, tilted from the diagonals by the angle offset; it
// ends with the third pair (the other ticks of that frame are dropped).
class CFatalHit : public CCatalogueEffect {
public:
    CFatalHit(const D3DXVECTOR3& position, float streakLength, std::uint32_t streakColour, float angleOffset,
              float thicknessFactor);

    bool Update(double dt) override;

private:
    void shoot_pair() const;

    D3DXVECTOR3 position;
    float streakLength;
    std::uint32_t streakColour;
    float angleOffset;
    float thicknessFactor;
    std::int32_t bursts = 0;
};

// The flashes, stars and slashes at once, and the streak effect; the alphas derived from the
// colour's are whole fifths and halves of it, in integers.
void SpawnFatalHit(const D3DXVECTOR3& position, std::uint32_t colour, std::uint32_t ringColour, float scale);

} // namespace efEffect
