#pragma once
// The marks a holder keeps on the battle floor for as long as it needs them: made unregistered
// (the holder registers, steers, unregisters and deletes them), never ending by themselves. The
// holder moves one by its anchor, sizes it, and stops its new particles with an intensity of 0
// (those already made run out); a tinted mark also takes a colour.
#include "effect/catalogue/pattern/anchored_effect.h"

#include <cstdint>

namespace efEffect {

// An alpha byte under an intensity: trunc(a x I / 255), the division done first; an intensity
// outside 0..255 counts as the nearer end.
std::uint32_t IntenseAlpha(std::uint32_t colour, std::int32_t intensity);

class CFloorMark : public CAnchoredEffect {
public:
    void SetParam(float value) override { size = value; }
    void SetActive(std::int32_t value) override { intensity = value; }

protected:
    CFloorMark(const D3DXVECTOR3& position, float size, std::int32_t intensity = 255)
        : CAnchoredEffect(16, position, registration::by_holder), size(size), intensity(intensity)
    {
    }

    // Whether the mark makes new particles.
    bool active() const { return intensity != 0; }

    float size;
    std::int32_t intensity;
};

class CTintedFloorMark : public CFloorMark {
public:
    void SetColor(std::uint32_t argb) override { colour = argb; }

protected:
    CTintedFloorMark(const D3DXVECTOR3& position, float size, std::uint32_t colour, std::int32_t intensity = 255)
        : CFloorMark(position, size, intensity), colour(colour)
    {
    }

    // The colour's alpha byte under the intensity: trunc(a x I / 255), the division first.
    std::uint32_t intense_alpha() const { return IntenseAlpha(colour, intensity); }

    std::uint32_t colour;
};

} // namespace efEffect
