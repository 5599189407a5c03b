#pragma once
// Leaving the game being played: the questions before returning to the title and before
// quitting, and what a yes does.
namespace orvane::front {

// Asks whether to return to the title; on yes the scenario restarts at its label "restart".
// Always true.
bool ask_return_to_title();

// Asks whether to quit; on yes the program ends, after the script's closing voice when it
// plays one. A request while the question is open is ignored. Always true.
bool ask_quit_game();

} // namespace orvane::front
