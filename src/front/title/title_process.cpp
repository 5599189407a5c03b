#include "front/title/title_process.h"

#include "adv/scenario/game_start.h"
#include "adv/layers/scenario_layers.h"
#include "adv/menu/scenario_menu.h"
#include "app/window/dialog_mode.h"
#include "app/cursor/mouse_cursor.h"
#include "core/layer3d_ports.h"
#include "core/ports.h"
#include "front/title/title_draw.h"
#include "front/title/title_flags.h"
#include "front/title/title_me_menu.h"
#include "front/title/title_state.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/menu.h"
#include "platform/win/messages.h"
#include "script/script_files.h"
#include "script/script_variables.h"
#include "script/title_callback.h"

#include <algorithm>

namespace orvane::front {

namespace {

constexpr char developer_command[] = "kelbrast";

void update_title_effects(double elapsed)
{
    core::effect_port_t& effects = core::effect_port();
    effects.refresh_effect_view();
    effects.apply_effect_lights();
    effects.update_effects(elapsed);
}
// The shell's pointer shapes: the arrow, and the hand over something to click.
constexpr std::int32_t arrow_pointer = 1, hand_pointer = 2;

CTitleProcess*& live_process()
{
    static CTitleProcess* process = nullptr;
    return process;
}

POINT pointer()
{
    const auto at = platform::dinput::pointer_position();
    return {at.x, at.y};
}

// The pointer set where it is, as the system's pointer move does it: the window hears a mouse
// move there, so the title hovers what lies under a pointer that has not moved.
void set_pointer_again()
{
    const POINT at = pointer();
    platform::dinput::move_pointer(at.x, at.y);
    core::shell_port().post_main_window_message(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

// The developer command typed on the title marks every title entry as seen.
void check_developer_command()
{
    core::shell_port_t& shell = core::shell_port();
    if (!shell.typed_chars().ends_with(developer_command))
        return;
    shell.clear_typed_chars();
    std::fill(title_flags().bits.begin(), title_flags().bits.end(), 0xFF);
}

void set_hovered(title_state_t& state, int item)
{
    if (item == state.hovered)
        return;
    state.hovered = item;
    state.hover_time = 0;
    release_title_balloon();
}

// The main window's load submenu at the pointer; its commands reach the window.
void show_load_submenu(HWND window)
{
    HMENU menu = GetSubMenu(GetSubMenu(GetMenu(window), 0), 0);
    if (menu == nullptr)
        return;
    const POINT at = pointer();
    ++app::dialog_mode;
    TrackPopupMenuEx(menu, 0, at.x, at.y, window, nullptr);
    --app::dialog_mode;
}

} // namespace

CTitleProcess::CTitleProcess() : CProcess("Title") { live_process() = this; }

CTitleProcess::~CTitleProcess()
{
    release_title_balloon();
    close_me_menu();
    me_menu_state() = {}; // a choice left in the last frame is not the next title's
    release_title_state();
    script::title_callback_t& callback = script::title_callback();
    callback(script::title_event_released);
    callback = {};
    if (live_process() == this)
        live_process() = nullptr;
}

CTitleProcess* title_process() { return live_process(); }

void exec_title()
{
    if (live_process() != nullptr)
        return;
    new CTitleProcess(); // enters the process stack itself
    if (title_state() != nullptr) {
        script::SetScriptVar("Result", 0);
        set_pointer_again();
    }
}

void release_title_process()
{
    if (CTitleProcess* process = live_process())
        process->Release();
}

void wake_title_process()
{
    set_pointer_again();
    if (CTitleProcess* process = live_process())
        process->update_enabled = process->draw_enabled = 1;
}

void capture_title()
{
    draw_title();
    adv::CaptureLayer("title", nullptr, 1.0, 0);
}

bool CTitleProcess::run_chosen(double elapsed)
{
    title_state_t& state = *title_state();
    if (state.chosen < 0 || std::size_t(state.chosen) >= state.items.size())
        return false;
    const title_item_t& item = *state.items[std::size_t(state.chosen)];
    if (item.script.empty() || script::title_callback()(script::title_event_item_chosen, state.chosen, elapsed) == 0) {
        state.chosen = -1;
        return false;
    }
    state.last_chosen = state.chosen;
    state.chosen = -1;
    // The script may replace the title's items while it runs.
    const std::string script = item.script, label = item.label;
    adv::CallScriptLabel(script::script_file_path(script), label);
    return true;
}

bool CTitleProcess::run_me_menu_choice()
{
    const int chosen = take_me_menu_choice();
    if (chosen < 0)
        return false;
    script::SetScriptVar("Result", chosen);
    release_title_balloon();
    close_me_menu();
    adv::CallScriptLabel(script::script_file_path("title"), "_mecall");
    return true;
}

int CTitleProcess::Update(double elapsed)
{
    title_state_t* state = title_state();
    check_developer_command();
    if (title_pad_to_messages(input, elapsed) && state != nullptr)
        state->left_down = state->right_down = false;
    if (state == nullptr)
        return 1;
    const script::title_callback_t& callback = script::title_callback();
    if (callback(script::title_event_frame_start, -1, elapsed) == 0)
        return 1;
    state->hover_time += elapsed;
    for (auto& item : state->items)
        advance_title_animations(*item, elapsed);
    update_title_effects(elapsed);
    callback(script::title_event_frame_end, -1, elapsed);

    if (state->end_requested) {
        if (callback(script::title_event_end_requested, -1, elapsed) == 0) {
            state->end_requested = false;
            return 1;
        }
        capture_title();
        // Before the release, which ends the callback.
        callback(script::title_event_ended, -1, elapsed);
        Release();
        return 1;
    }
    if (IsTop("Title")) {
        // A chosen script may release the title while this update still runs: keep it alive
        // until the script returns, and stop here when nobody else holds it.
        AddRef();
        const int item = title_state()->chosen;
        const bool item_script = run_chosen(elapsed);
        const bool menu_script = !item_script && run_me_menu_choice();
        const bool released_by_script = refcount == 1;
        Release();
        if (released_by_script)
            return 1;
        if (item_script) {
            capture_title();
            script::title_callback()(script::title_event_script_started, item, elapsed);
        } else if (menu_script) {
            draw_title();
        }
    }
    if (!IsTop("Title") && !IsTop("SystemMenu")) {
        // A script started another mode: the title sleeps under it with its picture kept.
        capture_title();
        update_enabled = draw_enabled = 0;
    }
    return 1;
}

int CTitleProcess::Draw()
{
    draw_title();
    return 1;
}

void CTitleProcess::on_mouse_move(POINT at)
{
    title_state_t& state = *title_state();
    int item = title_item_at(state, at, false);
    if (state.left_down && item != state.pressed)
        item = -1;
    const bool clickable = item >= 0 && state.items[std::size_t(item)]->result_id != -1;
    app::request_cursor(clickable ? hand_pointer : arrow_pointer);
    if (item == state.hovered)
        return;
    set_hovered(state, item);
    if (clickable)
        core::shell_port().play_sound("se004");
}

void CTitleProcess::on_left_up(POINT at)
{
    title_state_t& state = *title_state();
    const int item = title_item_at(state, at, true);
    if (item < 0) {
        state.pressed = -1;
        set_hovered(state, title_item_at(state, at, false));
        return;
    }
    if (item == state.pressed) {
        state.clicked = state.chosen = item;
        set_hovered(state, item);
        state.pressed = -1;
        script::SetScriptVar("Result", state.items[std::size_t(item)]->result_id);
        core::shell_port().play_sound("se001");
        return;
    }
    set_hovered(state, item);
    state.pressed = -1;
}

void CTitleProcess::on_right_down(POINT at)
{
    title_state_t& state = *title_state();
    const int item = title_item_at(state, at, true, true);
    if (item < 0)
        return;
    state.chosen = item;
    script::SetScriptVar("Result", state.items[std::size_t(item)]->right_result_id);
    core::shell_port().play_sound("se002");
}

int CTitleProcess::OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t)
{
    title_state_t* state = title_state();
    if (app::dialog_mode != 0 || state == nullptr)
        return 1;
    if (script::title_callback()(script::title_event_message, int(message)) == 0)
        return 0;
    if (me_menu_live())
        return 1; // the menu has the input; the window goes on with the message
    HWND hwnd = static_cast<HWND>(const_cast<void*>(window));
    const POINT at = pointer();
    switch (message) {
    case WM_KEYDOWN: {
        const int key = wparam == VK_APPS ? int(VK_ESCAPE) : int(wparam);
        if (input.locked || ((key == int(VK_UP) || key == int(VK_DOWN)) && adv::menu_globals().active != nullptr))
            return 1;
        state->cursor.on_key(hwnd, at, key);
        return 0;
    }
    case WM_MOUSEMOVE:
        on_mouse_move(at);
        return 0;
    case WM_LBUTTONDOWN:
        if (!input.locked && !state->left_down) {
            state->left_down = true;
            state->pressed = title_item_at(*state, at, false);
            set_hovered(*state, state->pressed);
        }
        return 0;
    case WM_LBUTTONUP:
        state->left_down = false;
        if (!input.locked)
            on_left_up(at);
        return 0;
    case WM_RBUTTONDOWN:
        if (!input.locked && !state->right_down) {
            state->right_down = true;
            on_right_down(at);
        }
        return 0;
    case WM_RBUTTONUP:
        state->right_down = false;
        return 0;
    case WM_USER:
        show_load_submenu(hwnd);
        return 0;
    default:
        return 1;
    }
}

} // namespace orvane::front
