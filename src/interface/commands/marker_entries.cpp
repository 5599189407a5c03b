// The facade's marker entries: the known-unit set saved and restored, the sight refresh, and the
// commands that forget markers or time an actor's alpha.
#include "interface/commands/interface.h"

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

battle::presentation_command_ptr interface_t::refresh_markers(std::vector<std::uint32_t> units)
{
    return callback([owner = impl_raw, units = std::move(units)] {
        for (const std::uint32_t unit : units)
            if (const std::shared_ptr<actor_t> actor = owner->actors.find_actor(std::int32_t(unit)))
                actor->marker.reset(*owner);
    });
}

battle::presentation_command_ptr interface_t::time_alpha(std::int32_t unit, double alpha, double duration,
                                                         double fade_in, double fade_out)
{
    return callback([owner = impl_raw, unit, alpha, duration, fade_in, fade_out] {
        if (const std::shared_ptr<actor_t> actor = owner->actors.find_actor(unit))
            actor->time_alpha(alpha, duration, fade_in, fade_out);
    });
}

} // namespace orvane::Interface
