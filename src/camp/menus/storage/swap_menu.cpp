#include "camp/menus/storage/swap_menu.h"

#include "camp/menus/lists/menu_feedback.h"

namespace orvane::camp {

bool swap_menu_t::data_t::selectable() const
{
    return system->io_ptr->item_usable_at(slot_index);
}

void swap_menu_t::data_t::on_focus(holders_t& holders) const
{
    show_details(holders, bag_focus_mode);
}

result_id swap_menu_t::data_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                      const inputter::state_t& /*input*/, bool /*alternative*/) const
{
    bool sound = true;
    const result_id result = system->io_ptr->swap_with_underfoot(*swap_with, sound, slot_index);
    // A refused exchange is no success, whatever the interface left of the sound.
    if (result == refused)
        play_menu_sound("se003");
    else if (sound)
        play_menu_sound("se001");
    return result;
}

swap_menu_t::plugin_t::plugin_t(system_t& system, std::shared_ptr<const data::item_t> swap_with)
    : belongings_plugin_t(system), swap_with(std::move(swap_with)),
      title_text(item_display_name(*this->swap_with, data::short_name_format).c_str())
{
}

std::unique_ptr<itemlike_data_t> swap_menu_t::plugin_t::make_row(const data::item_t& slot, std::int32_t index)
{
    return std::make_unique<data_t>(*system, slot, index, swap_with);
}

} // namespace orvane::camp
