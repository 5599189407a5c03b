#pragma once
// Which scenario script a mode started from: what a mode's `script_path` answers.
#include <string>

namespace orvane::adv {

// The path (script folder) of the topmost script on the script stack that is not a test script
// ("battle_test" or "test", letter case ignored); empty when there is none.
std::string ScenarioScriptPath();

} // namespace orvane::adv
