// The facade's marker entries: the known-unit set saved and restored, the sight refresh, and the
// commands that mark, hold, link, forget or blind markers, or conceal actors.
#include "interface/actors/actor/weak_list.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"

namespace orvane::Interface {

std::vector<std::uint8_t> interface_t::encoded_markers()
{
    return impl->markers.known.encoded();
}

void interface_t::restore_markers(std::span<const std::uint8_t> bytes, std::set<std::uint32_t>& units)
{
    units = impl->markers.known.load(bytes);
}

void interface_t::refresh_sight(const std::set<std::uint32_t>& seen, bool keep)
{
    known_units_t& known = impl->markers.known;
    known.clear();
    impl->actors.for_each([&](actor_t& actor) {
        marker_t& marker = actor.marker;
        // Units seen before stay in the set, so that a save holds every unit the player knows.
        if (marker.known && marker.remembered_kind())
            known.insert(std::uint32_t(marker.unit_id));
        marker.marked = seen.contains(std::uint32_t(marker.unit_id));
        marker.update(*impl);
    });
    refresh_radar_markers(keep);
}

battle::presentation_command_ptr interface_t::reset_marker(std::vector<std::uint32_t> units)
{
    return callback([owner = impl_raw, units = std::move(units)] {
        for (const std::uint32_t unit : units)
            if (const std::shared_ptr<actor_t> actor = owner->actors.find_actor(std::int32_t(unit)))
                actor->marker.reset(*owner);
    });
}

battle::presentation_command_ptr interface_t::marker(std::vector<std::uint32_t> units)
{
    auto marked = std::make_shared<const std::set<std::uint32_t>>(units.begin(), units.end());
    return callback([owner = impl_raw, marked = std::move(marked)] {
        owner->actors.for_each([&](actor_t& actor) {
            actor.marker.marked = marked->contains(std::uint32_t(actor.marker.unit_id));
            actor.marker.update(*owner);
        });
    });
}

battle::presentation_command_ptr interface_t::marker_blind(bool blind)
{
    return callback([blind] { set_marker_blind(blind); });
}

battle::presentation_command_ptr interface_t::hide_marker(std::int32_t unit, std::weak_ptr<void> watched)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit,
                                              [watched = std::move(watched)](actor_t& actor) { hold_marker(actor, watched); });
}

battle::presentation_command_ptr interface_t::link_to_actor(std::int32_t unit, battle::command_chain_ptr node)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [watched = std::weak_ptr<void>(node)](actor_t& actor) {
        if (watched.expired())
            return;
        drop_expired_back(actor.marker.linked);
        actor.marker.linked.push_back(watched);
    });
}

battle::presentation_command_ptr interface_t::ignite_actor(std::int32_t unit, bool shown, std::int32_t at_once)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit,
                                              [shown, at_once](actor_t& actor) { actor.ignite(shown, at_once != 0); });
}

} // namespace orvane::Interface
