#pragma once
// The save thumbnail kept ready: at quiet moments of a scene the game area of the finished
// picture is stretched into a small texture, and the saves waiting for it get their thumbnail
// files. The snapshot state itself is `save_snapshot()`.
namespace orvane::adv {

// Every scenario update: whether the scene is quiet enough for the queued saves (no named wait
// this frame, no modal menu, snapshots not blocked), asking for a snapshot when it is.
void CheckSnapshotReadiness();

// The picture now into the thumbnail (256 x 144, or 32 x 18 with system flag 25), and when the
// scene is ready, the waiting saves' thumbnail files from it.
void TakeSaveSnapshot();

// The frame takes a requested snapshot after drawing the overlays.
void install_save_snapshot();

} // namespace orvane::adv
