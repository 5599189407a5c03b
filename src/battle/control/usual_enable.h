#pragma once
// The devices the floor's key tests count: the keyboard unless the core's debug display claims
// it, the pad with it while the pad input mode is 0.
#include "battle/keys/key_config.h"
#include "battle/system/world/system.h"
#include "core/tracemode.h"

namespace orvane::battle {

inline data::KEYCFG::enable_t usual_enable(const system_t& system)
{
    return data::KEYCFG::enable_t(!input_info::check_key_mapping(system));
}

} // namespace orvane::battle
