#pragma once
// Whether the device may run the field's vertex and pixel shaders of version 2.0: the shell
// answers at start-up (its settings and the device's capabilities); until it does, and in tests
// that lower them, the answers are the installed ones or no.
#include <functional>

namespace orvane::scene {

struct shader_caps_t {
    std::function<bool()> vs20;
    std::function<bool()> ps20;
};

void install_shader_caps(shader_caps_t caps);
bool can_use_vs20();
bool can_use_ps20();

} // namespace orvane::scene
