#include "camp/menus/companions/companion_opening.h"

#include "camp/system/menu_node.h"
#include "core/ports.h"
#include "ui/menu2/item.h"

namespace orvane::camp {

result_id answer_companion_opening(const valetslike_menu_t::data_t& row, menu2::CMenu2Item* item, bool opened,
                                   bool listed, menu_node_t* current)
{
    if (!opened) {
        core::shell_port().play_sound("se003");
        return -1;
    }
    if (listed) {
        if (item)
            menu2::item_data_set_highlight(*item);
        core::shell_port().play_sound("se001");
    } else {
        core::shell_port().play_sound("se003");
        if (current)
            row.preview(current->holders, row.system->balloon_viewer.get());
    }
    return 0;
}

} // namespace orvane::camp
