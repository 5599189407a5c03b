#include "interface/commands/presentation/implement.h"

#include "battle/stratum/floor_holder.h"
#include "core/core.h"
#include "core/has_3d.h"
#include "core/layer3d_ports.h"

namespace orvane::Interface {

implement_t::implement_t(std::weak_ptr<implement_t> self, core::core_t& core, core::has_3d_t& layer, void* extra,
                         interface_t* facade)
    : enable_pre_shared_from_this(self), core(core), layer(layer), extra(extra),
      main_driver(std::make_shared<driver::container_t>(core.advancers, main_driver_key)),
      second_driver(std::make_shared<driver::container_t>(core.advancers, second_driver_key)), facade(facade),
      cockpit(std::make_shared<cockpit_t>(*this, core))
{
    priority = order_key;
    follow_focus = [this] { focus.follow(); };
    core.advancers.add(std::shared_ptr<implement_t>(self));
}

implement_t::~implement_t()
{
    second_driver->close();
    main_driver->close();
    // The floor's effects end with its presentation.
    core::effect_port().clear_effects();
}

void implement_t::advance(const advancer::state_t& /*state*/)
{
    if (follow_focus)
        follow_focus();
}

core::has_3d_implement_t* implement_t::scene() const
{
    return layer.implement.get();
}

preload_cache_t& implement_t::preloads()
{
    if (!preloads_)
        preloads_ = std::make_unique<preload_cache_t>(scene());
    return *preloads_;
}

std::int32_t implement_t::room_at(std::int32_t x, std::int32_t y) const
{
    const stratum::stratum_t* floor = floors ? floors->floor() : nullptr;
    return floor ? stratum::room_at(floor->view(), {x, y}).first : -1;
}

std::vector<std::weak_ptr<actor_t>> implement_t::radar_actors() const
{
    std::vector<std::weak_ptr<actor_t>> all;
    all.reserve(actors.size());
    actors.for_each([&](actor_t& actor) { all.push_back(actor.weak_self()); });
    return all;
}

ROGUE::CRogueMap* implement_t::radar_floor() const
{
    const stratum::stratum_t* floor = floors ? floors->floor() : nullptr;
    return floor ? floor->map.get() : nullptr;
}

bool implement_t::script_events_pending() const
{
    return core.adventure && core.adventure->has_queued_calls();
}

} // namespace orvane::Interface
