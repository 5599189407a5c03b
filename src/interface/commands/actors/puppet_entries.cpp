// The facade's entries that turn an actor or change its puppet: facing and tilt, motions and
// looping animations, the look, the scale, the snap of the puppet and the bogeys' pauses.
#include "core/core.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/rows/actor_puppet.h"
#include "interface/actors/actor/facing.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"
#include "scene/puppet/keep_alive.h"

namespace orvane::Interface {

namespace {

// The actor's motion holders: only the holder, or none.
void replace_motion_holders(actor_t& actor, std::shared_ptr<void> holder)
{
    actor.motion_holders.clear();
    if (holder)
        actor.motion_holders.push_back(std::move(holder));
}

// Keeps the handle alive while the watched object lives, as a node of the presentation's core.
void keep_while(core::core_t& core, std::shared_ptr<void> handle, std::weak_ptr<void> watched)
{
    auto keeper = std::make_shared<general::watcher_1_t>(std::vector<std::shared_ptr<void>>{std::move(handle)},
                                                         std::move(watched));
    core.advancers.add(keeper);
    suicider::own(core.owned_nodes, keeper);
}

} // namespace

battle::presentation_command_ptr interface_t::set_direction(std::int32_t unit, std::int32_t direction, bool tilt,
                                                            bool apply)
{
    return support(unit, tilt, apply, direction_angle(direction));
}

battle::presentation_command_ptr interface_t::support(std::int32_t unit, bool tilt, bool apply, float angle)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [tilt, apply, angle](actor_t& actor) {
        turn_actor(actor, core::camera_info(), tilt, apply, angle);
    });
}

battle::presentation_command_ptr interface_t::motion(std::int32_t unit, string_t name, bool reverse,
                                                     std::shared_ptr<void> holder, double start)
{
    return timed_motion(unit, std::move(name), reverse, 0.0, std::move(holder), start);
}

battle::presentation_command_ptr interface_t::motion(std::int32_t unit, std::shared_ptr<void> holder, double start)
{
    return motion(unit, anime_name(battle::presentation_t::damage_anime), false, std::move(holder), start);
}

battle::presentation_command_ptr interface_t::timed_motion(std::int32_t unit, string_t name, bool flag,
                                                           double minimum, std::shared_ptr<void> holder,
                                                           double /*start*/)
{
    return std::make_shared<actor_callback_t>(
        impl_raw, unit, [name = std::move(name), flag, minimum, holder = std::move(holder)](actor_t& actor) {
            if (!name.empty() && actor.puppet)
                actor.puppet->play(name, flag, minimum);
            replace_motion_holders(actor, holder);
        });
}

battle::presentation_command_ptr interface_t::anime(std::int32_t unit, std::int32_t anime_id, std::weak_ptr<void> watch,
                                                    std::shared_ptr<void> holder)
{
    return std::make_shared<actor_callback_t>(
        impl_raw, unit,
        [owner = impl_raw, anime_id, name = anime_name(anime_id), watch = std::move(watch), holder = std::move(holder)](
            actor_t& actor) {
            if (!name.empty() && actor.puppet && !watch.expired())
                if (std::shared_ptr<void> handle = actor.puppet->add_passive(name, anime_id, false))
                    keep_while(owner->core, std::move(handle), watch);
            replace_motion_holders(actor, holder);
        });
}

battle::presentation_command_ptr interface_t::freeze_actor(std::int32_t unit, std::weak_ptr<void> watch)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [owner = impl_raw, watch = std::move(watch)](actor_t& actor) {
        if (actor.puppet && !watch.expired())
            keep_while(owner->core, start_freeze(*actor.puppet), watch);
    });
}

battle::presentation_command_ptr interface_t::refresh_puppet(std::int32_t unit)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [](actor_t& actor) {
        if (!actor.puppet)
            return;
        const puppet::implement_t::playing_t* playing = actor.puppet->node_ptr->playing();
        if (playing && playing->returns_to_passive && playing->finished)
            actor.puppet->node_ptr->restore_passive(false);
    });
}

battle::presentation_command_ptr interface_t::modify_actor(std::int32_t unit, battle::actor_look_t look)
{
    return std::make_shared<actor_callback_t>(
        impl_raw, unit, [look](actor_t& actor) { actor.rebuild_puppet(look.kind, look.scale, look.marker); });
}

battle::presentation_command_ptr interface_t::pause_actor(std::int32_t unit, std::weak_ptr<void> watch,
                                                          std::int32_t flags)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [watch = std::move(watch), flags](actor_t& actor) {
        if (!watch.expired())
            actor.pause_bogeys(watch, flags);
    });
}

battle::presentation_command_ptr interface_t::scale(std::int32_t unit, float target, double duration)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit,
                                              [target, duration](actor_t& actor) { actor.scale(target, duration); });
}

battle::presentation_command_ptr interface_t::snap_actor(std::int32_t unit, bool flag, float column, float row)
{
    return std::make_shared<actor_callback_t>(
        impl_raw, unit, [flag, column, row](actor_t& actor) { actor.snap_puppet(flag, column, row); });
}

battle::presentation_command_ptr interface_t::snap_actors(std::vector<std::int32_t> units, float column, float row)
{
    return std::make_shared<actors_callback_t>(impl_raw, std::move(units),
                                               [calls = 0, column, row](actor_t& actor) mutable {
                                                   // The first actor takes the spot behind the
                                                   // point, the second the point itself.
                                                   if (calls < 2)
                                                       actor.snap_puppet(calls == 0, column, row);
                                                   ++calls;
                                               });
}

battle::presentation_command_ptr interface_t::attach_to_actor(std::int32_t unit, std::shared_ptr<void> holder)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [holder = std::move(holder)](actor_t& actor) {
        if (holder)
            actor.attachments.push_back(holder);
    });
}

} // namespace orvane::Interface
