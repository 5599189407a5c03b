// The backlog's input once a frame: the thumb drag, one command (pad, keys, wheel, arrow
// buttons and track) through the key repeat, the row under the pointer and the voice replay.
#include "adv/backlog/backlog.h"

#include "adv/backlog/backlog_window.h"
#include "adv/scenario/frame_input.h"
#include "adv/message/message_window.h"
#include "adv/menu/scenario_links.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/scenario_update.h"
#include "app/cursor/mouse_cursor.h"
#include "app/window/window_services.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "device/sound/volume.h"
#include "platform/dinput/dik.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::adv {

namespace {

enum command_t : std::uint16_t {
    command_close = 1,
    command_home = 199,
    command_up = 200,
    command_page_up = 201,
    command_end = 207,
    command_down = 208,
    command_page_down = 209,
};

// The mouse elements a held button stays on.
enum element_t : int { no_element = 0, element_up, element_down, element_track_above, element_track_below };

constexpr std::uint32_t pointer_over_active = 2;
constexpr int drag_reach = 426;

struct command_read_t {
    std::uint16_t command = 0;
    bool wheel = false;
    bool click = false; // from an arrow button or the track
};

bool inside(const RECT& rect, const POINT& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

bool system_modal_open()
{
    return ask_or(app::window_services().modal_menu_open, false);
}

bool voice_heard()
{
    return scale_sound_attenuation(voice_level) > 0;
}

// The first of the pad, key and wheel commands (close and wheel-down only while open).
std::uint16_t device_command(const frame_input_t& input, bool open, bool& wheel)
{
    if (open && input.pad_pressed(1))
        return command_close;
    if (input.pad_held(5) || input.pad_held(7))
        return command_page_down;
    if (input.pad_held(4) || input.pad_held(6))
        return command_page_up;
    if (input.stick_y() >= input.stick_reach())
        return command_down;
    if (input.stick_y() <= -input.stick_reach())
        return command_up;
    if (open && (input.any_pressed({DIK_ESCAPE, DIK_BACK}) || input.pressed(BindingKey(binding_cancel))))
        return command_close;
    const std::pair<std::uint32_t, std::uint16_t> held[] = {
        {DIK_END, command_end},     {DIK_HOME, command_home},    {DIK_NEXT, command_page_down},
        {DIK_PRIOR, command_page_up}, {DIK_DOWN, command_down},  {DIK_NUMPAD2, command_down},
        {DIK_UP, command_up},       {DIK_NUMPAD8, command_up}};
    for (const auto& [key, command] : held)
        if (input.held(key))
            return command;
    const DIApplication* device = DIApplication::current();
    const int notch = device ? device->wheelStep : 0;
    int& wheel_motion = scenario_state().wheelBaseline;
    if (open && wheel_motion < -notch) {
        wheel_motion = 0;
        wheel = true;
        return command_down;
    }
    if (wheel_motion > notch) {
        wheel_motion = 0;
        wheel = true;
        return command_up;
    }
    return 0;
}

element_t element_at(const CBacklogWindow& window, const POINT& pointer)
{
    if (window.upButton.visible && inside(window.upButton.hit, pointer))
        return element_up;
    if (window.downButton.visible && inside(window.downButton.hit, pointer))
        return element_down;
    const CBacklogScrollBar& bar = window.scrollBar;
    if (bar.visible && inside(bar.trackHit, pointer)) {
        if (pointer.y < bar.thumbHit.top)
            return element_track_above;
        if (pointer.y >= bar.thumbHit.bottom)
            return element_track_below;
    }
    return no_element;
}

std::uint16_t element_command(element_t element)
{
    switch (element) {
    case element_up: return command_up;
    case element_down: return command_down;
    case element_track_above: return command_page_up;
    case element_track_below: return command_page_down;
    default: return 0;
    }
}

// The row under the pointer, -1 none.
int row_at(const POINT& pointer)
{
    const core::view_rect_t& view = core::view_rect();
    const int row_height = (view.bottom - view.top) / backlog_rows;
    if (row_height <= 0 || pointer.x < view.left || pointer.x >= view.right - 166 || pointer.y < view.top ||
        pointer.y >= view.bottom)
        return -1;
    return (pointer.y - view.top) / row_height;
}

// Whether the thumb drag took the frame's input.
bool drag_thumb(CBacklog& backlog, const POINT& pointer, const frame_input_t& input, bool& over_active)
{
    if (!backlog.IsOpen() || !backlog.window->scrollBar.visible)
        return false;
    CBacklogScrollBar& bar = backlog.window->scrollBar;
    if (!bar.dragging()) {
        if (!inside(bar.thumbHit, pointer))
            return false;
        if (!input.mouse_held(0)) {
            over_active = true;
            return false;
        }
        bar.dragAnchor = bar.trackTop + bar.position * bar.trackLength / std::max(bar.maximum, 1);
        bar.dragStartY = pointer.y;
        bar.dragOffset = 0;
        return true;
    }
    if (!input.mouse_held(0)) {
        bar.dragAnchor = not_dragging;
        PlaceBacklogThumb(bar);
        return false;
    }
    const bool near = pointer.x >= bar.thumbHit.left - drag_reach && pointer.x < bar.thumbHit.right + drag_reach;
    bar.dragOffset = near ? pointer.y - bar.dragStartY : 0;
    const int position = int(std::lround(double(bar.dragOffset + bar.dragAnchor - bar.trackTop) * bar.maximum /
                                         std::max(bar.trackLength, 1)));
    if (position != bar.position)
        backlog.ScrollTo(position);
    PlaceBacklogThumb(bar);
    return true;
}

// The frame's command; none (and the repeat and the mouse latch start afresh) when the
// backlog may not take input now.
command_read_t read_command(CBacklog& backlog, const POINT& pointer, const frame_input_t& input, bool handled)
{
    const scenario_state_t& state = scenario_state();
    const bool open = backlog.IsOpen();
    const bool may_read = !handled && !system_modal_open() &&
                          (open || (state.clickWait && current_slot().state == window_shown &&
                                    !backlog.records.empty() && !link_state().linksActive));
    command_read_t read;
    if (!may_read) {
        backlog.repeat = {};
        backlog.mouseLatch = no_element;
        return read;
    }
    read.command = device_command(input, open, read.wheel);
    const element_t element = open ? element_at(*backlog.window, pointer) : no_element;
    if (!input.mouse_held(0))
        backlog.mouseLatch = no_element;
    if (!read.command && element) {
        if (input.mouse_pressed(0))
            backlog.mouseLatch = element;
        if (input.mouse_held(0) && backlog.mouseLatch == element) {
            read.command = element_command(element);
            read.click = true;
        }
    }
    return state.inputLocked ? command_read_t{} : read;
}

// A fired command, and its sound: closing, opening, or a click that moved nothing.
void run_command(CBacklog& backlog, std::uint16_t command, const command_read_t& read, const POINT& pointer,
                 bool& handled)
{
    const bool open = backlog.IsOpen();
    const element_t element = open ? element_at(*backlog.window, pointer) : no_element;
    const int step = read.wheel || element == element_up || element == element_down ? scroll_view : scroll_selection;
    bool moved = false;
    switch (command) {
    case command_close: backlog.Close(); break;
    case command_home: moved = backlog.ScrollUp(scroll_end); break;
    case command_up: moved = backlog.ScrollUp(step); break;
    case command_page_up: moved = backlog.ScrollUp(scroll_page); break;
    case command_end: moved = backlog.ScrollDown(scroll_end); break;
    case command_down: moved = backlog.ScrollDown(step); break;
    case command_page_down: moved = backlog.ScrollDown(scroll_page); break;
    default: break;
    }
    if (open && !backlog.IsOpen()) {
        core::shell_port().play_sound("se002");
        scenario_state().wheelGuard = 0.5;
        handled = true;
    } else if ((!open && backlog.IsOpen()) || (read.click && !moved)) {
        core::shell_port().play_sound("se001");
    }
}

void replay_voices(const CBacklogRecord& record)
{
    const backlog_voices_t& voices = backlog_voices();
    bool played = false;
    for (const std::string& voice : record.voices)
        if (!voice.empty() && voices.replay && voices.replay(voice.c_str()))
            played = true;
    if (played)
        run_if(voices.stop_before_next);
}

// The row under the pointer becomes the selection; a click on a row or a decide input
// replays its voices and takes the frame's input.
void hover_and_replay(CBacklog& backlog, const POINT& pointer, const frame_input_t& input, bool& handled,
                      bool& over_active)
{
    CBacklogWindow& w = *backlog.window;
    const int under = row_at(pointer);
    const int row = backlog.IsRowValid(under) ? under : -1;
    const bool clicked = input.mouse_pressed(0);
    const bool moved = w.lastPointer.x != INT_MAX && (pointer.x != w.lastPointer.x || pointer.y != w.lastPointer.y);
    if (row >= 0 && (moved || clicked) && row != w.selected) {
        w.selected = row;
        w.highlightDirty = true;
        backlog.RefreshScrollBar();
        core::shell_port().play_sound("se004");
    }
    w.lastPointer = pointer;

    const bool decide = input.any_pressed({DIK_RETURN, DIK_NUMPADENTER}) || input.pressed(BindingKey(binding_decide)) ||
                        input.pad_pressed(0) || input.pad_pressed(3);
    if ((clicked && row >= 0) || decide) {
        if (voice_heard() && backlog.IsRowValid(w.selected))
            replay_voices(backlog.records[std::size_t(w.rows[std::size_t(w.selected)])]);
        handled = true;
    } else if (row >= 0 && backlog.RowHasVoice(row)) {
        over_active = true;
    }
}

} // namespace

void CBacklog::Update(const POINT& pointer, double& dt, bool& handled)
{
    if (window && window->fadeTimer > 0)
        window->fadeTimer = std::max(0.0, window->fadeTimer - dt);
    const frame_input_t input(DIApplication::current());
    bool over_active = false;
    if (!drag_thumb(*this, pointer, input, over_active)) {
        const command_read_t read = read_command(*this, pointer, input, handled);
        const std::uint16_t fired = repeat.Update(dt, read.command);
        if (read.wheel)
            repeat = {true, 0, read.command};
        if (fired)
            run_command(*this, fired, read, pointer, handled);
        if (IsOpen() && !system_modal_open() && !handled)
            hover_and_replay(*this, pointer, input, handled, over_active);
    }
    if (over_active)
        app::request_cursor(pointer_over_active);
    if (IsOpen() && !system_modal_open() && dt > 0)
        dt = std::numeric_limits<double>::min();
}

} // namespace orvane::adv
