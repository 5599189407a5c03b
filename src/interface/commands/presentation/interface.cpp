#include "interface/commands/presentation/interface.h"

#include "battle/stratum/grid_world.h"
#include "core/core.h"
#include "device/sound/sound_cache.h"
#include "foundation/settings/settings.h"
#include "interface/commands/command/actor_selector.h"
#include "interface/commands/command/command.h"
#include "interface/commands/command/waits.h"

#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

constexpr float no_damping = std::numeric_limits<float>::quiet_NaN();

} // namespace

interface_t::interface_t(core::core_t& core, core::has_3d_t& layer, void* extra)
    : impl(pre_shared::make_pre_shared<implement_t>(core, layer, extra, this)), impl_raw(impl.get()), core(core),
      layer(layer), extra(extra), main_driver(impl->main_driver.get()), second_driver(impl->second_driver.get())
{
}

battle::presentation_command_ptr interface_t::finished_command() const
{
    return std::make_shared<callback_t>(impl_raw, nullptr);
}

driver::container_t& interface_t::driver_of(battle::command_container_t container) const
{
    return container == battle::command_container_t::main ? *main_driver : *second_driver;
}

bool interface_t::advance_playback(double seconds)
{
    main_driver->drive_once(seconds);
    const advancer::state_t state = driver::container_t::running_state(seconds);
    core.advancers.for_each([&](advancer::node_t& node) {
        if (const auto* command = dynamic_cast<const sustained_command_t*>(&node); command && command->owner == impl_raw)
            node.advance(state);
    });
    return !main_driver->is_idle();
}

battle::presentation_command_ptr interface_t::join_tails(battle::command_container_t container)
{
    return driver_of(container).join_tails();
}

battle::presentation_command_ptr interface_t::join_actors(battle::command_container_t container,
                                                          std::vector<std::int32_t> units)
{
    const bool main = container == battle::command_container_t::main;
    if (units.size() == 1)
        return main ? select_actor_commands(units.front()) : select_actor_waits(units.front());
    if (main)
        return select_actor_commands(units);
    return second_driver->join_tails(is_actors_t(std::move(units)));
}

battle::presentation_command_ptr interface_t::select_actor_commands(std::int32_t unit)
{
    return main_driver->join_tails(is_actor_t(unit));
}

battle::presentation_command_ptr interface_t::select_actor_commands(std::int32_t unit, std::int32_t other)
{
    return main_driver->join_tails(is_actors_t(unit, other));
}

battle::presentation_command_ptr interface_t::select_actor_commands(const std::vector<std::int32_t>& units)
{
    return main_driver->join_tails(is_actors_t(units));
}

battle::presentation_command_ptr interface_t::select_actor_waits(std::int32_t unit)
{
    return second_driver->join_tails(is_actor_t(unit));
}

battle::presentation_command_ptr interface_t::select_actor_waits(std::int32_t unit, std::int32_t other)
{
    return second_driver->join_tails(is_actors_t(unit, other));
}

battle::presentation_command_ptr interface_t::wait(double seconds)
{
    return std::make_shared<wait_time_t>(impl_raw, seconds);
}

battle::presentation_command_ptr interface_t::wait_watch(std::weak_ptr<void> watched)
{
    return std::make_shared<wait_watch_t>(impl_raw, std::move(watched));
}

battle::presentation_command_ptr interface_t::odd(std::shared_ptr<void> token)
{
    return std::make_shared<odd_t>(impl_raw, std::move(token));
}

battle::presentation_command_ptr interface_t::wait_adv()
{
    return std::make_shared<wait_adv_t>(impl_raw);
}

battle::presentation_command_ptr interface_t::release(std::shared_ptr<void> held)
{
    return std::make_shared<callback_t>(impl_raw, [held = std::move(held)]() mutable { held.reset(); });
}

battle::presentation_command_ptr interface_t::release_all(std::vector<std::shared_ptr<void>> held)
{
    return std::make_shared<callback_t>(impl_raw, [held = std::move(held)]() mutable { held.clear(); });
}

battle::presentation_command_ptr interface_t::make_stopper()
{
    return driver::make_stopper();
}

