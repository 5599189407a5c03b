#pragma once
// What the message window asks of the scenario parts around it: the backlog, the read marks,
// the voices, the window frame with its buttons and the waiting indicator. Each part fills its
// own entries when it starts; an empty entry answers false or does nothing.
#include "adv/text/message_font.h"
#include "platform/sys/win_types.h"

#include <functional>
#include <string>

namespace orvane::adv {

struct message_hooks_t {
    // The backlog: whether its window is open (text laid out then is not recorded), whether
    // its window object exists (the column count and the end point stay fixed), and its
    // pending record.
    std::function<bool()> backlog_open;
    std::function<bool()> backlog_exists;
    std::function<void(const std::string& name, const std::string& text)> backlog_add_line;
    std::function<void(const MESSAGE_FONT_DESC&)> backlog_set_font;
    std::function<void(const std::string& face)> backlog_set_face;
    std::function<void()> backlog_commit;
    std::function<void()> backlog_dump;
    std::function<void()> backlog_close;
    // One complete record for a text not shown through the message window.
    std::function<void(const std::string& text, const std::string& name)> backlog_add_message;
    // Opens the backlog view as the script command does.
    std::function<void()> open_backlog_view;
    // The backlog's input step (the pointer in client pixels; it may take the frame's input
    // and, while open, shrinks the frame's time) and its drawing.
    std::function<void(const POINT& pointer, double& seconds, bool& handled)> backlog_update;
    std::function<void()> backlog_draw;

    // Read marks: whether the page shown now was read before; marking a script's page read.
    std::function<bool()> page_read_before;
    std::function<void(const std::string& script, int page)> mark_page_read;
    // The chosen-options record: the option taken at a script's choice.
    std::function<bool(const std::string& script, int choice, int option)> record_choice_taken;

    // Voices: whether one was started for this page, whether one plays, and stopping them
    // before the next voice starts.
    std::function<bool()> voice_started;
    std::function<bool()> voice_playing;
    std::function<void()> stop_voices_before_next;

    // The frame (built with its layout points when missing), its drawing at an alpha, and the
    // frame buttons.
    std::function<void(int window)> ensure_frame;
    std::function<bool(int window)> frame_exists;
    std::function<void(int window, int alpha)> draw_frame;
    std::function<void()> refresh_frame_buttons;
    std::function<void()> release_frames; // both windows' frame sprites and the frame buttons
    std::function<void(float alpha)> draw_frame_buttons;

    // The waiting indicator and the mode indicator.
    std::function<void(bool visible)> show_waiting_indicator;
    std::function<void()> set_mode_indicator;

    // Whether a scenario menu (a choice or a message box) is visible.
    std::function<bool()> scenario_menu_visible;
    // Whether the dungeon process exists and is drawn (menus then blur what is behind them).
    std::function<bool()> dungeon_drawn;

    // The scenario update's test that the page is to be shown at once (skip input, or the wheel
    // rolled towards the player).
    std::function<bool()> reveal_at_once;
};

message_hooks_t& message_hooks();

// Calls a hook when it is set; false or nothing otherwise.
template <typename... Args>
bool ask_hook(const std::function<bool(Args...)>& hook, Args... args)
{
    return hook ? hook(args...) : false;
}
template <typename... Args, typename... Given>
void run_hook(const std::function<void(Args...)>& hook, Given&&... args)
{
    if (hook)
        hook(std::forward<Given>(args)...);
}

} // namespace orvane::adv
