#pragma once
// The SDL window and OpenGL 3.3 core context the GL backend draws with.
#include "platform/d3d9/d3d9_types.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace orvane::platform::d3d9 {

class gl_context_t {
public:
    // The window layer's HWND is its SDL window; with none, a hidden window of our own is made.
    static std::unique_ptr<gl_context_t> create(HWND window, UINT width, UINT height);
    ~gl_context_t();
    gl_context_t(const gl_context_t&) = delete;
    gl_context_t& operator=(const gl_context_t&) = delete;

    void swap();
    void set_swap_interval(int interval);
    void resize(UINT width, UINT height);
    bool has_clip_control() const { return clip_control_; }
    bool has_anisotropy() const { return anisotropy_; }

private:
    gl_context_t() = default;

    SDL_Window* window_ = nullptr;
    bool own_window_ = false;
    void* context_ = nullptr;
    bool clip_control_ = false;
    bool anisotropy_ = false;
};

// Contexts made afterwards use glClipControl when GL has it (the default), or correct depth and
// row order in the vertex stage; tests draw both ways.
void allow_clip_control(bool allowed);

std::string gl_renderer_description();
// The first display's desktop and modes, as SDL lists them (16-bit modes as R5G6B5, the rest
// X8R8G8B8); a display nobody sees has 1280×720 only.
D3DDISPLAYMODE gl_desktop_mode();
std::vector<D3DDISPLAYMODE> gl_display_modes();

} // namespace orvane::platform::d3d9