battle::presentation_command_ptr interface_t::make_stopper_for(std::weak_ptr<battle::command_chain_t> watched)
{
    driver::stopper_ptr stopper = driver::make_stopper();
    stopper->waits.push_back(std::move(watched));
    return stopper;
}

void interface_t::add_to_stopper(const battle::presentation_command_ptr& stopper, const battle::command_chain_ptr& node)
{
    if (auto* join = dynamic_cast<driver::stopper_t*>(stopper.get()))
        join->waits.push_back(node);
}

battle::presentation_command_ptr interface_t::callback(std::function<void()> function)
{
    return std::make_shared<callback_t>(impl_raw, std::move(function));
}

battle::presentation_command_ptr interface_t::sync_sequences(battle::command_chain_ptr after)
{
    auto token = std::make_shared<int>(0);
    if (after)
        after->push(release(token));
    return second_driver->push(wait_watch(token));
}

battle::presentation_command_ptr interface_t::track(std::weak_ptr<void> token)
{
    return callback([this, token = std::move(token)] {
        if (settings.btl_skip_enable == 0 && core.state_maker)
            core.state_maker->push_fast_forward_blocker(token);
    });
}

battle::presentation_command_ptr interface_t::sound(string_t name, float volume)
{
    return callback([name = std::move(name), volume] { play_sound_by_name(std::string(name.view()).c_str(), volume); });
}

battle::presentation_command_ptr interface_t::named_effect(string_t name)
{
    return sound(std::move(name), 1.0f);
}

battle::presentation_command_ptr interface_t::shared_node()
{
    if (!impl->shared_wait)
        impl->shared_wait = impl->main_driver->push(nullptr);
    return impl->shared_wait;
}

battle::presentation_command_ptr interface_t::look_at(float x, float y, float z, float damping)
{
    return callback([owner = impl_raw, x, y, z, damping] { owner->look_at(x, y, z, damping); });
}

battle::presentation_command_ptr interface_t::focus_camera(std::int32_t /*unit*/, battle::cell_area_t area,
                                                           float height)
{
    return callback([owner = impl_raw, area, height] {
        D3DXVECTOR3 at = stratum::cell_to_world({area[0], area[1], area[2], area[3]});
        if (!std::isnan(height))
            at.y += height;
        owner->look_at(at.x, at.y, at.z, no_damping);
    });
}

battle::presentation_command_ptr interface_t::focus_camera_on_unit(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                                                   float height)
{
    return focus_camera(unit, {cell[0], cell[1], cell[0] + 1, cell[1] + 1}, height);
}

battle::presentation_command_ptr interface_t::focus_camera_sphere(std::int32_t /*unit*/, std::array<float, 2> centre,
                                                                  float /*radius*/)
{
    return callback([owner = impl_raw, centre] { owner->look_at(centre[0], 0.0f, centre[1], no_damping); });
}

battle::presentation_command_ptr interface_t::focus_camera_at(float x, float y, float height)
{
    return callback([owner = impl_raw, x, y, height] {
        const D3DXVECTOR3 at = stratum::point_to_world_at({x, y}, height);
        owner->look_at(at.x, at.y, at.z, no_damping);
    });
}

battle::presentation_command_ptr interface_t::set_camera_orbit(float a, float b, float c, float damping)
{
    return callback([owner = impl_raw, a, b, c, damping] { owner->set_camera_orbit(a, b, c, damping); });
}

battle::presentation_command_ptr interface_t::set_camera_extra(float a, float b, float damping)
{
    return callback([owner = impl_raw, a, b, damping] { owner->set_camera_extra(a, b, damping); });
}

battle::presentation_command_ptr interface_t::shake(float amplitude, double seconds)
{
    return callback([owner = impl_raw, amplitude, seconds] { owner->shake_camera(amplitude, seconds); });
}

battle::presentation_command_ptr interface_t::light(std::shared_ptr<void> holder, const D3DLIGHT9& light,
                                                    double fade_in, double fade_out)
{
    // Kept until the chain reaches the command; the light then watches it weakly.
    return callback([owner = impl_raw, holder = std::move(holder), light, fade_in, fade_out] {
        if (holder)
            owner->light(holder, light, fade_in, fade_out);
    });
}

} // namespace orvane::Interface
