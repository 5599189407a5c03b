#include "adv/save/scenario_progress.h"

#include "data/saves/slot_thumbnail.h"
#include "foundation/log/log.h"

namespace orvane::adv {

scenario_progress_t& scenario_progress()
{
    static scenario_progress_t progress;
    return progress;
}

std::optional<choice_answer_t> ReplayedChoice(const std::string& choice)
{
    scenario_progress_t& progress = scenario_progress();
    if (!progress.replayActive)
        return std::nullopt;
    if (progress.replayToChoice) {
        progress.replayStop = true;
        return std::nullopt;
    }
    if (progress.choiceReplayIndex < progress.choiceHistory.size())
        return progress.choiceHistory[progress.choiceReplayIndex++];
    log_printf("Script Loading Error. %s", choice.c_str());
    ++progress.choiceReplayIndex;
    progress.replayStop = true;
    return std::nullopt;
}

void save_snapshot_t::set_thumbnail(IDirect3DTexture9* texture)
{
    if (texture)
        texture->AddRef();
    if (thumbnail_)
        thumbnail_->Release();
    thumbnail_ = texture;
}

save_snapshot_t& save_snapshot()
{
    static save_snapshot_t snapshot;
    return snapshot;
}

void RequestSaveSnapshot()
{
    save_snapshot_t& snapshot = save_snapshot();
    if ((snapshot.snapshotArmed || !snapshot.snapshotHold) && !snapshot.snapshotBlocked)
        snapshot.snapshotRequested = true;
    snapshot.snapshotArmed = !snapshot.snapshotHold;
}

bool WriteSnapshotForSlot(int slot)
{
    const save_snapshot_t& snapshot = save_snapshot();
    IDirect3DSurface9* picture = nullptr;
    if (snapshot.thumbnail())
        snapshot.thumbnail()->GetSurfaceLevel(0, &picture);
    const int result = data::write_slot_thumbnail(picture, snapshot.text, slot);
    if (picture)
        picture->Release();
    return result == 0;
}

} // namespace orvane::adv
