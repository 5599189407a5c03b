#include "battle/system/world/caller_script.h"

#include "script/script_files.h"
#include "script/test_scripts.h"

namespace orvane::battle {

std::optional<std::string> caller_script_name()
{
    const script::ScriptHost* host = script::script_host();
    if (!host || host->stack.empty())
        return std::nullopt;
    const script::ScriptStackEntry* chosen = script::topmost_non_test_script();
    return script::script_file_path((chosen ? *chosen : host->stack.back()).base_name);
}

} // namespace orvane::battle
