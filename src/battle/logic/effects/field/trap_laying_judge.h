#pragma once
// The computer's judgement of a row that rings the user with traps (kind 59), by the watched
// trap kinds already on the floor.
#include <cstdint>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// 0 use, 2 not suitable. Watched traps are those whose row has byte 71 bit 2. Mode 0 (the row's
// low half-word at 32) lays while every watched trap is still unignited; any other mode while
// one is ignited or none lies on the floor. The candidate is not looked at.
std::int32_t judge_add_trap(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
