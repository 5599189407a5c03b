#include "battle/logic/actions/follow_up_makers.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

bool queue_hit_support_follow_up_t::operator()(std::int32_t race, const info::passiveinf_t& /*row*/,
                                               const info::skillinf_t& skill,
                                               const hit_support_passive_t& /*support*/) const
{
    auto record = std::make_unique<follow_up_t>(unit, race, 0, text::hit_support_follow_up);
    record->skill_row = &skill;
    queue->push_back(std::move(record));
    return true;
}

follow_up_holder_t make_follow_up(const std::weak_ptr<unit::unit_t>& user, const std::weak_ptr<unit::unit_t>& target)
{
    return make_follow_up_for(user, target, 0, 0);
}

follow_up_holder_t make_follow_up_for(const std::weak_ptr<unit::unit_t>& user, const std::weak_ptr<unit::unit_t>& target,
                                      std::int32_t value, std::int32_t id)
{
    return std::make_unique<follow_up_t>(user, target, 0, value, id);
}

follow_up_holder_t make_self_follow_up(unit::unit_t& unit, std::int32_t value, std::int32_t id)
{
    // A unit no shared pointer owns gives empty references.
    return make_self_follow_up_shared(std::static_pointer_cast<unit::unit_t>(unit.weak_from_this().lock()), value, id);
}

follow_up_holder_t make_self_follow_up_shared(const std::shared_ptr<unit::unit_t>& unit, std::int32_t value,
                                              std::int32_t id)
{
    return std::make_unique<follow_up_t>(unit, 0, value, id);
}

} // namespace orvane::battle::logic
