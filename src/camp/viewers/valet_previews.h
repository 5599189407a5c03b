#pragma once
// The pending changes a companion menu previews in the companion's status balloon.
#include <cstdint>

namespace orvane::camp {

// A pending youkon distribution.
struct youkon_preview_t {
    // Four values parallel to the record's youkon (slots 1 to 3), or null for none.
    const std::int32_t* changes = nullptr;
    // 1 to 3: the slot whose last step is singled out; any other value none.
    std::int32_t slot = 4;
    // The last step's amount (its sign tells a gain from a loss).
    std::int32_t amount = 0;
    // The companion's current youkon counts as 0.
    bool from_zero = false;
};

// A pending youriki rank change; ignored unless `present`.
struct youriki_preview_t {
    std::int32_t rank_change = 0;
    std::int32_t cost = 0;
    bool present = false;
};

} // namespace orvane::camp
