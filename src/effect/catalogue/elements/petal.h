#pragma once
// A petal or leaf: a level quad that follows a staged path (burst, drift down, rest) with a sway,
// kept in a slot of its own beside the particle's tweens.
#include "effect/toolkit/billboard_kinds.h"

namespace efEffect {

class CPetal : public CPrimitive {
public:
    using CPrimitive::CPrimitive;

    // The particle's own update, then the staged path while it lives.
    bool Update(double dt) override;

    SPetalTween path;
};

} // namespace efEffect
