#pragma once
// What a companion row's choice answers once it tried to open the menu it leads to (the rank
// menu of the youriki list, the choice menu of the build-up list).
#include "camp/menus/companions/valet_rows.h"

namespace orvane::camp {

class menu_node_t;

// When the menu opened and listed its rows, the row is highlighted and "se001" plays; when it
// opened without rows, "se003" plays and the row's preview shows again in the menu built last
// (`current`, may be null); both answer 0. A menu that did not open answers -1 with "se003".
result_id answer_companion_opening(const valetslike_menu_t::data_t& row, menu2::CMenu2Item* item, bool opened,
                                   bool listed, menu_node_t* current);

} // namespace orvane::camp
