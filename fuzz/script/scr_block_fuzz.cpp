// "SCR " blocks of script variables from a save: a damaged block ends the reading, never a read
// past it, and what was read comes back the same through the writer.
#include "script/script_variables.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::script;
    script_variable_map map;
    if (!LoadScriptVariables(map, {data, size}))
        return 0;
    std::vector<std::uint8_t> copy(data, data + size);
    UpdateScriptVariableBlock(copy, map);
    auto block = WriteScriptVariableBlock(map);
    script_variable_map again;
    if (!LoadScriptVariables(again, block) || again != map)
        std::abort();
    return 0;
}
