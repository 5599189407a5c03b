#pragma once
// The crash guard: `SafetyQuit` is 1 while a run is under way and goes back to 0 only through
// the normal quit, so a start that finds it set knows the previous run ended abnormally and
// shows the notice. `SafetyPause` says whether that run was running unattended in the
// background, in which case the game now pauses whenever it is inactive.
#include <functional>
#include <string>

namespace orvane::app {

inline constexpr int crash_guard_start_game = 1;
inline constexpr int crash_guard_return = 2;
inline constexpr int crash_guard_manual = 41028;
inline constexpr int crash_guard_support_mail = 1266;

// Start-up, before anything is created: after an abnormal end (and after setting
// `PauseInactive` when the game was left running in the background) shows the notice. False
// when the player chose to return to the desktop: the program ends at once.
bool pass_crash_guard();

// The notice itself (its start button clears `SafetyQuit`); answers the button that ended it.
int show_crash_guard_notice();

// `SafetyQuit` = 1 once start-up commits to running; = 0 only when the message loop ended
// through the quit message.
void mark_run_started();
void mark_run_ended_normally();

// Puts the log of the last run (and "support.txt" when it exists) on the clipboard and opens a
// mail to the support address with the desktop's mail program.
void send_support_mail();

// The mailto address send_support_mail opens: the subject and body in UTF-8, every byte that
// may not stand in a mail address escaped.
std::string support_mail_url();

} // namespace orvane::app
