// The battle log: the facade's log entries, and the history as the developers' dumps write it.
#include "battle/act/playback/log.h"
#include "device/d3d/font/font_markup.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/cockpit/cockpit.h"

namespace orvane::Interface {

battle::presentation_command_ptr interface_t::log(string_t message)
{
    return log(battle::act::log_sequence, std::move(message));
}

battle::presentation_command_ptr interface_t::log(std::uint64_t key, string_t text)
{
    return log_ex(key, std::move(text), {}, nullptr);
}

battle::presentation_command_ptr interface_t::log_ex(std::uint64_t key, string_t text, std::weak_ptr<void> watch)
{
    return log_ex(key, std::move(text), std::move(watch), nullptr);
}

battle::presentation_command_ptr interface_t::log_ex(std::uint64_t key, string_t text, std::weak_ptr<void> watch,
                                                     std::shared_ptr<bool> cancel)
{
    return callback([owner = impl_raw, key, text = std::move(text), watch = std::move(watch),
                     cancel = std::move(cancel)] {
        if (!cancel || !*cancel)
            owner->cockpit->add_log(key, text, watch);
    });
}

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
