#include "core/take_along.h"

#include "core/core.h"

namespace orvane::core::TAKE_ALONG_HOLDER {

implement_t::implement_t(std::weak_ptr<implement_t> self, std::shared_ptr<holder_i> holder)
    : enable_pre_shared_from_this(std::move(self)), holder(std::move(holder))
{
}

void implement_t::advance(const advancer::state_t&)
{
    holder->prune();
    if (holder->empty())
        suicide();
}

std::shared_ptr<implement_t> make(core_t& core, std::shared_ptr<holder_i> holder)
{
    auto node = pre_shared::make_pre_shared<implement_t>(std::move(holder));
    core.advancers.add(node);
    suicider::own(core.owned_nodes, node);
    return node;
}

} // namespace orvane::core::TAKE_ALONG_HOLDER
