// The facade's visibility entries: show and hide requests on the actors' faders, the timed
// alpha and the erase puff.
#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/erase_puff.h"
#include "interface/actors/visibility/fader.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"

namespace orvane::Interface {

namespace {

// Queues the request on the actor when its watched object still lives.
auto fade_request(std::weak_ptr<void> watch, fade_timing_t first, fade_timing_t second, std::int32_t priority,
                  bool hide)
{
    return [entry = fade_entry_t{std::move(watch), priority, hide, first, second}](actor_t& actor) {
        if (!entry.watch.expired())
            queue_fade(actor, entry);
    };
}

} // namespace

battle::presentation_command_ptr interface_t::show(std::int32_t unit, std::weak_ptr<void> watch, fade_timing_t first,
                                                   fade_timing_t second, std::int32_t priority)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit,
                                              fade_request(std::move(watch), first, second, priority, false));
}

battle::presentation_command_ptr interface_t::hide(std::int32_t unit, std::weak_ptr<void> watch, fade_timing_t first,
                                                   fade_timing_t second, std::int32_t priority)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit,
                                              fade_request(std::move(watch), first, second, priority, true));
}

battle::presentation_command_ptr interface_t::show_actors(std::vector<std::int32_t> units, std::weak_ptr<void> watch,
                                                          fade_timing_t first, fade_timing_t second,
                                                          std::int32_t priority)
{
    return std::make_shared<actors_callback_t>(impl_raw, std::move(units),
                                               fade_request(std::move(watch), first, second, priority, false));
}

battle::presentation_command_ptr interface_t::hide_actors(std::vector<std::int32_t> units, std::weak_ptr<void> watch,
                                                          fade_timing_t first, fade_timing_t second,
                                                          std::int32_t priority)
{
    return std::make_shared<actors_callback_t>(impl_raw, std::move(units),
                                               fade_request(std::move(watch), first, second, priority, true));
}

battle::presentation_command_ptr interface_t::alpha(std::int32_t unit, double target, double total, double fade_in,
                                                    double fade_out)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [target, total, fade_in, fade_out](actor_t& actor) {
        actor.time_alpha(target, total, fade_in, fade_out);
    });
}

battle::presentation_command_ptr interface_t::erase_actors(std::int32_t unit, std::int32_t size)
{
    return std::make_shared<actor_callback_t>(
        impl_raw, unit, [size](actor_t& actor) { play_erase_puff(actor.base_position(), size); });
}

} // namespace orvane::Interface
