#pragma once
// The makers of follow-up records, and the queueing of a fired hit-support passive.
#include "battle/logic/commands/follow_up.h"
#include "battle/logic/commands/passive_filters.h"

namespace orvane::battle::logic {

// The function object the hit-support passive test is given: the first passive row with a skill
// queues a follow-up of the unit with that skill (text 318) and stops the test.
struct queue_hit_support_follow_up_t {
    follow_up_queue_t* queue;
    std::weak_ptr<unit::unit_t> unit;
    bool operator()(std::int32_t race, const info::passiveinf_t& row, const info::skillinf_t& skill,
                    const hit_support_passive_t& support) const;
};

follow_up_holder_t make_follow_up(const std::weak_ptr<unit::unit_t>& user, const std::weak_ptr<unit::unit_t>& target);
follow_up_holder_t make_follow_up_for(const std::weak_ptr<unit::unit_t>& user, const std::weak_ptr<unit::unit_t>& target,
                                      std::int32_t value, std::int32_t id);
follow_up_holder_t make_self_follow_up(unit::unit_t& unit, std::int32_t value, std::int32_t id);
follow_up_holder_t make_self_follow_up_shared(const std::shared_ptr<unit::unit_t>& unit, std::int32_t value,
                                              std::int32_t id);

} // namespace orvane::battle::logic
