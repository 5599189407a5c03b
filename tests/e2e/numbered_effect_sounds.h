#pragma once
// The sounds the numbered effects ask for in the effect suite's run (at (0, 0, 0), scale 1,
// variant and free parameters 0, target (0, 0, 5), the default catalogue), in their order, as
// the sound log writes them: "<sound>", or "<sound> after <delay> at <volume>". A " *" after the
// sound stands for a delay the effect works out itself (0 included).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::e2e {

// Ids without an entry ask for no sound.
const std::map<std::int32_t, std::vector<std::string>>& numbered_effect_sounds();

bool sound_matches(const std::string& expected, const std::string& logged);

} // namespace orvane::e2e
