#pragma once
#include "front/save_load/save_load_layout.h"

// Which saves the save and load menus mark "New", and the page they open on.
namespace orvane::front {

struct newest_saves_t {
    int page = 0;       // the newest save's page, 0 when there is none
    int slot = -1;      // the newest save of slots 1-99 and the interrupt slot; -1 when none
    int auto_slot = -1; // the newest automatic save; -1 when none
};

// Reads the slot header table. The quick-save slot is never the newest; of saves with the same
// time stamp the lower slot stays newest.
newest_saves_t find_newest(const save_load_config_t& config);

} // namespace orvane::front
