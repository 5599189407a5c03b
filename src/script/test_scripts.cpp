#include "script/test_scripts.h"

#include "platform/text/cp932.h"

namespace orvane::script {

bool is_test_script(std::string_view base_name)
{
    return platform::text::compare_no_case(base_name, "battle_test") == 0 ||
           platform::text::compare_no_case(base_name, "test") == 0;
}

const ScriptStackEntry* topmost_non_test_script()
{
    const ScriptHost* host = script_host();
    if (!host)
        return nullptr;
    for (auto entry = host->stack.rbegin(); entry != host->stack.rend(); ++entry)
        if (!is_test_script(entry->base_name))
            return &*entry;
    return nullptr;
}

} // namespace orvane::script
