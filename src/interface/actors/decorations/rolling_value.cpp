#include "interface/actors/decorations/rolling_value.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

int rolling_value_t::shown_integer() const
{
    // NaN reads as INT_MIN, as the value before the first set.
    return std::isnan(shown) ? INT_MIN : int(std::trunc(shown));
}

bool rolling_value_t::set(int value, bool jump)
{
    target = value;
    if (std::isnan(shown)) {
        const int before = shown_integer();
        shown = target;
        rolling = false;
        return before != target;
    }
    if (jump) {
        shown = target;
        rolling = true;
        return true;
    }
    rolling = double(target) != shown;
    return false;
}

bool rolling_value_t::advance(double seconds)
{
    if (!rolling)
        return false;
    const double distance = double(target) - shown;
    if (std::fabs(distance) < 1.0) {
        shown = target;
        rolling = false;
        return true;
    }
    const int before = shown_integer();
    const double step = std::min(std::fabs(distance), std::pow(std::fabs(distance), 0.75) * seconds * 15.0);
    shown += std::copysign(step, distance);
    return shown_integer() != before;
}

} // namespace orvane::Interface
