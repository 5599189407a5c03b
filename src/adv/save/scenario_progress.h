#pragma once
// The scenario's state that a save carries and a load restores: how far the player has read since
// the save point and what was chosen on the way, so that a load can replay the scene up to the
// saved page.
#include "platform/d3d9/resources.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::adv {

// One decided or cancelled choice: the script variables "Result" and "Code" it set.
struct choice_answer_t {
    std::int32_t result = 0;
    std::int32_t code = 0;
    bool operator==(const choice_answer_t&) const = default;
};

struct scenario_progress_t {
    std::int32_t pageCounter = 0;                // grows by one at every page end
    std::vector<choice_answer_t> choiceHistory; // every choice since the save point, in order
    bool musicForce = false;                     // the next music command restarts the music

    // The system flags 0 and 1 that scripts set: whether the player may load and save now.
    bool loadEnabled = true;
    bool saveEnabled = true;

    // The replay after a load.
    bool replayActive = false;
    bool replayToChoice = false; // the replay runs to the next choice, not to a page
    bool replayStop = false;     // set by the next choice while a replay runs to it
    std::int32_t replayTargetPage = 0;
    std::uint32_t choiceReplayIndex = 0;
};

scenario_progress_t& scenario_progress();

// A choice met by a replay: the recorded answer, or none when the player makes the choice (no
// replay runs, the replay runs to this choice, or no answer is left: then the line "Script
// Loading Error. <choice>" is logged and the replay ends here).
std::optional<choice_answer_t> ReplayedChoice(const std::string& choice);

// The picture and page text that the next save's thumbnail shows, kept ready by the snapshots
// taken at quiet moments of a scene, and the slots whose thumbnail waits for the next one.
class save_snapshot_t {
public:
    save_snapshot_t() = default;
    save_snapshot_t(const save_snapshot_t&) = delete;
    save_snapshot_t& operator=(const save_snapshot_t&) = delete;
    ~save_snapshot_t() { set_thumbnail(nullptr); }

    // Holds a reference to the texture (null drops the picture).
    void set_thumbnail(IDirect3DTexture9* texture);
    IDirect3DTexture9* thumbnail() const { return thumbnail_; }

    std::string text;
    std::vector<int> pendingSaveSlots;

    bool snapshotRequested = false; // take a snapshot in this frame
    bool snapshotArmed = false;     // the next request passes even while held
    bool snapshotHold = false;
    bool snapshotBlocked = false;
    bool snapshotReady = false; // the scene is quiet enough for the waiting saves
    bool waitRequested = false; // a named wait ran this frame
    bool thumbnailTiny = false; // the thumbnail was taken at 32 x 18
    // A screen that stays as it is (the camp over a page) is shown: its picture is taken at the
    // first snapshot after it opened and kept, taken again only for saves that wait for it.
    bool stillScreen = false;
    bool stillScreenTaken = false;

private:
    IDirect3DTexture9* thumbnail_ = nullptr;
};

save_snapshot_t& save_snapshot();

// Asks for a snapshot in this frame unless snapshots are blocked, or held and not armed.
void RequestSaveSnapshot();

// Writes the slot's thumbnail file from the current picture and text now; without a picture
// the file is deleted. True on success.
bool WriteSnapshotForSlot(int slot);

} // namespace orvane::adv
