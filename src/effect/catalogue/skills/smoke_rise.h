#pragma once
// One rising smoke puff that swells into a tall plume while it fades: the columns of smoke of the
// fire storm, the sword skills and the smoke ring of 255.
#include "effect/toolkit/billboard.h"

#include <cstdint>

namespace efEffect {

// Rises by `rise` over its lifetime and grows to 2.4 times its drawn width, `aspect` times as tall;
// null when its batch refused it. The caller may set its start age.
CBillboard* SpawnSmokeRise(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size, float rise,
                           float aspect);

} // namespace efEffect
