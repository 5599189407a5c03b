#pragma once
// The marks an action starts at a unit's feet: a holder moves them with the unit and asks them to
// end through one shared switch.
#include "effect/catalogue/pattern/anchored_effect.h"

namespace efEffect {

class CGroundMark : public CAnchoredEffect {
public:
    // 0 asks the mark to end (a magic square at its duration, a skill circle at once); any other
    // value takes the request back.
    void SetActive(std::int32_t value) override { askedToEnd = value == 0; }

protected:
    CGroundMark(const D3DXVECTOR3& anchor, bool askedToEnd) : CAnchoredEffect(16, anchor), askedToEnd(askedToEnd) {}

    bool askedToEnd;
};

} // namespace efEffect
