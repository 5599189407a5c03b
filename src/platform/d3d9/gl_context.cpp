#include "platform/d3d9/gl_context.h"

#include "platform/sys/debug_output.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <atomic>

namespace orvane::platform::d3d9 {

namespace {

std::atomic<bool> clip_control_allowed{true};

bool start_video()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    // No display: draw off screen through EGL, which Mesa offers everywhere.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The off-screen and dummy drivers make up a desktop that nobody sees; such a display answers
// the program's standard screen instead, at no particular refresh rate (as those drivers).
constexpr D3DDISPLAYMODE unseen_display_mode{1280, 720, 0, D3DFMT_X8R8G8B8};

bool display_unseen()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

} // namespace

std::unique_ptr<gl_context_t> gl_context_t::create(HWND window, UINT width, UINT height)
{
    if (!start_video()) {
        sys::debug_output(std::string("d3d9: no video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<gl_context_t> context(new gl_context_t);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // every target, the back buffer too, is a framebuffer object
    context->window_ = reinterpret_cast<SDL_Window*>(window);
    if (!context->window_) {
        context->window_ = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                            static_cast<int>(width), static_cast<int>(height),
                                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context->own_window_ = true;
    }
    if (!context->window_) {
        sys::debug_output(std::string("d3d9: no window: ") + SDL_GetError());
        return nullptr;
    }
    context->context_ = SDL_GL_CreateContext(context->window_);
    if (!context->context_) {
        sys::debug_output(std::string("d3d9: no GL 3.3 context: ") + SDL_GetError());
        return nullptr;
    }
    context->clip_control_ =
        clip_control_allowed && (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"));
    context->anisotropy_ = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                           epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");
    return context;
}

gl_context_t::~gl_context_t()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (own_window_ && window_)
        SDL_DestroyWindow(window_);
}

void gl_context_t::swap() { SDL_GL_SwapWindow(window_); }

void gl_context_t::set_swap_interval(int interval) { SDL_GL_SetSwapInterval(interval); }

void gl_context_t::resize(UINT width, UINT height)
{
    if (own_window_)
        SDL_SetWindowSize(window_, static_cast<int>(width), static_cast<int>(height));
}

void allow_clip_control(bool allowed) { clip_control_allowed = allowed; }

std::string gl_renderer_description()
{
    const auto* renderer = SDL_GL_GetCurrentContext() ? glGetString(GL_RENDERER) : nullptr;
    return renderer ? reinterpret_cast<const char*>(renderer) : "OpenGL 3.3";
}

D3DDISPLAYMODE gl_desktop_mode()
{
    SDL_DisplayMode mode{};
    if (!start_video() || display_unseen() || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return unseen_display_mode;
    return {static_cast<UINT>(mode.w), static_cast<UINT>(mode.h), static_cast<UINT>(mode.refresh_rate),
            D3DFMT_X8R8G8B8};
}

std::vector<D3DDISPLAYMODE> gl_display_modes()
{
    if (!start_video() || display_unseen())
        return {unseen_display_mode};
    std::vector<D3DDISPLAYMODE> modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int at = 0; at < count; ++at) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, at, &mode) != 0)
            continue;
        const D3DFORMAT format = SDL_BITSPERPIXEL(mode.format) <= 16 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
        modes.push_back({static_cast<UINT>(mode.w), static_cast<UINT>(mode.h), static_cast<UINT>(mode.refresh_rate), format});
    }
    return modes;
}

} // namespace orvane::platform::d3d9
