#pragma once
// The scenario's answers to the main window.
namespace orvane::adv {

// The window menu's save, load, title and posting items follow whether the scenario allows
// them now, its skip and auto items show, allow and switch the modes; its restart command goes
// back to the title.
void install_scenario_services();

} // namespace orvane::adv
