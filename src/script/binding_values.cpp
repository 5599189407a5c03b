#include "script/binding_values.h"

#include <cmath>
#include <limits>

namespace orvane::script {

std::int32_t to_int32(double number)
{
    if (std::isnan(number))
        return 0;
    if (number <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (number >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(number);
}

std::uint32_t to_uint32(double number)
{
    // Negative numbers wrap as the 64-bit integer conversion did, so -1 reads as 4294967295.
    if (std::isnan(number) || std::fabs(number) >= 9.2e18)
        return 0;
    return std::uint32_t(std::int64_t(number));
}

} // namespace orvane::script
