#pragma once
// The scenario's answers to the main window.
namespace orvane::adv {

// The window menu's save, load and title items follow whether the scenario allows them now,
// its skip and auto items show and switch the modes; its restart command goes back to the
// title.
void install_scenario_services();

} // namespace orvane::adv
