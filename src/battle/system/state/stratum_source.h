#pragma once
// How the current floor was made, so that a saved floor is made again the same way.
#include "foundation/text/rc_string.h"

#include <cstdint>

namespace orvane::battle {

struct stratum_source_t {
    enum kind_t : std::int32_t { generated = 1, single_room = 2 };

    std::int32_t kind = 0;
    std::int32_t ver = 0;
    std::int32_t rank = 0; // generated
    std::int16_t x = 0;    // single room
    std::int16_t z = 0;
    string_t name; // the field name
};

} // namespace orvane::battle
