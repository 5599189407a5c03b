#include "battle/logic/outcomes/reward_faults.h"

#include "foundation/log/logstream.h"

#include <ios>
#include <string>

namespace orvane::battle::logic {

void report_reward_fault(std::int32_t unit_id, std::string_view what, std::string_view reward)
{
    logstream::instance() << "battle\\btLogic: error: defeated unit " << std::hex << std::uint32_t(unit_id) << std::dec
                          << ": " << std::string(what) << "; it gives no " << std::string(reward) << log_endl;
}

} // namespace orvane::battle::logic
