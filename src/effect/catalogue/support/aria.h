#pragma once
// The chanting aura of a caster: flame-like streaks in three colours rise about the anchor for a
// duration and, while the ring switch is on, a circle pulses outward every 0.2 s. The holder steers
// its position, size, intensity and ring switch.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CAria : public CCatalogueEffect {
public:
    // Colours are red, green and blue only (an alpha byte is ignored); the aura sits one unit
    // nearer than the position.
    CAria(const D3DXVECTOR3& position, std::uint32_t colour1, std::uint32_t colour2, std::uint32_t colour3,
          double duration, float size);

    // The anchor, without the constructor's offset.
    void SetPosition(const D3DXVECTOR3& position) override;
    // A factor on the size.
    void SetParam(float value) override;
    // The intensity (0 invisible .. 255 full), used as given.
    void SetActive(std::int32_t value) override;
    // The ring switch; answers its new state.
    bool SetFlag(std::int32_t on, std::int32_t unused) override;
    bool Update(double dt) override;

private:
    void ring(float size) const;
    void streak(float size, std::uint32_t rgb, float heightBase, float widthBase) const;

    double duration;
    D3DXVECTOR3 anchor;
    float size;
    float sizeFactor = 1.0f;
    std::uint32_t colours[3];
    std::int32_t intensity = 255;
    bool rings = true;
};

// An aura in the colours of a set (1-7); any other set is white.
CAria* SpawnAria(const D3DXVECTOR3& position, std::int32_t colourSet, float size, double duration);

} // namespace efEffect
