#pragma once
// The window menu's save, load and return to the title: the question before a slot's save is
// overwritten, a load replaces the game or the game returns to the title, the action, and the
// notice of its result. The questions and notices are the window's message boxes.
namespace orvane::front {

// Asks whether to return to the title and, on yes, restarts the scenario.
void ask_return_to_title();

// A save command (40400-40510) saves, a load command (40200-40310) loads; true for a load
// command. Any other command only plays the refusal sound. With `ask` below 0 nothing is asked;
// otherwise a save over a used slot and any load ask first (slots of the player only). The
// success notice shows for a save when `notice` >= 0, for a load when `notice` > 0; a failure
// is always told.
bool exec_saveload_command(int command, int ask, int notice);

} // namespace orvane::front
