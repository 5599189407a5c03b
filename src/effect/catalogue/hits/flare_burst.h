#pragma once
// The flare of a lance blow: an invisible rectangle beside the blow's point that only times the
// effect and tells the screen where the flare is. The holder of the pointer registers it.
#include "effect/catalogue/elements/growing_rectangle.h"

namespace efEffect {

class CFlareBurst : public CGrowingRectangleEffect {
public:
    // The rectangle (1.4 by 1.2 sizes) is shifted sideways against the facing value; it lives the
    // lifetime from the start time on.
    CFlareBurst(const D3DXVECTOR3& position, double lifetime, double startTime, float facing, float size);

    // Ends with its rectangle.
    bool Update(double dt) override;
};

} // namespace efEffect
