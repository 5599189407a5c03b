#pragma once
// A slowly spinning square laid flat at a unit's feet, renewed every 0.1 s so that it glows
// steadily while it lasts.
#include "effect/catalogue/marks/ground_mark.h"

#include <cstdint>

namespace efEffect {

class CMagicSquare : public CGroundMark {
public:
    // The spin is in radians a second of the square's time (signed); the size is the square's
    // half side. It ends at its duration unless a holder keeps it (SetActive with a value not 0).
    CMagicSquare(const D3DXVECTOR3& position, std::uint32_t colour, float spin, float size, double duration);

    bool Update(double dt) override;

private:
    void lay_square() const;

    double duration;
    float size;
    std::uint32_t colour;
    float spin;
};

} // namespace efEffect
