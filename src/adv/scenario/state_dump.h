#pragma once
// The developer's view of the scenario in the log (Shift+Print Screen): the automatic save's
// header, the process and script stacks, the backlog and the active menu's rows.
namespace orvane::adv {

void DumpScenarioState();

// The main window's Shift+Print Screen.
void install_state_dump();

} // namespace orvane::adv
