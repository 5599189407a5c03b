#pragma once
// The saved form of the controllers: one array each under the unit record's keys "pc" and "ai",
// items in a fixed order after a format version. Loading never throws: what an array does not
// hold, or holds in a form that cannot be read, keeps the fresh controller's value.
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

#include <memory>

namespace orvane::battle::logic {

class log_t;
class pc_t;
class ai_t;

// Writes the controller's array as the writer's next value.
void write_pc(const pc_t& pc, ovd::value_writer_t& writer);
void write_ai(const ai_t& ai, ovd::value_writer_t& writer);

struct loaded_controllers_t {
    std::shared_ptr<log_t> log; // a plain controller is never saved
    std::shared_ptr<ai_t> ai;
    std::shared_ptr<pc_t> pc;
};

// A controller for each of "pc" and "ai" that holds an array. A loaded AI's random states are
// stirred by the clock, so that a restored floor does not replay the same draws.
loaded_controllers_t load_controllers(const ovd::value_t& unit_record);

} // namespace orvane::battle::logic
