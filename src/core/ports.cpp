#include "core/ports.h"

namespace orvane::core {

namespace {
input_port_t headless_input;
shell_port_t headless_shell;
draw_port_t headless_draw;
input_port_t* installed_input = &headless_input;
shell_port_t* installed_shell = &headless_shell;
draw_port_t* installed_draw = &headless_draw;
} // namespace

input_port_t& input_port() { return *installed_input; }
shell_port_t& shell_port() { return *installed_shell; }
void install_input_port(input_port_t* port) { installed_input = port ? port : &headless_input; }
void install_shell_port(shell_port_t* port) { installed_shell = port ? port : &headless_shell; }
draw_port_t& draw_port() { return *installed_draw; }
void install_draw_port(draw_port_t* port) { installed_draw = port ? port : &headless_draw; }

} // namespace orvane::core
