#pragma once
// The scenario's message history: every message the reader saw becomes a record, oldest first,
// with no limit. The message window fills a pending record while a message shows, and the
// scenario commits it once a frame; whole messages not shown in the window are added at once.
// The backlog window shows the records four at a time over the scene, scrolled by keys, wheel,
// pad and a scroll bar, and replays a record's voices.
#include "adv/text/message_font.h"
#include "adv/scenario/scenario_input.h"
#include "platform/sys/win_types.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::adv {

struct CBacklogRecord {
    std::string name; // empty: no name plate
    std::string face; // empty: none
    std::vector<std::string> voices; // in play order; an entry may be empty
    MESSAGE_FONT_DESC font{};
    std::vector<std::string> lines;
};

struct CBacklogWindow;

// The scroll modes of `ScrollUp` and `ScrollDown`.
enum backlog_scroll_mode : int { scroll_selection = 0, scroll_view = 1, scroll_page = 2, scroll_end = 3 };

// The rows a window shows at once.
inline constexpr int backlog_rows = 4;

class CBacklog {
public:
    CBacklog();
    ~CBacklog();
    CBacklog(const CBacklog&) = delete;
    CBacklog& operator=(const CBacklog&) = delete;

    // One whole record for a message not shown in the message window (the choices, `_RecordLog`);
    // the pending record of the message shown is left as it was. Null texts count as empty.
    void AddMessage(const char* text, const char* name, const char* voice, const char* face);
    // A voice played with the pending message; null gives an empty entry. Not while open.
    void AddVoice(const char* name);
    // The pending record joins the history when it has a voice or a line with more than blanks,
    // unless the window is open or recording is suppressed (system flag 6); it is cleared in
    // every case.
    void Commit();
    // The history in the log: "<none>" without records; the rows shown while the window is
    // open at the newest; the newest record, one line per field.
    void Dump() const;
    // The scenario reset: the window goes, history and pending record are emptied.
    void Clear();

    // Opens the window at the newest records, or at the oldest `fromTop`; a window still
    // fading out goes first.
    void Open(bool fromTop);
    // Starts the fade-out; the windows, menus and waiting mark come back.
    void Close();
    // By mode; true as the rules for each mode say (a move of the selection, mostly). Without
    // a window, ScrollUp may open one (and answers false).
    bool ScrollUp(int mode);
    bool ScrollDown(int mode);
    // Shows the records from `position` (0 the oldest) on; true when the view moved.
    bool ScrollTo(int position);
    // Once a frame before the script step: every backlog input. `handled` is set when the
    // frame's input was taken; while open, a positive `dt` becomes the smallest normal double.
    void Update(const POINT& pointer, double& dt, bool& handled);
    // Once a frame in the scenario draw, while a window exists.
    void Draw();

    bool IsOpen() const;
    bool IsOpenForInput() const;
    bool IsRowValid(int row) const;
    bool RowHasVoice(int row) const;
    bool WindowExists() const { return window != nullptr; }

    // The rows from `top` on, the newest at the bottom when they are fewer than four; 3 when a
    // row is filled, else -1. Fonts of records in other fonts join the font cache.
    int FillRows();
    // The arrow buttons and the scroll bar follow the view (with more than four records).
    void RefreshScrollBar();

    std::unique_ptr<CBacklogWindow> window;
    std::deque<CBacklogRecord> records;
    CBacklogRecord pending;
    // The input state kept between frames, also while no window exists.
    KEY_REPEAT repeat;
    int mouseLatch = 0; // the element a held button first pressed, 0 none
    std::optional<bool> voiceSpriteFound; // the sprite file "voice", looked up once

private:
    void step_view(int delta);
    void select_row(int row);
    void select_first_filled_from(int row);
};

CBacklog& GetBacklog();

// What the backlog asks of the voices: a voice's volume (0 muted), replaying one with the
// replay mark, and the flag that stops every voice before the next one starts. Until the
// voices fill them nothing is heard.
struct backlog_voices_t {
    std::function<int(const char* name)> volume;
    std::function<bool(const char* name)> replay;
    std::function<void()> stop_before_next;
};
backlog_voices_t& backlog_voices();

// The record seams of the message window, the choice menu and the message box, the window
// hooks, the main window's backlog command and its test; start-up installs them once.
void install_backlog();


} // namespace orvane::adv
