#include "adv/scenario_state.h"

namespace orvane::adv {

scenario_state_t& scenario_state()
{
    static scenario_state_t state;
    return state;
}

std::uint32_t whole_ms(double seconds)
{
    return seconds > 0 ? static_cast<std::uint32_t>(seconds * 1000.0) : 0;
}

} // namespace orvane::adv
