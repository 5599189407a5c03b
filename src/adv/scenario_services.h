#pragma once
// The scenario's answers to the main window.
namespace orvane::adv {

// The window menu's save and load items follow whether saving and loading are possible now;
// its restart command goes back to the title.
void install_scenario_services();

} // namespace orvane::adv
