#pragma once
// One log line for a part of a defeat's rewards that bad data leaves out; the rest of the
// defeat goes on.
#include <cstdint>
#include <string_view>

namespace orvane::battle::logic {

// "battle\btLogic: error: defeated unit <id>: <what>; it gives no <reward>"
void report_reward_fault(std::int32_t unit_id, std::string_view what, std::string_view reward);

} // namespace orvane::battle::logic
