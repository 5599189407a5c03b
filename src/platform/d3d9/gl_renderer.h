#pragma once
// The OpenGL 3.3 core backend in an SDL2 window.
#include "platform/d3d9/renderer.h"

#include <memory>

namespace orvane::platform::d3d9 {

// Draws into the given window, or into a hidden window of its own when there is none.
// None when no GL 3.3 context can be had.
std::unique_ptr<renderer_t> make_gl_renderer(HWND window, const D3DPRESENT_PARAMETERS& params);

} // namespace orvane::platform::d3d9
