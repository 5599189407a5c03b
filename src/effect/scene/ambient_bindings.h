#pragma once
// The scripts' `_Scene` functions on the ambient scene.

namespace orvane::effect {

// Puts the scene's bindings into the script interface's ambient port; the staff roll's member
// keeps its "not available" answer until its owner extends this implementation.
void install_ambient_port();

} // namespace orvane::effect
