#pragma once
// The effect test's script functions behind the script interface's online port.
#include <functional>

namespace pellis {

// `capture` copies the back buffer into a layer of that name (the scenario engine's).
void install_efftest_port(std::function<void(const char* layer)> capture);

} // namespace pellis
