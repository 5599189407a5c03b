#include "battle/logic/companion_delivery.h"

#include "battle/logic/rule_vocabulary.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

void remove_delivery_mark(unit::unit_t& unit)
{
    if (unit.has_passive_kind(passive::summon_list))
        unit.remove_passive(condition::delivery);
}

} // namespace orvane::battle::logic
