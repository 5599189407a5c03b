#include "adv/scenario/scenario_state.h"

#include <limits>

namespace orvane::adv {

scenario_state_t& scenario_state()
{
    static scenario_state_t state;
    return state;
}

std::uint32_t whole_ms(double seconds)
{
    // Scripts may pass any time; beyond the range the conversion would be undefined.
    constexpr double longest = double(std::numeric_limits<std::uint32_t>::max());
    if (!(seconds > 0))
        return 0;
    return seconds * 1000.0 < longest ? static_cast<std::uint32_t>(seconds * 1000.0)
                                      : std::numeric_limits<std::uint32_t>::max();
}

} // namespace orvane::adv
