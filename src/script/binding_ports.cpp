#include "script/ambient_port.h"
#include "script/battle_flow_port.h"
#include "script/floor_port.h"
#include "script/game_values_port.h"
#include "script/item_list_port.h"
#include "script/message_port.h"
#include "script/online_port.h"
#include "script/picture_port.h"
#include "script/roster_port.h"
#include "script/script_host.h"
#include "script/selected_item_port.h"
#include "script/sound_port.h"
#include "script/system_ports.h"
#include "script/title_port.h"
#include "script/unit_port.h"
#include "script/youkon_port.h"

#include "foundation/log/log.h"

#include <set>
#include <string>

namespace orvane::script {

namespace {

std::set<std::string, std::less<>> reported;

} // namespace

void report_not_available(const char* binding)
{
    if (reported.insert(binding).second)
        log_printf("%s : %s : %s", script_source_path, binding, "not available.");
}

void reset_not_available_reports()
{
    reported.clear();
}

namespace ports {
port_slot<shell_port> shell;
port_slot<scenario_port> scenario;
port_slot<front_end_port> front_end;
port_slot<save_port> saves;
port_slot<game_values_port> game_values;
port_slot<online_port> online;
port_slot<message_port> message;
port_slot<picture_port> picture;
port_slot<sound_port> sound;
port_slot<title_port> title;
port_slot<ambient_port> ambient;
port_slot<roster_port> roster;
port_slot<youkon_port> youkon;
port_slot<selected_item_port> selected_item;
port_slot<item_list_port> item_lists;
port_slot<floor_port> floor;
port_slot<unit_port> units;
port_slot<battle_flow_port> battle_flow;
} // namespace ports

} // namespace orvane::script
