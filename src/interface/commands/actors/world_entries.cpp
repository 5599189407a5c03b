// The facade's world-stop entries and the effects' pre-roll (the world-stop actors' auras first).
#include "core/layer3d_ports.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/decorations/aura.h"
#include "interface/commands/presentation/interface.h"

#include <tuple>

namespace orvane::Interface {

namespace {

// The effects of update group 2 stand still during the pre-roll.
constexpr std::uint32_t preroll_update_mask = 0xFFFFFFFD;
constexpr int preroll_steps = 30;
constexpr double preroll_step = 1.0 / 30.0;

} // namespace

std::shared_ptr<const void> implement_t::stop_world()
{
    std::shared_ptr<int> token = world_stop_token.lock();
    if (!token) {
        token = std::make_shared<int>(0);
        world_stop_token = token;
    }
    auto holder = std::make_shared<const std::tuple<std::shared_ptr<int>>>(std::move(token));
    world_stop_holder = holder;
    actors.for_each([&holder](actor_t& actor) {
        if (actor.world_stop_flag)
            actor.stop_world(holder, true);
    });
    return holder;
}

void implement_t::attach_world_stop(actor_t& actor)
{
    if (const std::shared_ptr<const void> holder = world_stop_holder.lock(); holder && actor.world_stop_flag)
        actor.stop_world(holder, true);
}

battle::presentation_command_ptr interface_t::the_world(std::function<void(std::shared_ptr<const void>)> receiver)
{
    return callback([owner = impl_raw, receiver = std::move(receiver)] {
        std::shared_ptr<const void> holder = owner->stop_world();
        if (receiver)
            receiver(std::move(holder));
    });
}

battle::presentation_command_ptr interface_t::stop_world(std::function<void(std::shared_ptr<void>)> take_handle)
{
    if (!take_handle)
        return the_world(nullptr);
    // The battle keeps a plain handle; the holder is handed over as one.
    return the_world([take_handle = std::move(take_handle)](std::shared_ptr<const void> holder) {
        take_handle(std::const_pointer_cast<void>(holder));
    });
}

battle::presentation_command_ptr interface_t::invert_actor(std::int32_t unit, std::shared_ptr<const void> token)
{
    return callback([owner = impl_raw, unit, token = std::move(token)] {
        if (!token)
            return;
        if (const std::shared_ptr<actor_t> actor = owner->actors.find_actor(unit); actor && actor->world_stop_flag)
            actor->stop_world(token, false);
    });
}

void interface_t::preroll_effects()
{
    const core::effect_mask_scope_t mask(preroll_update_mask);
    for (int step = 0; step < preroll_steps; ++step) {
        update_aura_registry(preroll_step);
        core::step_effects(preroll_step);
    }
}

} // namespace orvane::Interface
