#pragma once
// The last moments of a defeated unit's actor: its dead motion, the script's event of the kill
// or capture, the waits and the fade-out.
#include "battle/presentation/presentation.h"

#include <cstdint>
#include <memory>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle::act {

// Whether the fade waits for the unit's dead motion, and whether without the extra half second.
struct dead_waits_t {
    bool dead_motion_wait = false;
    bool short_dead_wait = false;
};

// From the unit row; none without a row.
dead_waits_t dead_waits(const info::unitinf_t* row);
dead_waits_t dead_waits_of_kind(std::int32_t kind);

struct dead_unit_t {
    std::int32_t unit = 0;
    std::int32_t kind = 0;
    cell_area_t area{};
    bool ally = false;
    bool result_flag = false;
    bool skip = false;
    std::shared_ptr<void> token; // released once the actor has faded
    std::int32_t removal_mode = 0;
    dead_waits_t waits;
};

// Pushes the unit's defeat after `prev` and answers the end of its chain. An enemy's defeat
// posts the script's "kill" or "seize" event with the unit's kind and the result, and the chain
// waits until the script has taken its events: an event nobody takes holds the chain there.
command_chain_ptr hide_dead(presentation_t& presentation, command_chain_ptr prev, const dead_unit_t& dead);

// The unit's death motion after `node`; the token it holds lives as long as the actor.
void start_dead_motion(presentation_t& presentation, const command_chain_ptr& node, std::int32_t unit,
                       const std::shared_ptr<void>& token);
// The unit's fade-out after `node`, then the token's release; answers the release.
command_chain_ptr fade_dead(presentation_t& presentation, const command_chain_ptr& node, std::int32_t unit,
                            bool at_once, std::shared_ptr<void> token);

// The wait for the unit's "DEAD" motion after `node`: the motion's length, half a second more
// unless `short_wait`.
command_chain_ptr wait_dead_motion(presentation_t& presentation, const command_chain_ptr& node, std::int32_t unit,
                                   bool short_wait);

} // namespace orvane::battle::act
