#pragma once
// The effect part of the effects the spawn functions make: update and draw mask 1 (update mask 2
// under the overlay switch), time 0, registered at once in the first free slot.
#include "effect/registry/effect.h"

class CSpawnedEffect : public CEffect {
public:
    explicit CSpawnedEffect(std::int32_t group) : CEffect(group, 1, 1, 0.0, 1) {}
};
