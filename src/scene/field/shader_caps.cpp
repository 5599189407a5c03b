#include "scene/field/shader_caps.h"

#include "foundation/types/installed_part.h"

namespace orvane::scene {

namespace {

shader_caps_t& installed_caps()
{
    static shader_caps_t caps;
    return caps;
}

} // namespace

void install_shader_caps(shader_caps_t caps) { installed_caps() = std::move(caps); }

bool can_use_vs20() { return ask_or(installed_caps().vs20, false); }

bool can_use_ps20() { return ask_or(installed_caps().ps20, false); }

} // namespace orvane::scene
