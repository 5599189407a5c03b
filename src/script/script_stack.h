#pragma once
#include "script/script_host.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane::script {

// Runs a script file once per Lua state.
bool LoadScript(const std::string& name);

// Loads the script when needed, pushes an entry for it and enters it at `label`.
bool RunScriptJump(const std::string& name, const std::string& label, std::string_view context);

// Replaces the top entry by the named script at `label`.
bool ExecScript(const std::string& name, const std::string& label);

// Enters the top script again at another label.
bool JumpScript(const std::string& label);

// Drives the top script once per frame and follows what its loop function answers.
bool RunScript();

// Whether the named script (or, with none, the top script) has the label.
bool ScriptLabelExists(const std::optional<std::string>& name, const std::string& label);

// The base name of the entry n places below the top, and the top entry's label.
std::optional<std::string> ScriptStackBaseName(std::size_t n);
std::optional<std::string> ScriptStackTopLabel();

// The parts of a stack entry made from a script name.
std::string script_base_name(std::string_view name);
std::string script_identifier(std::string_view base_name);

} // namespace orvane::script
