#include "camp/viewers/base_viewer.h"

#include "camp/system/camp_system.h"

namespace orvane::camp {

base_viewer_t::base_viewer_t(std::weak_ptr<base_viewer_t> self, system_t& system, draw::priority_id priority)
    : enable_pre_shared_from_this(std::move(self)),
      root(std::make_shared<draw::has_children_t>(priority, 0.0f)),
      system(&system)
{
    holders.push_back(root);
    system.draws.add(root);
}

} // namespace orvane::camp
