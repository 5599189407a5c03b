// Scrolling the backlog: the selection moves row by row, the view record by record, a page at
// a time or to either end. Only a move of the selection (and a jump to an end) clicks.
#include "adv/backlog/backlog.h"

#include "adv/backlog/backlog_window.h"
#include "adv/message/message_window.h"
#include "adv/scenario/scenario_state.h"
#include "core/ports.h"

#include <algorithm>

namespace orvane::adv {

namespace {

void play_step_sound()
{
    core::shell_port().play_sound("se004");
}

// The scenario waits for the reader's click with its window shown.
bool waiting_for_click()
{
    return scenario_state().clickWait && current_slot().state == window_shown;
}

} // namespace

void CBacklog::step_view(int delta)
{
    window->top += delta;
    RefreshScrollBar();
    FillRows();
}

void CBacklog::select_first_filled_from(int row)
{
    CBacklogWindow& w = *window;
    while (row < backlog_rows - 1 && w.rows[std::size_t(row)] < 0)
        ++row;
    w.selected = row;
}

void CBacklog::select_row(int row)
{
    select_first_filled_from(row);
    window->highlightDirty = true;
    RefreshScrollBar();
}

bool CBacklog::ScrollUp(int mode)
{
    if (records.empty())
        return false;
    if (!IsOpen()) {
        if (waiting_for_click() && BacklogMayOpen())
            Open(mode == scroll_end);
        return false;
    }
    TrimFontCache();
    CBacklogWindow& w = *window;
    if (mode == scroll_end) {
        w.top = 0;
        w.highlightDirty = true;
        RefreshScrollBar();
        FillRows();
        select_first_filled_from(0);
        play_step_sound();
        return true;
    }
    if (mode == scroll_page && ScrollTo(w.top - 3))
        return true;
    const int repeats = mode == scroll_page ? 3 : 1;
    for (int i = 0; i < repeats; ++i) {
        if (mode == scroll_view && w.top > 0) {
            step_view(-1);
            return true;
        }
        if (w.selected <= 0) {
            if (w.top == 0)
                return false;
            step_view(-1);
            return true;
        }
        select_row(w.selected - 1);
    }
    play_step_sound();
    return true;
}

bool CBacklog::ScrollDown(int mode)
{
    if (records.empty() || !IsOpen())
        return false;
    TrimFontCache();
    CBacklogWindow& w = *window;
    const int last_top = std::max(int(records.size()) - backlog_rows, 0);
    if (mode == scroll_end) {
        const int top = w.top, selected = w.selected;
        w.top = last_top;
        w.selected = FillRows();
        if (w.top != top || w.selected != selected) {
            w.highlightDirty = true;
            RefreshScrollBar();
            FillRows();
            play_step_sound();
            return true;
        }
        mode = scroll_page;
    }
    if (mode == scroll_page && ScrollTo(w.top + 3))
        return true;
    const int repeats = mode == scroll_page ? 3 : 1;
    for (int i = 0; i < repeats; ++i) {
        if (mode == scroll_view && w.top < last_top) {
            step_view(1);
            return true;
        }
        const int next = w.selected + 1;
        if (next < backlog_rows && w.rows[std::size_t(next)] >= 0) {
            w.selected = next;
            w.highlightDirty = true;
            RefreshScrollBar();
            continue;
        }
        if (w.top < last_top) {
            step_view(1);
            return true;
        }
        if (i == 0)
            Close();
        return false;
    }
    play_step_sound();
    return true;
}

} // namespace orvane::adv
