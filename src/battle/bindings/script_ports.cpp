#include "battle/bindings/script_ports.h"

#include "battle/bindings/battle_globals.h"
#include "battle/bindings/storage_settings.h"
#include "script/battle_flow_port.h"
#include "script/floor_port.h"
#include "script/global_utilities.h"
#include "script/item_list_port.h"
#include "script/roster_port.h"
#include "script/selected_item_port.h"
#include "script/unit_port.h"
#include "script/youkon_port.h"

namespace orvane::battle {

void install_script_ports()
{
    script::ports::roster.install(roster_bindings());
    script::ports::youkon.install(youkon_bindings());
    script::ports::selected_item.install(selected_item_bindings());
    script::ports::item_lists.install(item_list_bindings());
    script::ports::floor.install(floor_bindings());
    script::ports::units.install(unit_bindings());
    script::ports::battle_flow.install(battle_flow_bindings());
    script::register_battle_globals = register_battle_globals;
    data::set_storage_settings_source(script_storage_settings);
}

} // namespace orvane::battle
