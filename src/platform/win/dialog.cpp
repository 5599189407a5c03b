#include "platform/win/dialog.h"

#include "platform/sys/debug_output.h"
#include "platform/sys/timer_table.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog_surface.h"
#include "platform/win/imgui_dialog_frame.h"
#include "platform/win/window.h"

#include <SDL2/SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cfloat>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace orvane::platform::win {

namespace {

constexpr const char* answers_variable = "ORVANE_DIALOG_ANSWERS";
constexpr Uint32 turn_wait_ms = 15;

std::deque<scripted_answer_t>& answer_queue()
{
    static std::deque<scripted_answer_t> queue;
    return queue;
}

std::vector<shown_dialog_t>& shown()
{
    static std::vector<shown_dialog_t> dialogs;
    return dialogs;
}

// The harness's answers for a whole run: "6,1,2", an edit's text as "1251=128" (UTF-8, up to
// the next comma). An entry that does not start with a number is skipped.
void read_answer_variable_once()
{
    static bool read = false;
    if (std::exchange(read, true))
        return;
    const char* value = std::getenv(answers_variable);
    for (const char* at = value; at && *at;) {
        char* end = nullptr;
        const long command = std::strtol(at, &end, 10);
        const char* entry_end = std::strchr(end, ',');
        if (!entry_end)
            entry_end = end + std::strlen(end);
        if (end != at && *end == '=')
            answer_queue().push_back({static_cast<int>(command), text::utf8_to_cp932(std::string(static_cast<const char*>(end) + 1, entry_end))});
        else if (end != at)
            answer_queue().push_back({static_cast<int>(command), std::nullopt});
        at = *entry_end ? entry_end + 1 : entry_end;
    }
}

std::optional<scripted_answer_t> next_scripted_answer()
{
    if (answer_queue().empty())
        return std::nullopt;
    scripted_answer_t answer = std::move(answer_queue().front());
    answer_queue().pop_front();
    return answer;
}

// The loop's view of the window while the dialog runs: input goes to the dialog, the close box
// and the quit request press the cancel command.
struct modal_input_t {
    dialog_surface_t& surface;
    // The program's own filter still sees every event, so the input devices keep track.
    event_filter_t observer;
    bool close_requested = false;

    bool filter(const SDL_Event& event)
    {
        if (observer)
            observer(event);
        surface.process_event(event);
        switch (event.type) {
        case SDL_QUIT: // also a close request of the program itself, handled after the dialog
            close_requested = true;
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                close_requested = true;
                return true;
            }
            return false;
        case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT: case SDL_TEXTEDITING:
        case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
            return true;
        default:
            return false;
        }
    }
};

// Dispatches what was posted meanwhile; answers the exit code of a quit message. A close
// request waits for the end of the dialog, as the owner window is disabled while it runs.
std::optional<int> dispatch_posted_messages(std::vector<MSG>& deferred)
{
    std::optional<int> quit;
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            quit = static_cast<int>(message.wParam);
        else if (message.message == WM_CLOSE)
            deferred.push_back(message);
        else if (message.message != WM_PAINT) // the dialog's own turn repaints the window
            DispatchMessage(&message);
    }
    sys::main_thread_timers().fire_due(sys::timer_clock_ms());
    return quit;
}

// The command pressed in this turn by a script, a key, the close box or, for nobody, the default;
// a scripted answer may carry the text it types.
std::optional<int> command_of_turn(const dialog_t& dialog, modal_input_t& input, std::optional<std::string>& typed)
{
    if (auto answer = next_scripted_answer()) {
        typed = std::move(answer->text);
        return answer->command;
    }
    const bool cancel = std::exchange(input.close_requested, false) ||
                        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
    if (cancel && dialog.cancel_command != 0)
        return dialog.cancel_command;
    for (const accelerator_key_t& key : dialog.accelerators) {
        const int function_key = key.virtual_key - static_cast<int>(VK_F1);
        if (function_key >= 0 && function_key < 12 && ImGui::IsKeyPressed(SDL_SCANCODE_F1 + function_key, false))
            return key.command;
    }
    const bool enter = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                       ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
    if (enter && !dialog.fills_window) // a window-filling dialog's Enter belongs to its text
        return dialog.default_command;
    return std::nullopt;
}

