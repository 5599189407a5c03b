#pragma once
// Modal dialogs and message boxes, drawn with Dear ImGui in the program's own window.
//
// A modal call returns when the dialog ends, as DialogBoxParam and MessageBox do: meanwhile a
// nested loop pumps the window events, dispatches the posted messages to the main window
// (WM_PAINT excepted: the dialog repaints the window itself), fires the main-thread timers and
// redraws. A quit message that arrives meanwhile cancels the dialog and is posted again; the
// close box cancels it too; a close request of the program (WM_CLOSE) and the system's end
// request (SIGTERM, end_signals.h) wait for the end of the dialog and then reach the main window.
// Before the main window exists the early window is shown for the dialog and hidden after it.
//
// Answering without a person: each loop turn takes the next entry of the scripted answer queue,
// if any, as the command pressed in that turn; an entry with a text types it into that edit
// field in place of what it held. Tests fill the queue with queue_dialog_answer and
// queue_dialog_text; a run of the program takes the comma-separated entries of the environment
// variable ORVANE_DIALOG_ANSWERS (read once, at the first dialog): command numbers, or
// "<control>=<UTF-8 text>" for a field. A scripted command that no button of
// the dialog takes ends the dialog with that value. With the queue empty on a display nobody
// sees (the "offscreen" and "dummy" drivers) the default command is pressed, and the dialog
// ends with it unless a button ended it otherwise. Every dialog is logged through debug_output
// and recorded (shown_dialogs) with its result.
#include "platform/win/messages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

