#include "platform/win/modeless_dialog.h"

#include "platform/sys/debug_output.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog_surface.h"
#include "platform/win/imgui_dialog_frame.h"
#include "platform/win/window.h"

#include <SDL2/SDL.h>
#include <imgui.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvane::platform::win {

namespace {

constexpr float first_width = 480.0f, first_height = 360.0f;

struct open_dialog_t {
    dialog_t dialog;
    std::unique_ptr<imgui_frame_t> frame;
    bool first = true;
    bool closing = false;
};

struct modeless_t {
    std::unique_ptr<dialog_surface_t> surface;
    event_filter_t before; // the filter in place when the first dialog opened
    std::vector<std::unique_ptr<open_dialog_t>> dialogs; // a body may open another
};

modeless_t& modeless()
{
    static modeless_t state;
    return state;
}

bool pointer_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL: return true;
    default: return false;
    }
}

bool key_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT: case SDL_TEXTEDITING: return true;
    default: return false;
    }
}

// The dialogs see every event; what falls to them does not reach the program.
bool filter(const SDL_Event& event)
{
    modeless_t& state = modeless();
    if (state.before && state.before(event))
        return true;
    if (!state.surface)
        return false;
    state.surface->process_event(event);
    return (pointer_event(event) && state.surface->wants_mouse()) || (key_event(event) && state.surface->wants_keys());
}

auto find(std::string_view title)
{
    auto& dialogs = modeless().dialogs;
    return std::find_if(dialogs.begin(), dialogs.end(),
                        [title](const std::unique_ptr<open_dialog_t>& open) { return open->dialog.title == title; });
}

void start_surface()
{
    modeless_t& state = modeless();
    state.surface = std::make_unique<dialog_surface_t>(reinterpret_cast<SDL_Window*>(early_window()), true);
    state.before = set_event_filter(filter);
}

void stop_surface()
{
    modeless_t& state = modeless();
    set_event_filter(std::move(state.before));
    state.before = {};
    state.surface.reset();
}

void run_turn(open_dialog_t& open)
{
    const std::string title = text::cp932_to_utf8(open.dialog.title);
    modeless().surface->want_text(title);
    ImGui::SetNextWindowSize(ImVec2(first_width, first_height), ImGuiCond_FirstUseEver);
    bool shown = true;
    ImGui::Begin(title.c_str(), &shown, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    open.frame->start(std::nullopt, open.first);
    open.first = false;
    if (open.dialog.body)
        open.dialog.body(*open.frame);
    open.frame->finish();
    ImGui::End();
    open.closing = open.closing || !shown || open.frame->result().has_value();
}

} // namespace

bool open_modeless_dialog(const dialog_t& dialog)
{
    modeless_t& state = modeless();
    if (find(dialog.title) != state.dialogs.end())
        return false;
    if (!state.surface)
        start_surface();
    state.dialogs.push_back(
        std::make_unique<open_dialog_t>(open_dialog_t{dialog, std::make_unique<imgui_frame_t>(*state.surface)}));
    sys::debug_output("win: modeless dialog \"" + text::cp932_to_utf8(dialog.title) + "\" opened\n");
    return true;
}

void close_modeless_dialog(std::string_view title)
{
    const auto found = find(title);
    if (found != modeless().dialogs.end())
        (*found)->closing = true;
}

bool modeless_dialog_open(std::string_view title)
{
    const auto found = find(title);
    return found != modeless().dialogs.end() && !(*found)->closing;
}

void draw_modeless_dialogs()
{
    modeless_t& state = modeless();
    std::erase_if(state.dialogs, [](const std::unique_ptr<open_dialog_t>& open) {
        if (open->closing)
            sys::debug_output("win: modeless dialog \"" + text::cp932_to_utf8(open->dialog.title) + "\" closed\n");
        return open->closing;
    });
    if (state.dialogs.empty()) {
        if (state.surface)
            stop_surface();
        return;
    }
    ImGuiContext* current = ImGui::GetCurrentContext();
    state.surface->begin_turn();
    const std::size_t count = state.dialogs.size();
    for (std::size_t at = 0; at < count; ++at)
        run_turn(*state.dialogs[at]);
    state.surface->end_turn();
    ImGui::SetCurrentContext(current);
}

} // namespace orvane::platform::win
