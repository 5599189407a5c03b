#pragma once
// The text editor of the notepad disguise: the memo in a window-filling dialog under the
// editor's menu, run in a nested loop in dialog mode until it closes.

namespace orvane::front {

class notepad_disguise_t;

inline constexpr char notepad_title[] = "無題 - メモ帳"; // UTF-8
inline constexpr char notepad_caption[] = "メモ帳";
inline constexpr int notepad_text_box = 1300;
inline constexpr int notepad_exit = 41003;

// Runs the editor until the player restores the game or quits, or nobody answers; its text
// opens from the memo and is saved to it when the editor closes.
void run_notepad_editor(notepad_disguise_t& disguise);

} // namespace orvane::front
