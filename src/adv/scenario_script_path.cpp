#include "adv/scenario_script_path.h"

#include "platform/text/cp932.h"
#include "script/script_files.h"
#include "script/script_host.h"

namespace orvane::adv {

namespace {

bool is_test_script(const std::string& base_name)
{
    return platform::text::compare_no_case(base_name, "battle_test") == 0 ||
           platform::text::compare_no_case(base_name, "test") == 0;
}

} // namespace

std::string ScenarioScriptPath()
{
    const script::ScriptHost* host = script::script_host();
    if (!host)
        return {};
    for (auto entry = host->stack.rbegin(); entry != host->stack.rend(); ++entry)
        if (!is_test_script(entry->base_name))
            return script::script_file_path(entry->base_name);
    return {};
}

} // namespace orvane::adv
