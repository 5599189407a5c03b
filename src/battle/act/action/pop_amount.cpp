#include "battle/act/action/pop_amount.h"

#include "battle/act/playback/whole_number.h"

#include <algorithm>
#include <limits>

namespace orvane::battle::act {

namespace {

constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t pop_amount(const hp_values_t& record)
{
    const std::int64_t before = whole_number(record.before);
    const std::int64_t after = whole_number(record.after);
    const std::int64_t maximum = whole_number(record.maximum);
    const std::int64_t change = whole_number(record.change);
    const bool damage = record.change < 0.0;
    const bool healing = record.change > 0.0;
    std::int64_t amount = after - before;
    if (damage && (record.changed || after <= 0))
        amount = std::min(change, -before);
    else if (healing && (record.changed || after >= maximum))
        amount = std::max(change, maximum - before);
    return std::int32_t(std::clamp(amount, lowest, highest));
}

} // namespace orvane::battle::act
