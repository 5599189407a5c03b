#pragma once
// A twinkle: two flashes at its first update, then, from 0.6 of its duration, rings of small sparks
// that drift outward and fade; the link of the upper hits' trails and the thunder hit's chain.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CTwinkleBom : public CCatalogueEffect {
public:
    // Group 16; registers itself. The flashes and sparks take the colour; the sparks spread to the
    // radius; the flashes have the scale's size and the duration's life.
    CTwinkleBom(const D3DXVECTOR3& position, std::uint32_t colour, float radius, double duration, float scale);

    // 20 sparks per 0.15 duration from 0.6 duration (none for a duration of 0); ends at 0.9
    // duration.
    bool Update(double dt) override;

    static constexpr int sparks_per_period = 20;

    const D3DXVECTOR3& Position() const { return position; }
    std::uint32_t Colour() const { return colour; }
    float Radius() const { return radius; }
    double Duration() const { return duration; }
    float Scale() const { return scale; }

private:
    void flash() const;
    void spark() const;

    double duration;
    D3DXVECTOR3 position;
    float scale;
    std::uint32_t colour;
    float radius;
    bool started = false;
};

} // namespace efEffect
