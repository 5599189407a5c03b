#pragma once
// The script ports installed over the fixture tables and a new game record, with no dungeon.
#include "battle/bindings/script_ports.h"
#include "battle/system/battle_fixture.h"
#include "data/items/item_selection.h"
#include "script/battle_flow_port.h"
#include "script/binding_port.h"
#include "script/floor_port.h"
#include "script/global_utilities.h"
#include "script/item_list_port.h"
#include "script/roster_port.h"
#include "script/selected_item_port.h"
#include "script/unit_port.h"
#include "script/youkon_port.h"

namespace orvane::test {

// Every port of the dungeon installed while it lives, with no item selected.
struct installed_ports_t {
    installed_ports_t()
    {
        data::unselect();
        battle::install_script_ports();
    }
    ~installed_ports_t()
    {
        data::unselect();
        script::ports::roster.uninstall();
        script::ports::youkon.uninstall();
        script::ports::selected_item.uninstall();
        script::ports::item_lists.uninstall();
        script::ports::floor.uninstall();
        script::ports::units.uninstall();
        script::ports::battle_flow.uninstall();
        script::register_battle_globals = nullptr;
    }
    installed_ports_t(const installed_ports_t&) = delete;
    installed_ports_t& operator=(const installed_ports_t&) = delete;

    static script::roster_port& roster() { return script::ports::roster.get(); }
    static script::youkon_port& youkon() { return script::ports::youkon.get(); }
    static script::selected_item_port& selected() { return script::ports::selected_item.get(); }
    static script::item_list_port& lists() { return script::ports::item_lists.get(); }
    static script::floor_port& floors() { return script::ports::floor.get(); }
    static script::unit_port& units() { return script::ports::units.get(); }
    static script::battle_flow_port& flow() { return script::ports::battle_flow.get(); }
};

// The ports installed for each test of the fixture tables.
class BindingsTest : public BattleTest, protected installed_ports_t {};

} // namespace orvane::test
