#pragma once
// The last moments of a defeated unit's actor: its dead motion, the script's event of the kill
// or capture, the waits and the fade-out.
#include "battle/presentation/presentation.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::act {

struct dead_unit_t {
    std::int32_t unit = 0;
    std::int32_t kind = 0;
    cell_area_t area{};
    bool ally = false;
    bool result_flag = false;
    bool skip = false;
    std::shared_ptr<void> token; // released once the actor has faded
    std::int32_t removal_mode = 0;
    bool dead_motion_wait = false;
    bool short_dead_wait = false;
};

// Pushes the unit's defeat after `prev` and answers the end of its chain. The defeat's
// commands come with the unit life orders; until then nothing is pushed.
command_chain_ptr hide_dead(presentation_t& presentation, command_chain_ptr prev, const dead_unit_t& dead);

} // namespace orvane::battle::act
