#pragma once
// A lasting magma well: ten times a second it pulses a glowing and a dark disc and throws up eight
// blobs of lava that fall back under gravity. Made for a holder, which registers it, moves it and
// deletes it; it never ends by itself.
#include "effect/catalogue/pattern/anchored_effect.h"

namespace efEffect {

class CMagma : public CAnchoredEffect {
public:
    // Left out of the registry, in layer 5.
    CMagma(const D3DXVECTOR3& position, float scale);

    // Every 0.1 s tick of the frame (none at dt 0); always true.
    bool Update(double dt) override;

private:
    void pulse() const;

    float scale;
};

} // namespace efEffect
