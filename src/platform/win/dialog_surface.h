#pragma once
// The Dear ImGui side of one modal dialog: its own ImGui context (a dialog may open another
// from inside its body, mid-frame), input from the window's events, a font atlas holding the
// characters the dialog shows, and drawing through a GL context of the dialogs' own, so the
// Direct3D layer's GL state is never touched.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace orvane::platform::win {

// Each turn drawn from now on is kept (read back before it is presented), for screenshots.
void keep_presented_pictures(bool keep);
// The last turn kept, rows top-down, 0xAARRGGBB; empty when none was kept.
const std::vector<std::uint32_t>& last_presented_picture(int& width, int& height);

class dialog_surface_t {
public:
    // Without a window (no video at all) the dialog runs its logic on a fixed-size canvas.
    // Over the frame, a turn is drawn on what the window holds, leaves the pointer's shape and
    // the showing of the picture to the program.
    explicit dialog_surface_t(SDL_Window* window, bool over_frame = false);
    ~dialog_surface_t();
    dialog_surface_t(const dialog_surface_t&) = delete;
    dialog_surface_t& operator=(const dialog_surface_t&) = delete;

    void process_event(const SDL_Event& event);
    // Makes sure the characters of a UTF-8 text get into the font by the next turn.
    void want_text(std::string_view utf8);
    void begin_turn();
    // Draws the turn when a GL context exists; the window is presented unless over the frame.
    void end_turn();
    // A texture holding the control's picture for this turn's drawing (width × height, rows
    // top-down, 0xAARRGGBB); null when nothing is drawn. The texture lives as long as the surface.
    void* picture_texture(int control, int width, int height, const std::vector<std::uint32_t>& argb);
    // The dialogs want the pointer (it is over one of them) or the keys (a field has them).
    bool wants_mouse() const;
    bool wants_keys() const;

private:
    void rebuild_font();

    SDL_Window* window_;
    bool over_frame_;
    ImGuiContext* previous_;
    ImGuiContext* context_;
    bool drawing_ = false;
    std::uint64_t last_turn_ms_ = 0;
    struct font_t;
    std::unique_ptr<font_t> font_;
    std::map<int, unsigned> picture_textures_; // GL names by control
};

} // namespace orvane::platform::win
