#include "adv/save/save_snapshot.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "foundation/files/write_folder.h"

#include "adv/message_fixture.h"

#include <filesystem>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class SaveSnapshot : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        std::filesystem::remove_all(write_folder() / "save");
    }
    void TearDown() override
    {
        adv::save_snapshot_t& snapshot = adv::save_snapshot();
        snapshot.set_thumbnail(nullptr);
        snapshot.pendingSaveSlots.clear();
        snapshot.snapshotRequested = snapshot.snapshotArmed = snapshot.snapshotHold = false;
        snapshot.snapshotReady = snapshot.waitRequested = false;
        snapshot.stillScreen = snapshot.stillScreenTaken = false;
        adv::scenario_state().flag25 = 0;
        std::filesystem::remove_all(write_folder() / "save");
        message_window_test::TearDown();
    }
};

TEST_F(SaveSnapshot, AHeldSnapshotPassesOnlyTheFirstRequestAfterArming)
{
    struct case_t {
        bool hold, armed;
        std::vector<bool> passes; // of three requests in a row
    };
    const case_t cases[] = {
        {false, false, {true, true, true}},
        {true, false, {false, false, false}},
        {true, true, {true, false, false}},
    };
    for (const case_t& c : cases) {
        adv::save_snapshot_t& snapshot = adv::save_snapshot();
        snapshot.snapshotHold = c.hold;
        snapshot.snapshotArmed = c.armed;
        for (std::size_t request = 0; request < c.passes.size(); ++request) {
            snapshot.snapshotRequested = false;
            adv::RequestSaveSnapshot();
            EXPECT_EQ(snapshot.snapshotRequested, c.passes[request]) << c.hold << c.armed << " request " << request;
        }
    }
}

TEST_F(SaveSnapshot, TheThumbnailIsSmallWhileFlag25IsSet)
{
    for (const int flag : {0, 1, 0}) {
        adv::scenario_state().flag25 = flag;
        adv::TakeSaveSnapshot();
        IDirect3DTexture9* thumbnail = adv::save_snapshot().thumbnail();
        ASSERT_NE(thumbnail, nullptr) << flag;
        IDirect3DSurface9* level = nullptr;
        ASSERT_EQ(thumbnail->GetSurfaceLevel(0, &level), S_OK);
        EXPECT_EQ(level->desc().Width, flag ? 32u : 256u);
        EXPECT_EQ(level->desc().Height, flag ? 18u : 144u);
        level->Release();
    }
}

// The thumbnail's size tells whether a snapshot captured: flag 25 changes it at each capture.
TEST_F(SaveSnapshot, AStillScreenKeepsItsFirstPictureUntilASaveWaitsForOne)
{
    adv::save_snapshot_t& snapshot = adv::save_snapshot();
    const auto width = [&] {
        IDirect3DSurface9* level = nullptr;
        if (!snapshot.thumbnail() || FAILED(snapshot.thumbnail()->GetSurfaceLevel(0, &level)))
            return 0u;
        const UINT taken = level->desc().Width;
        level->Release();
        return taken;
    };
    snapshot.stillScreen = true;
    adv::scenario_state().flag25 = 1;
    adv::TakeSaveSnapshot();
    EXPECT_EQ(width(), 32u) << "the first snapshot of the still screen captures";
    adv::scenario_state().flag25 = 0;
    adv::TakeSaveSnapshot();
    EXPECT_EQ(width(), 32u) << "later ones keep that picture";
    snapshot.pendingSaveSlots = {5};
    snapshot.snapshotReady = true;
    adv::TakeSaveSnapshot();
    EXPECT_EQ(width(), 256u) << "a waiting save has the picture taken again";
    EXPECT_TRUE(snapshot.pendingSaveSlots.empty());
    snapshot.stillScreen = false;
    adv::scenario_state().flag25 = 1;
    adv::TakeSaveSnapshot();
    EXPECT_EQ(width(), 32u) << "off a still screen every snapshot captures";
}

TEST_F(SaveSnapshot, ANamedWaitKeepsTheQueuedSavesWaiting)
{
    adv::save_snapshot_t& snapshot = adv::save_snapshot();
    snapshot.pendingSaveSlots = {5, 6};
    snapshot.waitRequested = true;
    adv::CheckSnapshotReadiness();
    EXPECT_FALSE(snapshot.snapshotReady);
    EXPECT_FALSE(snapshot.waitRequested) << "the mark lasts one frame";
    adv::TakeSaveSnapshot();
    EXPECT_EQ(snapshot.pendingSaveSlots.size(), 2u);

    adv::CheckSnapshotReadiness();
    ASSERT_TRUE(snapshot.snapshotRequested) << "a quiet scene asks for the snapshot itself";
    adv::TakeSaveSnapshot();
    EXPECT_TRUE(snapshot.pendingSaveSlots.empty());
    for (const char* name : {"save005.bmp", "save006.bmp"})
        EXPECT_TRUE(std::filesystem::exists(write_folder() / "save" / name)) << name;
}

} // namespace
