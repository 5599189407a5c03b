#include "platform/win/dialog_surface.h"

#include "platform/gdiplus/face_lookup.h"
#include "platform/sys/debug_output.h"
#include "platform/text/cp932.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <optional>
#include <string>

namespace orvane::platform::win {

namespace {

constexpr float font_pixels = 18.0f;
constexpr int canvas_width = 640, canvas_height = 480;

// One GL context for every dialog, made on the program's window at the first dialog drawn.
SDL_GLContext dialog_gl_context(SDL_Window* window)
{
    static SDL_Window* made_for = nullptr;
    static SDL_GLContext context = nullptr;
    if (made_for == window)
        return context;
    made_for = window;
    context = nullptr;
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0)
        return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    context = SDL_GL_CreateContext(window);
    if (!context)
        sys::debug_output(std::string("win: dialogs are not drawn, no GL context: ") + SDL_GetError() + "\n");
    return context;
}

// The installed Japanese gothic face; none leaves ImGui's own (ASCII) font.
const std::optional<std::string>& dialog_font_file()
{
    static const std::optional<std::string> path = []() -> std::optional<std::string> {
        const auto face = gdiplus::find_face_file(text::utf8_to_cp932("ＭＳ ゴシック"), 400, false);
        if (!face)
            return std::nullopt;
        return face->path;
    }();
    return path;
}

// Keeps the previous GL context current again when the turn is drawn.
class current_context_scope_t {
public:
    current_context_scope_t(SDL_Window* window, SDL_GLContext context)
        : previous_window_(SDL_GL_GetCurrentWindow()), previous_(SDL_GL_GetCurrentContext())
    {
        SDL_GL_MakeCurrent(window, context);
    }
    ~current_context_scope_t()
    {
        if (previous_)
            SDL_GL_MakeCurrent(previous_window_, previous_);
    }

private:
    SDL_Window* previous_window_;
    SDL_GLContext previous_;
};

} // namespace

namespace {

struct kept_picture_t {
    bool keep = false;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

kept_picture_t& kept_picture()
{
    static kept_picture_t picture;
    return picture;
}

// Reads the drawn back buffer; GL rows go bottom-up.
void keep_back_buffer(int width, int height)
{
    auto& kept = kept_picture();
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    kept.pixels.resize(rows.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    kept.pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
    kept.width = width;
    kept.height = height;
}

} // namespace

void keep_presented_pictures(bool keep) { kept_picture().keep = keep; }

const std::vector<std::uint32_t>& last_presented_picture(int& width, int& height)
{
    width = kept_picture().width;
    height = kept_picture().height;
    return kept_picture().pixels;
}

struct dialog_surface_t::font_t {
    ImFontGlyphRangesBuilder wanted;
    ImVector<ImWchar> ranges; // must outlive the atlas build
    bool outdated = true;
};

dialog_surface_t::dialog_surface_t(SDL_Window* window, bool over_frame)
    : window_(window), over_frame_(over_frame), previous_(ImGui::GetCurrentContext()), context_(ImGui::CreateContext()),
      font_(std::make_unique<font_t>())
{
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (over_frame_)
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    font_->wanted.AddRanges(io.Fonts->GetGlyphRangesDefault());
    font_->wanted.AddText("・…　、。「」（）？！");
    if (!window_)
        return;
    SDL_GLContext gl = dialog_gl_context(window_);
    ImGui_ImplSDL2_InitForOpenGL(window_, gl);
    if (gl) {
        current_context_scope_t current(window_, gl);
        drawing_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    }
}

dialog_surface_t::~dialog_surface_t()
{
    if (drawing_) {
        current_context_scope_t current(window_, dialog_gl_context(window_));
        for (const auto& [control, texture] : picture_textures_)
            glDeleteTextures(1, &texture);
        ImGui_ImplOpenGL3_Shutdown();
    }
    if (window_)
        ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

void dialog_surface_t::process_event(const SDL_Event& event)
{
    if (!window_)
        return;
    // Another dialog's context may be the current one (a modal dialog over a modeless one).
    ImGuiContext* current = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
    ImGui::SetCurrentContext(current);
}

void dialog_surface_t::want_text(std::string_view utf8)
{
    const char* text = utf8.data();
    const char* end = text + utf8.size();
    while (text < end) {
        unsigned int code = 0;
        text += ImTextCharFromUtf8(&code, text, end);
        if (code == 0 || code > IM_UNICODE_CODEPOINT_MAX || font_->wanted.GetBit(code))
            continue;
        font_->wanted.AddChar(static_cast<ImWchar>(code));
        font_->outdated = true;
    }
}

void dialog_surface_t::rebuild_font()
{
    font_->outdated = false;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    font_->ranges.clear();
    font_->wanted.BuildRanges(&font_->ranges);
    const auto& file = dialog_font_file();
    // Without drawing only the layout needs a font: ImGui's own is enough and quick.
    if (!drawing_ || !file || !io.Fonts->AddFontFromFileTTF(file->c_str(), font_pixels, nullptr, font_->ranges.Data))
        io.Fonts->AddFontDefault();
    io.Fonts->Build();
    if (drawing_) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

void dialog_surface_t::begin_turn()
{
    ImGui::SetCurrentContext(context_);
    if (font_->outdated) {
        std::optional<current_context_scope_t> current;
        if (drawing_)
            current.emplace(window_, dialog_gl_context(window_));
        rebuild_font();
    }
    ImGuiIO& io = ImGui::GetIO();
    const std::uint64_t now = SDL_GetTicks64();
    io.DeltaTime = last_turn_ms_ == 0 || now <= last_turn_ms_ ? 1.0f / 60.0f : (now - last_turn_ms_) / 1000.0f;
    last_turn_ms_ = now;
    if (drawing_) {
        current_context_scope_t current(window_, dialog_gl_context(window_));
        ImGui_ImplOpenGL3_NewFrame();
    }
    if (window_)
        ImGui_ImplSDL2_NewFrame();
    else
        io.DisplaySize = ImVec2(static_cast<float>(canvas_width), static_cast<float>(canvas_height));
    if (io.DisplaySize.x <= 0 || io.DisplaySize.y <= 0) // a minimised window still lays out
        io.DisplaySize = ImVec2(static_cast<float>(canvas_width), static_cast<float>(canvas_height));
    ImGui::NewFrame();
}

void dialog_surface_t::end_turn()
{
    ImGui::Render();
    if (!drawing_)
        return;
    if (over_frame_)
        glFlush(); // the frame under the dialogs comes from the program's own context
    current_context_scope_t current(window_, dialog_gl_context(window_));
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    glViewport(0, 0, width, height);
    if (!over_frame_) {
        glClearColor(0.12f, 0.12f, 0.14f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (kept_picture().keep)
        keep_back_buffer(width, height);
    if (!over_frame_)
        SDL_GL_SwapWindow(window_);
}

void* dialog_surface_t::picture_texture(int control, int width, int height, const std::vector<std::uint32_t>& argb)
{
    if (!drawing_ || width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    current_context_scope_t current(window_, dialog_gl_context(window_));
    auto [at, made] = picture_textures_.try_emplace(control, 0u);
    if (made) {
        glGenTextures(1, &at->second);
        glBindTexture(GL_TEXTURE_2D, at->second);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, at->second);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(at->second));
}

bool dialog_surface_t::wants_mouse() const
{
    return context_->IO.WantCaptureMouse;
}

bool dialog_surface_t::wants_keys() const
{
    return context_->IO.WantCaptureKeyboard;
}

} // namespace orvane::platform::win