namespace orvane::platform::win {

// What a dialog's body draws with, once per loop turn. Texts are code page 932.
class dialog_frame_t {
public:
    virtual ~dialog_frame_t() = default;
    // True in the dialog's first turn only (where WM_INITDIALOG work goes).
    virtual bool first_turn() const = 0;
    virtual void text(std::string_view text) = 0;
    // A read-only, scrolling text box of that many lines; a line longer than the box is wrapped
    // at its width.
    virtual void text_box(std::string_view text, int lines) = 0;
    // The same box in colours of its own (0xRRGGBB) and the dialog's font at that pixel height
    // (0 keeps its size).
    struct text_box_look_t {
        std::uint32_t text_rgb = 0;
        std::uint32_t background_rgb = 0;
        float pixel_height = 0;
    };
    virtual void styled_text_box(std::string_view text, int lines, const text_box_look_t&) { text_box(text, lines); }
    // An owner-drawn picture of width × height pixels (rows top-down, 0xAARRGGBB), drawn by the
    // body every turn.
    virtual void picture(int /*control*/, int /*width*/, int /*height*/, const std::vector<std::uint32_t>& /*argb*/) {}
    // True when the button was pressed in this turn: clicked, Enter on the default command, Esc
    // or the close box on the cancel command, or a scripted answer.
    virtual bool button(int command, std::string_view label) = 0;
    // Toggles `checked` on a press; true when it changed.
    virtual bool check_box(int command, std::string_view label, bool& checked) = 0;
    // A one-line edit field; true when the text changed (also by a scripted text).
    virtual bool edit_text(int control, std::string_view label, std::string& text) = 0;
    // The same field showing a dot for each character typed (a password field).
    virtual bool edit_password(int control, std::string_view label, std::string& text) { return edit_text(control, label, text); }
    // True in the turn the last edit field drawn lost the keys (EN_KILLFOCUS); a scripted text
    // counts as typed and left in its turn.
    virtual bool edit_left() const { return false; }
    // A progress bar filled to `fraction` (0-1); a negative fraction shows work of unknown length.
    virtual void progress(float fraction) = 0;
    // The next control goes on the same line as the last one.
    virtual void same_line() = 0;
    // While false, the controls drawn next are greyed and ignore presses, scripted or not (a
    // scripted press of a greyed control does not end the dialog); every turn starts enabled.
    virtual void set_enabled(bool enabled) = 0;
    // Menu rows: true when the item was chosen in this turn (a greyed item never is); a tab in
    // the label parts it from the name of its key. A submenu's rows are drawn between a true
    // begin_submenu and end_submenu.
    virtual bool menu_item(int command, std::string_view label, bool checked, bool enabled) = 0;
    virtual void separator() = 0;
    virtual bool begin_submenu(std::string_view label, bool enabled) = 0;
    virtual void end_submenu() = 0;
    // A tip for the last control: shown once the pointer rested on it for `delay_ms` and for
    // at most 32.767 s after, wrapped at 1280 pixels.
    virtual void tooltip(std::string_view text, int delay_ms) = 0;
    // A drop-down list of items; true when the choice changed. The open list is at least as
    // wide as its longest item with a scroll bar beside it. A scripted press picks the next item.
    virtual bool combo(int control, std::string_view label, const std::vector<std::string>& items, int& selected) = 0;
    // A trackbar over minimum..maximum with a tick at every step; true when the position
    // changed. A scripted press moves it one step right, from the right end back to the left.
    virtual bool slider(int control, std::string_view label, int minimum, int maximum, int& position) = 0;
    // An up-down control (arrows beside the last control) stepping `value` by one within
    // minimum..maximum, stopping at the ends; true when it changed. A scripted press steps it up.
    virtual bool up_down(int control, int minimum, int maximum, int& value) = 0;
    // True while the pointer holds the last control drawn down (a trackbar's thumb being dragged).
    virtual bool held() const { return false; }
    // Page tabs: `tab` is true while its page is the one shown (drawn before the next tab);
    // pressing its command shows it.
    virtual bool begin_tab_bar(int control) = 0;
    virtual bool tab(int command, std::string_view label) = 0;
    virtual void end_tab_bar() = 0;
    // The next tab bar shows the page of that tab's command; until it does, no other tab of the
    // bar answers true.
    virtual void select_tab(int command) = 0;
    // A list of rows under a header, filling the rest of the window and scrolling; each
    // column's width in pixels (0 fits it to its texts). Texts are code page 932.
    struct column_t {
        std::string label;
        float width = 0;
    };
    virtual void table(int control, const std::vector<column_t>& columns,
                       const std::vector<std::vector<std::string>>& rows) = 0;
    // A multi-line edit box filling the rest of the window; true when the text changed (also
    // by a scripted text for `control`). With `caret_to_end` the box takes the keys with its
    // caret after the last character, scrolled into view.
    virtual bool edit_box(int control, std::string& text, bool /*caret_to_end*/) { return edit_text(control, {}, text); }
    // The menu bar of a dialog that fills the window: its submenus go between a true begin and
    // the end.
    virtual bool begin_menu_bar() { return false; }
    virtual void end_menu_bar() {}
    // True when the command was pressed in this turn by a script, an accelerator or nobody,
    // without a control of its own.
    virtual bool command(int) { return false; }
    // Ends the dialog with the result (EndDialog) once the turn is over.
    virtual void end(int result) = 0;
};

// A key that presses a command while the dialog has the keys (an accelerator table's row).
struct accelerator_key_t {
    int virtual_key = 0; // VK_F1 ... VK_F12
    int command = 0;
};

struct dialog_t {
    std::string title; // code page 932
    // Enter presses it, and it answers for nobody on a headless display.
    int default_command = IDOK;
    // Esc and the close box press it; 0 when the dialog cannot be cancelled.
    int cancel_command = IDCANCEL;
    // The top-left corner in client pixels; centred when none. A placed dialog has no title bar.
    std::optional<POINT> position;
    // The position is instead where the dialog's client area is centred, under its title bar.
    bool centred_on_position = false;
    // The dialog covers the whole client area, with a menu bar and without a title bar; Enter
    // does not press its default command (it belongs to the dialog's text).
    bool fills_window = false;
    std::vector<accelerator_key_t> accelerators;
    std::function<void(dialog_frame_t&)> body;
};

// Runs the dialog until its body ends it; answers the result. `owner` is informational: every
// dialog belongs to the program's one window.
int run_modal_dialog(HWND owner, const dialog_t& dialog);

// The scripted answer queue.
struct scripted_answer_t {
    int command = 0;
    std::optional<std::string> text; // code page 932: typed into the edit field `command`
};
void queue_dialog_answer(int command);
void queue_dialog_text(int control, std::string cp932);
std::size_t pending_dialog_answers();
void clear_dialog_answers();

// What was shown, oldest first.
struct shown_dialog_t {
    std::string title; // code page 932
    std::string text;  // the first turn's texts, one per line
    int result = 0;
};
const std::vector<shown_dialog_t>& shown_dialogs();
void clear_shown_dialogs();

// Screenshots of the dialogs: while kept, every turn drawn is read back (which costs time), and
// the last one is the window's picture, rows top-down, 0xAARRGGBB; empty when none was drawn.
void keep_dialog_pictures(bool keep);
std::vector<std::uint32_t> last_dialog_picture(int& width, int& height);

} // namespace orvane::platform::win
