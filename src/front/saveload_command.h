#pragma once
// Saving to and loading from a slot of the window menu's commands: the question before a slot's
// save is overwritten or a load replaces the game, the save or load, and the notice of its
// result. The questions and notices are the window's message boxes.
namespace orvane::front {

// A save command (40400-40510) saves, a load command (40200-40310) loads; true for a load
// command. Any other command only plays the refusal sound. With `ask` below 0 nothing is asked;
// otherwise a save over a used slot and any load ask first (slots of the player only). The
// success notice shows for a save when `notice` >= 0, for a load when `notice` > 0; a failure
// is always told.
bool exec_saveload_command(int command, int ask, int notice);

} // namespace orvane::front
