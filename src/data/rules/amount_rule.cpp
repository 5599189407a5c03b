#include "data/rules/amount_rule.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvane::data {

amount_rule_t amount_rule_t::from_row(const info::skillinf_t& row)
{
    return {info::rd_i32(&row, 32), info::rd_i32(&row, 36), info::rd_f32(&row, 52)};
}

std::int32_t amount_rule_t::evaluate(std::int32_t level) const
{
    if (mode == 0)
        return std::max(fixed_amount, 1);
    if (mode != 1)
        return 0;
    // The level is the base the factor scales; NaN and huge products stay inside an int.
    const double amount = std::ceil(double(level) * double(factor));
    if (!(amount >= 1.0))
        return 1;
    return amount >= double(INT_MAX) ? INT_MAX : std::int32_t(amount);
}

} // namespace orvane::data
