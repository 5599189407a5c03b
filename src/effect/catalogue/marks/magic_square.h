#pragma once
// A slowly spinning square laid flat at a unit's feet, renewed every 0.1 s so that it glows
// steadily while it lasts.
#include "effect/catalogue/marks/ground_mark.h"

#include <cstdint>

namespace efEffect {

// One spinning "s_ring0" of 0.5 s laid flat 0.3 above the position in group 5: turned by the
// elapsed time x spin, turning a further 0.2 x spin over its life.
void LaySpinningSquare(const D3DXVECTOR3& position, float size, std::uint32_t colour, float spin, double elapsed);

class CMagicSquare : public CGroundMark {
public:
    // The spin is in radians a second of the square's time (signed); the size is the square's
    // half side. It ends at its duration unless a holder keeps it (SetActive with a value not 0).
    CMagicSquare(const D3DXVECTOR3& position, std::uint32_t colour, float spin, float size, double duration);

    bool Update(double dt) override;

private:
    double duration;
    float size;
    std::uint32_t colour;
    float spin;
};

} // namespace efEffect
