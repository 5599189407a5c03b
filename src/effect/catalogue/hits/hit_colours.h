#pragma once
// The colours of a hit's effect variant: the balls' main colour, and the tint its shine starts
// from and fades to (both with alpha 0, so the shine fades out as it takes the tint). Variants
// without a row of their own (0, 7 and any other) take the common orange row.
#include <cstdint>

namespace efEffect {

std::uint32_t HitColorMain(std::int32_t variant);
std::uint32_t HitColorShine(std::int32_t variant);
std::uint32_t HitColorShineEnd(std::int32_t variant);

} // namespace efEffect
