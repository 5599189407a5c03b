#pragma once
// The ice crystals of the glaciation and the ice pillars: ice spikes that reach full size in 15 %
// of their life and, when it ends, shatter into shards and two cross sparkles.
#include "effect/catalogue/elements/ice_spike.h"
#include "effect/toolkit/effect_model.h"

#include <cstdint>

namespace efEffect {

// The make of a glaciation crystal: grows in 15 % of its life and shatters through
// `ShatterGlaciationCrystal` with sparkles reaching `shatter` (0: shards only). Other crystals of
// the kind change the record before spawning it.
ice_spike_t GlaciationCrystal(const D3DXVECTOR3& position, const D3DXVECTOR3& axis, float width, float height,
                              double lifetime, std::int32_t shatter);

// A crystal of girth `width` and full height `height` standing from `position` along `axis`,
// living `lifetime` seconds (0 or less: it shatters at its first update); `size` sets how far its
// sparkles fly (none below 1/17). Null when its mesh could not be made (the model is deleted).
CEffectModel* SpawnIceCrystal(const D3DXVECTOR3& position, const D3DXVECTOR3& axis, float width, float height,
                              double lifetime, float size);

// The crystal's end: its mesh bursts into shards and, with a strength other than 0, two cross
// sparkles fly off that far. Answers false (the model ends).
bool ShatterGlaciationCrystal(CEffectModel& model);

} // namespace efEffect
