// The facade's condition and aura entries.
#include "interface/actors/decorations/aura.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"

namespace orvane::Interface {

battle::presentation_command_ptr interface_t::actor_condition(std::int32_t unit, std::vector<std::int32_t> conditions,
                                                              std::vector<battle::aura_t> auras)
{
    std::vector<aura_request_t> requests;
    requests.reserve(auras.size());
    for (const auto& [kind, value] : auras)
        requests.push_back({kind, value});
    return std::make_shared<actor_callback_t>(
        impl_raw, unit, [conditions = std::move(conditions), requests = std::move(requests)](actor_t& actor) {
            actor.set_conditions(conditions, requests);
        });
}

battle::presentation_command_ptr interface_t::change_aura(std::int32_t unit, float value, std::int32_t kind, bool shown)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [owner = impl_raw, value, kind, shown](actor_t& actor) {
        actor.set_aura(owner->core, {kind, value}, shown);
    });
}

} // namespace orvane::Interface
