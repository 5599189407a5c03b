#include "front/newest_save.h"

#include "data/save_header.h"

#include <cstdint>

namespace orvane::front {
namespace {

struct newest_so_far_t {
    int slot = -1;
    std::uint64_t time_stamp = 0;

    // Looks at the used slots of [first, end); true when one of them became the newest. A
    // later slot wins only when strictly newer.
    bool consider(int first, int end)
    {
        bool changed = false;
        for (int candidate = first; candidate < end; ++candidate) {
            data::slot_header_t header;
            if (!data::read_header(static_cast<unsigned>(candidate), header))
                continue;
            if (slot < 0 || header.time_stamp > time_stamp) {
                slot = candidate;
                time_stamp = header.time_stamp;
                changed = true;
            }
        }
        return changed;
    }
};

} // namespace

newest_saves_t find_newest(const save_load_config_t& config)
{
    newest_saves_t found;
    newest_so_far_t newest;
    if (newest.consider(data::quick_save_slot + 1, data::player_slot_count))
        found.page = newest.slot / 10;
    if (newest.consider(data::interrupt_save_slot, data::interrupt_save_slot + config.interrupt_slots))
        found.page = 10 + config.auto_pages + (newest.slot - data::interrupt_save_slot) / 10;
    found.slot = newest.slot;

    newest_so_far_t newest_auto;
    newest_auto.consider(data::first_auto_save_slot, data::first_auto_save_slot + config.auto_slots);
    found.auto_slot = newest_auto.slot;
    return found;
}

} // namespace orvane::front
