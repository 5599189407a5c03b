#pragma once
// The part that moves the acting unit's actor towards an aim point and back, read from the
// motion data's values.
#include "battle/act/part.h"
#include "foundation/ovd_value.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::act {

class recipro_t : public part_t {
public:
    // The move comes with the parts' second half; until then it pushes nothing.
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t target_mode = 0; // 1 the centre of a cell box, else the action's target cell
    double time_1 = 0.0;          // towards the point
    double time_2 = 0.0;          // staying there
    double time_3 = 0.0;          // coming back
    float offset_x = 0.0f;        // added to the aim point unless NaN
    float offset_y = 0.0f;
};

// Reads the part's values after its header, moving the cursor over those it takes; a value that
// is missing or not a number reads as 0.
std::shared_ptr<recipro_t> make_recipro(ovd::elements_t& values);

} // namespace orvane::battle::act
