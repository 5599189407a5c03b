#include "front/save_load/newest_save.h"

#include "data/saves/save_header.h"

namespace orvane::front {

newest_saves_t find_newest(const save_load_config_t& config)
{
    newest_saves_t found;
    data::newest_slot_t newest;
    if (newest.consider(data::quick_save_slot + 1, data::player_slot_count))
        found.page = newest.slot / 10;
    if (newest.consider(data::interrupt_save_slot, data::interrupt_save_slot + config.interrupt_slots))
        found.page = 10 + config.auto_pages + (newest.slot - data::interrupt_save_slot) / 10;
    found.slot = newest.slot;

    data::newest_slot_t newest_auto;
    newest_auto.consider(data::first_auto_save_slot, data::first_auto_save_slot + config.auto_slots);
    found.auto_slot = newest_auto.slot;
    return found;
}

} // namespace orvane::front
