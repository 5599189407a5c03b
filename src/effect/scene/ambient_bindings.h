#pragma once
// The scripts' `_Scene` functions on the ambient scene, and `_BeginStaffroll` handed to the
// staff roll's starter.
#include <functional>

namespace orvane::effect {

// Puts the scene's bindings into the script interface's ambient port.
void install_ambient_port();

// Starts a staff roll (data file name, dark background) for `_BeginStaffroll`; the front-end
// installs it. Without one the binding answers "not available".
std::function<bool(const char*, bool)>& staffroll_starter();

} // namespace orvane::effect
