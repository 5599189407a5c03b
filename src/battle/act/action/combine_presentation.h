#pragma once
// Two units merging: the partner turns to the unit the action hit and plays its combining
// motion, both run the combination animation until the first strike, then both vanish, or both
// are set down on their cells and flinch.
#include "battle/act/playback/order.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace orvane::battle::act {

class combine_t : public suborder_t {
public:
    // Where both units stay when the combination makes no new unit; a cell of the unset
    // coordinate and a facing of -1 when no free cell was found for A.
    struct placement_t {
        static constexpr std::int32_t unset = std::numeric_limits<std::int32_t>::min();
        std::array<std::int32_t, 2> cell_a{unset, unset};
        std::int32_t facing_a = -1;
        std::array<std::int32_t, 2> cell_b{unset, unset};
        std::int32_t facing_b = -1;
    };

    // The held object is let go at the first strike.
    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit_a = 0; // the partner merging into B
    std::int32_t kind_a = 0; // A's unit row id, for the animation
    std::int32_t facing_1 = 0; // from A's cell towards B's; A turns to it at once
    std::int32_t facing_2 = 0; // B's facing; A turns to it shortly before the first strike
    std::int32_t unit_b = 0;   // the unit the action hit
    std::int32_t kind_b = 0;
    std::int32_t result_kind = 0;
    std::shared_ptr<void> shared; // kept alive until the first strike; may be empty
    std::unique_ptr<placement_t> placement; // null: both actors vanish
};

} // namespace orvane::battle::act
