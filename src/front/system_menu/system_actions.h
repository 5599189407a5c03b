#pragma once
// Saving to and loading from a slot: the question before a slot's save is overwritten or a
// load replaces the game, the action with the script's voice hooks, and the notice of its
// result. The questions and notices are the game's own message boxes.
#include <functional>

namespace orvane::front {

// The result of the save or load functions (0 done); -1 when the player declined.
using saveload_done_t = std::function<void(int result)>;
inline constexpr int saveload_declined = -1;

// Saves into the slot (0-110) through the command, or the slot's own command when it is 0. With
// `ask` >= 0 a used player's slot (below 100) is asked about first. The success notice shows
// when `notice` >= 0; a failure is always told. The boxes join the system menu's group when
// `grouped`. `done` (may be empty) hears the result once the player answered.
void SaveAndNotify(int slot, int command, bool grouped, int ask, int notice, saveload_done_t done);
// Loads from the slot likewise: with `ask` >= 0 any player's slot is asked about, used or
// not; the success notice shows when `notice` > 0.
void LoadAndNotify(int slot, int command, bool grouped, int ask, int notice, saveload_done_t done);

// A save command (40400-40510) saves, a load command (40200-40310) loads; true for a load
// command. Any other command only plays the refusal sound.
bool exec_saveload_command(int command, int ask, int notice);

} // namespace orvane::front
