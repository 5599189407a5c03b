#pragma once
// Two standing ground auras that keep emitting until their holder ends them: the slowly turning
// yin-yang sign with pulsing rings and rising light streaks and balls, and the pale red flower
// light, which its holder moves, sizes, pauses and stops. Both register themselves and are handed
// back to their holder.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CYinyang : public CCatalogueEffect {
public:
    CYinyang(const D3DXVECTOR3& position, float size);

    // Never ends by itself.
    bool Update(double dt) override;

private:
    D3DXVECTOR3 position;
    float size;
    // The rings, streaks and balls alternate between a dark one in group 6 (flag clear, the first)
    // and a light one in group 5 (flag set).
    bool ringFlag = false;
    bool streakFlag = false;
    bool ballFlag = false;
};

class CFlowerLight : public CCatalogueEffect {
public:
    // Emitting.
    CFlowerLight(const D3DXVECTOR3& position, float size);

    void SetPosition(const D3DXVECTOR3& value) override { position = value; }
    // Sizes only the particles made from now on.
    void SetParam(float value) override { size = value; }
    // 0 asks it to end at its next update; any other value takes that back.
    void SetActive(std::int32_t value) override { stopRequest = value == 0; }
    // The emit switch: off pauses it (it lives on making nothing). Answers the switch.
    bool SetFlag(std::int32_t on, std::int32_t unused) override;
    bool Update(double dt) override;

    bool emitting() const { return emitSwitch; }

private:
    D3DXVECTOR3 position;
    float size;
    bool emitSwitch = true;
    bool stopRequest = false;
};

// A light streak shooting up and outwards from a ring of 0.81 to 0.9 times the size round the
// position, its length along its path.
void SpawnAuraStreak(const D3DXVECTOR3& position, float size, std::uint32_t colour, std::int32_t group);
// A ball rising from a disc of the size round the position.
void SpawnAuraBall(const D3DXVECTOR3& position, float size, std::uint32_t colour, const char* texture,
                   std::int32_t group);

} // namespace efEffect
