#pragma once
// The capture of a unit: two counter-turning rings spin on the ground under it for a second while
// sparks rain down into it and streaks of light converge on it.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

// A ring renewed every 0.1 s, turning by `spin` radians a second (signed), until its end time.
class CHokaku : public CCatalogueEffect {
public:
    CHokaku(const D3DXVECTOR3& position, std::uint32_t colour, float spin, double endTime, float size);

    bool Update(double dt) override;

private:
    double end_time;
    D3DXVECTOR3 position;
    float size;
    std::uint32_t colour;
    float spin;
};

// Sixty falling sparks and converging streaks, 0.01 s apart after the delay.
void SpawnCaptureBurst(const D3DXVECTOR3& position, std::uint32_t colour, float scale, double delay);

} // namespace efEffect
