#pragma once
// Why a camp command was refused: element 3 of its text, in a notice box.
#include "camp/system/camp_system.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

// The notice box, or null when it could not open.
std::shared_ptr<void> show_refusal(system_t& system, std::int32_t id);

} // namespace orvane::camp
