#pragma once
// The number an HP change shows over the unit.
#include "battle/act/playback/views.h"

#include <cstdint>

namespace orvane::battle::act {

// Damage shows what the unit really lost while it survives, else the nominal damage; healing
// what it really gained below its maximum, else the nominal healing; a record marked changed
// shows at least the whole way to 0 or to the maximum. Values are taken as whole numbers: no
// number counts as 0, and values and results beyond the 32-bit range are clamped to it.
std::int32_t pop_amount(const hp_values_t& record);

} // namespace orvane::battle::act
