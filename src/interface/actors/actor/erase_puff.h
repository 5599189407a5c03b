#pragma once
// The puff in which an actor is erased: eight smoke puffs in two rows above and in front of its
// place, then the erase sound.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane::Interface {

inline constexpr const char* erase_sound = "sc113";

// Each puff's offsets (dy first, then dx) come from the effects' own generator, between -size
// and +size; the effect overlay switch is on for the puffs and put back afterwards.
void play_erase_puff(const D3DXVECTOR3& base, std::int32_t size);

} // namespace orvane::Interface
