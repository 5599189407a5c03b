#include "adv/save_snapshot.h"
#include "adv/scenario_progress.h"
#include "adv/scenario_state.h"
#include "foundation/write_folder.h"

#include "message_fixture.h"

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
