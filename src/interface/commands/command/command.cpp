#include "interface/commands/command/command.h"

#include "core/core.h"
#include "core/has_3d.h"
#include "interface/commands/presentation/implement.h"

namespace orvane::Interface {

void sustained_command_t::on_start()
{
    const driver::node_ptr self = shared_from_this();
    if (auto* node = dynamic_cast<advancer::node_t*>(this))
        owner->core.advancers.add(std::shared_ptr<advancer::node_t>(self, node));
    if (auto* node = dynamic_cast<draw::node_t*>(this))
        owner->core.draws.add(std::shared_ptr<draw::node_t>(self, node));
    if (auto* node = dynamic_cast<render::node_t*>(this); node && owner->layer.implement)
        owner->layer.implement->renders.add(std::shared_ptr<render::node_t>(self, node));
}

void sustained_command_t::on_stop()
{
    if (auto* node = dynamic_cast<advancer::node_t*>(this))
        owner->core.advancers.remove(node);
    if (auto* node = dynamic_cast<draw::node_t*>(this))
        owner->core.draws.remove(node);
    if (auto* node = dynamic_cast<render::node_t*>(this); node && owner->layer.implement)
        owner->layer.implement->renders.remove(node);
}

} // namespace orvane::Interface
