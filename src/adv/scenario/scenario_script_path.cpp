#include "adv/scenario/scenario_script_path.h"

#include "script/script_files.h"
#include "script/test_scripts.h"

namespace orvane::adv {

std::string ScenarioScriptPath()
{
    const script::ScriptStackEntry* entry = script::topmost_non_test_script();
    return entry ? script::script_file_path(entry->base_name) : std::string();
}

} // namespace orvane::adv
