#include "interface/actors/links/world_stop.h"

#include "interface/actors/actor/actor.h"
#include "interface/actors/rows/actor_puppet.h"

#include <tuple>
#include <vector>

namespace orvane::Interface {

namespace {

// A shared flag with the freeze flag's value, registered with the puppet as an inversion.
std::shared_ptr<const void> register_inversion(puppet::puppet_t* puppet, bool freeze)
{
    if (!puppet)
        return nullptr;
    auto flag = std::make_shared<bool>(freeze);
    puppet->node_ptr->add_invert(flag);
    return flag;
}

std::shared_ptr<const void> start_frozen_pose(puppet::puppet_t* puppet)
{
    return puppet ? start_freeze(*puppet) : nullptr;
}

} // namespace

void actor_t::stop_world(const std::shared_ptr<const void>& token, bool freeze)
{
    if (!token)
        return;
    core::core_t& core = presentation->node_core();
    core::TAKE_ALONG_HOLDER::running_or_new(invert_color, core)
        ->entries.push_back({token, {register_inversion(puppet.get(), freeze), freeze}});
    if (freeze)
        core::TAKE_ALONG_HOLDER::running_or_new(stop_passive, core)
            ->entries.push_back({token, start_frozen_pose(puppet.get())});
}

void actor_t::renew_world_stop()
{
    if (const std::shared_ptr<invert_color_t> inversion = invert_color.lock()) {
        std::erase_if(inversion->entries, [](const auto& entry) { return entry.owner.expired(); });
        for (auto& entry : inversion->entries)
            std::get<0>(entry.value) = register_inversion(puppet.get(), std::get<1>(entry.value));
    }
    if (const std::shared_ptr<stop_passive_t> frozen = stop_passive.lock()) {
        std::erase_if(frozen->entries, [](const auto& entry) { return entry.owner.expired(); });
        for (auto& entry : frozen->entries)
            entry.value = start_frozen_pose(puppet.get());
    }
}

} // namespace orvane::Interface
