#include "battle/act/playback/log.h"

namespace orvane::battle::act {

std::uint64_t log_sequence = 1;

log_t::log_t(const string_t& message) : sequence(log_sequence), message(message)
{
    side_chain = false;
}

command_chain_ptr log_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    after_delay(presentation, chain, delay)->push(presentation.log_ex(sequence, message, extra));
    return chain;
}

std::unique_ptr<log_t> make_log(const string_t& message, std::int32_t unit)
{
    auto order = std::make_unique<log_t>(message);
    order->unit = unit;
    return order;
}

std::unique_ptr<log_t> make_log_now(const string_t& message, std::int32_t unit)
{
    auto order = make_log(message, unit);
    order->side_chain = true;
    return order;
}

} // namespace orvane::battle::act
