#include "platform/d3d9/gl_renderer.h"

namespace orvane::platform::d3d9 {

std::unique_ptr<renderer_t> make_gl_renderer(HWND, const D3DPRESENT_PARAMETERS&) { return nullptr; }

std::string gl_renderer_description() { return "OpenGL"; }

D3DDISPLAYMODE gl_desktop_mode() { return {1280, 720, 60, D3DFMT_X8R8G8B8}; }

} // namespace orvane::platform::d3d9
