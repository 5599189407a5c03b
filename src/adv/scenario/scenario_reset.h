#pragma once
// Putting the scenario into a known state before a loaded game takes over, or back at the title.
namespace orvane::adv {

// The scenario reset as far as its parts exist: every top-level menu is closed and the closing
// flag cleared, the script engine is shut down (Lua state closed, script variables cleared), the
// message windows and the glyph events are cleared, every process is released top first, the
// snapshot and the save point are dropped, the progress, replay state, the click waits and the
// load and save switches start again, and the game state starts again with the game record kept.
void ResetScenario();

// Back to the title: the scenario reset, then the script that was last on the script call
// stack enters its label "restart". Nothing is entered when no script was on the stack.
void RestartScript();

} // namespace orvane::adv
