#pragma once
// The battle-log line as an order, and the log sequence that groups the lines of one unit
// action in the battle log.
#include "battle/act/playback/order.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::act {

// Set to 1 when a battle system is made; advanced by one at each log boundary of the turn
// flow, never set back. Every log order copies it when it is made.
extern std::uint64_t log_sequence;

class log_t : public toppable_t {
public:
    // No subject, both header flags clear, the current log sequence.
    explicit log_t(const string_t& message);

    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::uint64_t sequence;
    string_t message;
    std::weak_ptr<void> extra; // handed to the battle log with the line
    double delay = 0.0;        // seconds before the line, when above 0
};

// A line that waits for the unit's commands in the main container, or for everything in it
// without a unit.
std::unique_ptr<log_t> make_log(const string_t& message, std::int32_t unit = 0);
// A line that enters the second container at once.
std::unique_ptr<log_t> make_log_now(const string_t& message, std::int32_t unit = 0);

} // namespace orvane::battle::act
