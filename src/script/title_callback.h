#pragma once
// The title screen's callback: a function with its user data that the script interface hands
// the title, which calls it at numbered points of its frame and its drawing. An answer of 0
// vetoes what the event announces where it can be vetoed; without a function everything goes on.

namespace orvane::script {

enum title_event_t : int {
    title_event_released = 0,       // the title process ends; the callback's last call
    title_event_frame_start = 1,    // time: the frame time; 0 skips the frame
    title_event_frame_end = 2,
    title_event_end_requested = 3,  // 0 cancels the end
    title_event_ended = 4,
    title_event_item_chosen = 5,    // index: the item; 0 drops the choice
    title_event_script_started = 6, // index: the item
    title_event_draw_start = 7,     // 0 draws nothing
    title_event_draw_item = 8,      // index: the item; 0 skips it
    title_event_draw_hovered = 10,  // 0 skips the hovered item
    title_event_hovered_drawn = 11,
    title_event_draw_clicked = 12,  // 0 skips the clicked item
    title_event_clicked_drawn = 13,
    title_event_draw_end = 14,
    title_event_message = 15,       // index: the window message; 0 swallows it
};

struct title_callback_t {
    using function_t = int (*)(int event, int index, double time, void* user);
    function_t function = nullptr;
    void* user = nullptr;

    int operator()(int event, int index = -1, double time = 0) const
    {
        return function != nullptr ? function(event, index, time, user) : 1;
    }
};

// The callback of the running title; the title process clears it as it ends.
inline title_callback_t& title_callback()
{
    static title_callback_t callback;
    return callback;
}

} // namespace orvane::script