int run_turns(const dialog_t& dialog, dialog_surface_t& surface, modal_input_t& input,
              std::optional<int>& quit, std::vector<MSG>& deferred, std::string& first_text)
{
    const std::string title = text::cp932_to_utf8(dialog.title) + "##modal";
    surface.want_text(title);
    imgui_frame_t frame(surface);
    for (bool first = true;; first = false) {
        if (auto code = dispatch_posted_messages(deferred))
            quit = code;
        surface.begin_turn();
        std::optional<std::string> typed;
        std::optional<int> pressed = command_of_turn(dialog, input, typed);
        if (quit && !pressed)
            pressed = dialog.cancel_command != 0 ? dialog.cancel_command : dialog.default_command;
        const bool unattended = !pressed && headless_display();
        if (unattended)
            pressed = dialog.default_command;
        frame.start(pressed, first, std::move(typed));

        ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                 ImGuiWindowFlags_NoSavedSettings;
        const bool titled = !dialog.fills_window && (!dialog.position || dialog.centred_on_position);
        if (dialog.fills_window) {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f), ImGuiCond_Always);
            ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize, ImGuiCond_Always);
            flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_MenuBar;
        } else if (dialog.position && dialog.centred_on_position) {
            // The window's middle sits half a title bar above the client area's.
            const ImVec2 middle(static_cast<float>(dialog.position->x),
                                static_cast<float>(dialog.position->y) - ImGui::GetFrameHeight() * 0.5f);
            ImGui::SetNextWindowPos(middle, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        } else if (dialog.position) {
            const ImVec2 corner(static_cast<float>(dialog.position->x), static_cast<float>(dialog.position->y));
            ImGui::SetNextWindowPos(corner, ImGuiCond_Always);
            flags |= ImGuiWindowFlags_NoTitleBar;
        } else {
            const ImVec2 centre(ImGui::GetIO().DisplaySize.x * 0.5f, ImGui::GetIO().DisplaySize.y * 0.5f);
            ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        }
        bool open = true;
        const bool close_box = dialog.cancel_command != 0 && titled;
        ImGui::Begin(title.c_str(), close_box ? &open : nullptr, flags);
        if (dialog.body)
            dialog.body(frame);
        frame.finish();
        ImGui::End();
        if (!open)
            input.close_requested = true;
        surface.end_turn();
        if (first)
            first_text = frame.first_text();

        // A press no button took ends the dialog with it, as the default dialog procedure
        // ends on IDOK and IDCANCEL; neither a script nor nobody can leave the dialog waiting.
        if (!frame.result() && pressed && !frame.consumed())
            frame.end(*pressed);
        if (!frame.result() && (unattended || quit))
            frame.end(dialog.default_command);
        if (frame.result())
            return *frame.result();
        if (!headless_display() || !answer_queue().empty())
            SDL_WaitEventTimeout(nullptr, answer_queue().empty() ? turn_wait_ms : 0);
    }
}

} // namespace

int run_modal_dialog(HWND, const dialog_t& dialog)
{
    read_answer_variable_once();
    HWND window = early_window();
    const bool show_for_dialog = window && !IsWindowVisible(window);
    if (show_for_dialog)
        ShowWindow(window, SW_SHOW);

    std::optional<int> quit;
    std::vector<MSG> deferred;
    std::string first_text;
    int result = 0;
    {
        dialog_surface_t surface(reinterpret_cast<SDL_Window*>(window));
        modal_input_t input{surface, set_event_filter({})};
        set_event_filter([&input](const SDL_Event& event) { return input.filter(event); });
        result = run_turns(dialog, surface, input, quit, deferred, first_text);
        set_event_filter(std::move(input.observer));
    }

    if (show_for_dialog)
        ShowWindow(window, SW_HIDE);
    for (const MSG& message : deferred)
        PostMessage(message.hwnd, message.message, message.wParam, message.lParam);
    if (quit)
        PostQuitMessage(*quit);
    sys::debug_output("win: dialog \"" + text::cp932_to_utf8(dialog.title) + "\" answered " +
                      std::to_string(result) + "\n");
    shown().push_back(shown_dialog_t{dialog.title, text::utf8_to_cp932(first_text), result});
    return result;
}

void queue_dialog_answer(int command) { answer_queue().push_back({command, std::nullopt}); }

void queue_dialog_text(int control, std::string text) { answer_queue().push_back({control, std::move(text)}); }

std::size_t pending_dialog_answers() { return answer_queue().size(); }

void clear_dialog_answers() { answer_queue().clear(); }

const std::vector<shown_dialog_t>& shown_dialogs() { return shown(); }

void clear_shown_dialogs() { shown().clear(); }

void keep_dialog_pictures(bool keep) { keep_presented_pictures(keep); }

std::vector<std::uint32_t> last_dialog_picture(int& width, int& height)
{
    return last_presented_picture(width, height);
}

} // namespace orvane::platform::win
