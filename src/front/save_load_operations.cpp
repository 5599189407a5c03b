// The save and load menus' file operations (copy, move, delete): the one place the menus reach
// them through. Until they exist the menus stay in operation 0 and a choice of one is refused.
#include "front/save_load_menu.h"

#include "foundation/log.h"

namespace orvane::front {

void save_load_menu_t::set_operation(int operation)
{
    if (operation != 0) {
        log_printf("save menu: operation %d not available", operation);
        return;
    }
    operation_ = 0;
    source_slot_ = -1;
    prompt_ = caption();
}

void save_load_menu_t::confirm_operation(int slot, int /*second_slot*/)
{
    log_printf("save menu: operation %d on slot %d not available", operation_, slot);
}

} // namespace orvane::front
