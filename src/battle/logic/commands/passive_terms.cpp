#include "battle/logic/commands/passive_terms.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/unit/unit.h"

#include <algorithm>

namespace orvane::battle::logic {

double entry_real(const info::passiveinf_t& entry, std::size_t index)
{
    if (index >= std::size(entry.fvalue))
        return 0.0;
    const double value = entry.fvalue[index];
    return is_set(value) ? value : 0.0;
}

void extreme_terms_t::add(double term)
{
    if (term >= 0.0)
        largest_ = std::max(largest_, term);
    else
        smallest_ = std::min(smallest_, term);
}

std::vector<std::int32_t> held_condition_ids(const unit::unit_t& unit)
{
    std::vector<std::int32_t> ids = unit.passive_values();
    std::erase_if(ids, [](std::int32_t id) { return (std::uint32_t(id) >> 24) != 0x24; });
    return ids;
}

} // namespace orvane::battle::logic
