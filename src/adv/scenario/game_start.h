#pragma once
// The start of a game state and the entry into a script at a label: start-up runs both once,
// and the scripts start the game state again through the scenario port (`_InitVar`).
#include <cstddef>
#include <string>

namespace orvane::adv {

// The script system is made ready, the script variables are cleared and the memory save's
// values put back, the game record starts
// anew when `reset` is set without `keep_record`, and the script function "initialized" runs
// with `reset`.
void initialize_game_state(bool reset, bool keep_record);

// The script system is made ready and the named script (with an empty name, the last one on
// the script stack) takes the top of the stack at the label. False when there is no such
// script or label, or no script on the stack to name.
bool start_script(const std::string& name, const std::string& label);
// The same as a call: the current script stays on the stack below the called one.
bool CallScriptLabel(const std::string& name, const std::string& label);

// `_DispDebugMsg`: the text and a line end into the log while logging is on, at most 32 KB.
inline constexpr std::size_t developer_message_limit = 32768;
void WriteDeveloperMessage(const char* text);

// The scripts' way to the game-state start; start-up installs it once.
void install_scenario_port();

} // namespace orvane::adv
