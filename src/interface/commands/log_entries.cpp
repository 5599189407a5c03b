// The battle log's history as the developers' dumps write it.
#include "device/d3d/font_markup.h"
#include "interface/commands/interface.h"
#include "interface/hud/cockpit.h"

namespace orvane::Interface {

std::vector<battle::battle_log_entry_t> interface_t::battle_log_entries() const
{
    std::vector<battle::battle_log_entry_t> entries;
    for (const log_record_t& record : impl->cockpit->sorted_log()) {
        const std::string_view text = record.text.view();
        entries.push_back({record.key, d3d::strip_markup(text.data(), text.data() + text.size(),
                                                         d3d::draw_flag_angle_tags)});
    }
    return entries;
}

void interface_t::dump_log(std::ostream& out) const
{
    for (const battle::battle_log_entry_t& entry : battle_log_entries())
        out << entry.key << ": " << entry.text << "\r\n";
}

} // namespace orvane::Interface
