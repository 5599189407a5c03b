#pragma once
// Saving and loading the game. Scripts mark a save point at the start of a scene (and the dungeon
// asks for saves of its own): the game record, the script variables and the script call stack are
// captured there. A slot is written from that save point together with the scenario's progress
// since then, so a load puts the save point's state back and replays the scene to the saved page.
#include <string>

namespace orvane::adv {

// Results of SaveGameData and Script::SetData.
enum saveload_result : int {
    saveload_done = 0,
    saveload_not_written = 1,    // the save was refused or its file could not be written
    saveload_not_loaded = 2,     // no sound save in that slot, or the load was refused: nothing changed
    saveload_state_replaced = 3, // the load failed after the running game had been given up
};

struct save_request_t {
    std::string label;    // the save point's label (at most 63 bytes are kept)
    std::string comment;  // the slot title, when not empty
    std::string location; // the dungeon's location text, titled after its marker
    std::string marker;   // "*" before a dungeon location
    int kind = 1;         // 1: a save point; 0: also written at once as the automatic save
};

// Captures the running game as the current save point, its label also in the saved-label buffer.
// False when it was refused (a save or load is running) or when the automatic save could not be
// written.
bool save_game(const save_request_t& request);

// The script command `_save`: outside a replay and at the bottom of the script call stack, starts
// a save point under the label (one leading "*" dropped): the progress count starts again and,
// when the scenario allows saving, the game is captured.
void record_save_point(const char* label, const char* comment, bool flag);

// The title of the current save point, which a slot written now will show.
const std::string& current_save_title();
// Drops the save point: a new game has none until its scripts mark one.
void forget_save_point();

// Writes the current save point with the progress since then into the slot of a save command
// (40400-40510) and its thumbnail.
int SaveGameData(int command, bool flag, int mode);

// Whether the save and load commands may run now; the quick load also needs a quick save.
bool saving_available();
bool loading_available(bool quick);

// The slot 0-110 holding the newest save, -1 when none does.
int most_recent_save_slot();

} // namespace orvane::adv

namespace orvane::adv::Script {

// Loads the save of a load command's slot (40200-40310) and enters its scene again: the
// scenario is reset, the game data cleared, the record, the script variables and the progress
// restored, the saved script call stack entered and the scene replayed to the saved page. A file
// that is missing or damaged is refused before anything changes.
int SetData(int unused, int command, bool flag);

} // namespace orvane::adv::Script
