#pragma once
// The developers' test scripts ("battle_test", "test"), which do not count as the script a
// mode was started from.
#include "script/script_host.h"

#include <string_view>

namespace orvane::script {

// By base name (no folder, no extension), letter case ignored.
bool is_test_script(std::string_view base_name);

// The topmost entry of the script call stack that is not a test script; null when there is
// none (no script system, an empty stack, or only test scripts).
const ScriptStackEntry* topmost_non_test_script();

} // namespace orvane::script
