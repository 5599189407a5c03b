#pragma once
// Sword skills 04 and 05. Skill 04 is a pillar of orange light over a point: a streaming beam and
// three glows, then six widening bands pulsing at its foot, one every 0.1 s, inside a ring of
// rising smoke. Skill 05 is a whirl: the rotate attack, then two smoke trails spiralling outwards
// around the point in two turns, over six ground rings and a run of sounds.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CSwordSkill04 : public CCatalogueEffect {
public:
    // Group 16; registers itself and raises the beam and the glows (1 s) with the skill's sounds.
    CSwordSkill04(const D3DXVECTOR3& position, float scale);

    // A band per 0.1 s tick; ends with the sixth, that frame making no smoke. Smoke at 100 puffs a
    // second until then.
    bool Update(double dt) override;

    std::uint32_t BandsMade() const { return bandsMade; }

private:
    void LaySmoke() const;

    D3DXVECTOR3 position;
    float scale;
    std::uint32_t bandsMade = 0;
};

class CSwordSkill05 : public CCatalogueEffect {
public:
    // Group 16; registers itself. Made by SpawnSwordSkill05 with the rest of the skill.
    CSwordSkill05(const D3DXVECTOR3& position, float scale);

    // Two puffs every 0.005 s (with its two turns) on opposite arms of the spiral; ends at 1 s after
    // that frame's puffs.
    bool Update(double dt) override;

    std::uint32_t TicksMade() const { return ticksMade; }

private:
    double duration = 1.0;
    D3DXVECTOR3 position;
    float scale;
    float smokeSize;
    float turns = 2.0f;
    std::uint32_t ticksMade = 0;
};

// Rings and a flash, the red rotate attack of 1.3 s, the smoke spiral, six ground rings 0.2 s
// apart and the sounds.
void SpawnSwordSkill05(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
