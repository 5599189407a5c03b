#pragma once
// What every effect of the catalogue starts from: the engine's effect with update class 1 (2 while
// the overlay switch is on), draw mask 1 and its start time, registered in the first free slot
// unless the holder of the pointer registers it. A constructor that throws after the registration
// leaves the registry as it was: the engine part unregisters itself on the way out.
#include "effect/registry/effect.h"

#include <cstdint>

namespace efEffect {

enum class registration {
    // The constructor takes a slot (the first free one) and counts itself in its group.
    self,
    // Left out of the registry: the holder of the returned pointer registers it.
    by_holder,
};

// A start delay of d seconds as the effect's (or particle's) start time: it waits until -d has
// counted up to 0.
inline double delayed_start(double delay)
{
    return -delay;
}

class CCatalogueEffect : public CEffect {
protected:
    explicit CCatalogueEffect(std::int32_t group, registration who = registration::self, double startTime = 0.0)
        : CEffect(group, 1, 1, startTime, who == registration::self ? 1 : 0)
    {
    }
};

} // namespace efEffect
