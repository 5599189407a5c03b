// The facade's marker and radar entries: the detect word, the touched cells, the pings, the HUD
// indicators and the timed entries.
#include "battle/stratum/floor_holder.h"
#include "battle/stratum/stratum.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/radar/radar.h"

#include <iterator>

namespace orvane::Interface {

battle::presentation_command_ptr interface_t::set_detect(std::int32_t word)
{
    return callback([owner = impl_raw, word] { owner->markers.detection = word; });
}

battle::presentation_command_ptr interface_t::touch_radar(std::vector<std::int32_t> cells)
{
    return callback([owner = impl_raw, cells = std::move(cells)] {
        if (stratum::stratum_t* floor = owner->floors ? owner->floors->floor() : nullptr)
            floor->mark_lit_cells(cells);
    });
}

battle::presentation_command_ptr interface_t::reset_radar_ping(std::int32_t display_kind)
{
    return callback([owner = impl_raw, display_kind] {
        radar_t* radar = owner->cockpit->radar.get();
        if (radar && display_kind >= 0 && display_kind < radar_t::display_kinds)
            radar->ping_counts[std::size_t(display_kind)] = 0;
    });
}

battle::presentation_command_ptr interface_t::clear_hud_indicator(std::int32_t index)
{
    return callback([owner = impl_raw, index] { owner->cockpit->hud_indicators[index] = 0; });
}

void interface_t::age_timed_entries()
{
    constexpr std::int32_t timed_entry_life = 3;
    for (auto entry = impl->timed_entries.begin(); entry != impl->timed_entries.end();)
        entry = ++entry->second >= timed_entry_life ? impl->timed_entries.erase(entry) : std::next(entry);
}

} // namespace orvane::Interface
