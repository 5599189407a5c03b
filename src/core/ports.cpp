#include "core/ports.h"

#include "foundation/types/installed_part.h"

namespace orvane::core {

namespace {
port_slot<input_port_t> input;
port_slot<shell_port_t> shell;
port_slot<draw_port_t> draw;
} // namespace

input_port_t& input_port() { return input.get(); }
shell_port_t& shell_port() { return shell.get(); }
draw_port_t& draw_port() { return draw.get(); }
void install_input_port(input_port_t* port) { input.install(port); }
void install_shell_port(shell_port_t* port) { shell.install(port); }
void install_draw_port(draw_port_t* port) { draw.install(port); }

} // namespace orvane::core
