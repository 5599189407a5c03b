#include "adv/scenario/state_dump.h"

#include "adv/backlog/backlog.h"
#include "adv/menu/scenario_menu.h"
#include "adv/save/read_pages.h"
#include "app/process/process.h"
#include "app/window/window_services.h"
#include "data/saves/save_header.h"
#include "data/saves/save_store.h"
#include "foundation/log/log.h"
#include "script/script_host.h"

#include <string>

namespace orvane::adv {

namespace {

constexpr const char* separator = "--------------------------------------------";

void dump_auto_save()
{
    const int slot = data::newest_auto_save_slot();
    log_printf("%s", "");
    log_printf("AutoSave   : %s", data::path_as_opened(data::save_file_path(slot)).c_str());
    log_printf("%s", separator);
    const data::save_header_t& header = data::slot_header_table()[std::size_t(slot)];
    log_printf("size       : %u", unsigned(header.data_size));
    log_printf("version    : %u", unsigned(header.version));
    log_printf("ProductVer : %u.%u.%u", 0u, 0u, unsigned(header.product_version));
    log_printf("ProductName: %s", header.product_name.c_str());
    log_printf("filename   : %s", header.script_file.c_str());
    log_printf("label      : %s", header.label.c_str());
    log_printf("%s", "");
}

// Each process one level deeper than the one below it; a "Script" process names the script
// call-stack entry it runs, the lowest "Script" process the lowest entry.
void dump_stacks()
{
    const std::vector<CProcess*>& processes = CProcess::process_stack();
    const script::ScriptHost* host = script::script_host();
    const std::size_t scripts = host ? host->stack.size() : 0;
    log_printf("ProcessStack: %d", int(processes.size()));
    log_printf("ScriptStack: %d", int(scripts));
    log_printf("%s", separator);
    std::string indent;
    std::size_t script = 0;
    for (const CProcess* process : processes) {
        if (process->is_named("Script") && script < scripts) {
            const script::ScriptStackEntry& entry = host->stack[script++];
            log_printf("%s|- %s \"%s\" [%s]", indent.c_str(), process->name.c_str(), script_file_name(entry.name).c_str(),
                       entry.label.c_str());
        } else {
            log_printf("%s|- %s", indent.c_str(), process->name.c_str());
        }
        indent += "  ";
    }
}

void dump_active_menu()
{
    CMenu* menu = menu_globals().active;
    if (!menu || !CMenu::Listed(menu))
        return;
    log_printf("%s", "<select>");
    for (int row = 0; row < menu->count(); ++row)
        log_printf("%s", menu->GetItem(row)->text.c_str());
}

} // namespace

void DumpScenarioState()
{
    dump_auto_save();
    dump_stacks();
    log_printf("%s", "");
    log_printf("%s", "ScreenInfo");
    log_printf("%s", separator);
    GetBacklog().Dump();
    dump_active_menu();
    log_printf("%s", "");
}

void install_state_dump()
{
    app::window_services().dump_scenario_state = DumpScenarioState;
}

} // namespace orvane::adv
