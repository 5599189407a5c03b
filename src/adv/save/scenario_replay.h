#pragma once
// The replay: the script runs page after page without showing anything, to the saved page after
// a load or to the next choice for the player's skip. It runs inside one frame.
namespace orvane::adv {

// One step: a page waiting for a click is left as on a click, the script runs once, and the
// animations that step started are run to their end. False when the script step failed.
bool AdvanceReplayPage();

// The backlog's pending record of a page the replay passes over is dropped: a page it leaves, or
// the question of a choice it answers from the history.
void DropPassedPageRecord();

// Runs the script entered at the save point again until the page counter reaches the loaded
// one; only the saved page is recorded in the backlog. Nothing happens without a script system
// or when the save was made on page 0. A script that stops, fails or runs 100000 steps without a
// page end ends the replay where it is, with one log line.
void ReplayToSavedPage();

// Runs the scene to its next choice (or link choice, or a script's interrupt) when the scene
// allows it now; false when not. A script that ends, hands over to another mode or makes no
// page progress ends the skip where it is, with one log line.
bool SkipToNextChoice();

} // namespace orvane::adv
