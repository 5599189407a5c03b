#pragma once
// The first heroine's skill hits: an impact of the standard flashes and streaks, a cloud of small
// sparks and a quick triple slash line, orange or gold (the gold ones with a sword flash).
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

// The slash line: every 0.04 s one flat glow that widens to the width while it flattens to
// nothing; ends in the update that lays the third.
class CSelkaSkill1 : public CCatalogueEffect {
public:
    // The angle turns the line on the screen (radians).
    CSelkaSkill1(const D3DXVECTOR3& position, float width, std::uint32_t colour, float angle);

    bool Update(double dt) override;

private:
    D3DXVECTOR3 position;
    float width;
    std::uint32_t colour;
    float angle;
    std::int32_t count = 0;
};

// The plain skill blow (always of size 6): the combo impact, a circle flash, two flashes, a ball
// burst and a wide slash line, which it answers.
CSelkaSkill1* SpawnSelkaSkillHit(const D3DXVECTOR3& position);
// A ball burst, the gold sword flash or the orange rings, slashes and impact, 32 sparks and a
// slash line of the width, which it answers.
CSelkaSkill1* SpawnSelkaSkillBurst(const D3DXVECTOR3& position, bool gold, float size, float width, float angle);
// The burst with a narrow line; a size of 0 is 6.
CSelkaSkill1* SpawnSelkaSkillSlash(const D3DXVECTOR3& position, float size, bool gold);
// White sparks, rings and their sounds, then the burst with a broad line; a size of 0 is 12.
CSelkaSkill1* SpawnSelkaSkillSparks(const D3DXVECTOR3& position, float size, bool gold);

} // namespace efEffect
