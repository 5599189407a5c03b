#include "data/save_fixture.h"

#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace orvane::data;
using orvane::test::read_file_bytes;
using orvane::test::write_file_bytes;

class SaveStore : public orvane::test::save_folder_test {};

TEST_F(SaveStore, WrittenSaveReadsBackAndFillsTheHeaderTable)
{
    ASSERT_TRUE(write_save_file(5, sample_save("five", "R5")));
    EXPECT_EQ(record_of(5), "R5");
    slot_header_t header;
    EXPECT_TRUE(read_header(5, header));
    EXPECT_EQ(header.title, "five");
    EXPECT_FALSE(read_header(6, header));
    EXPECT_EQ(record_of(6), "<missing>");
}

TEST_F(SaveStore, OverwritingKeepsThePreviousSaveAsBackup)
{
    ASSERT_TRUE(write_save_file(3, sample_save("old", "A")));
    EXPECT_FALSE(std::filesystem::exists(slot_file(3, ".bak")));
    ASSERT_TRUE(write_save_file(3, sample_save("new", "B")));
    EXPECT_EQ(record_of(3), "B");
    EXPECT_EQ(read_file_bytes(slot_file(3, ".bak")).size(), read_file_bytes(slot_file(3)).size());
    // the backup is the old save
    std::filesystem::rename(slot_file(3, ".bak"), slot_file(3));
    EXPECT_EQ(record_of(3), "A");
}

TEST_F(SaveStore, DamagedFileReportsDamageAndLoadsNothing)
{
    orvane::log_start();
    ASSERT_TRUE(write_save_file(2, sample_save("two", "R2")));
    std::string bytes = read_file_bytes(slot_file(2));
    bytes.resize(bytes.size() - 1);
    write_file_bytes(slot_file(2), bytes);
    save_image_t image;
    save_read_t status;
    EXPECT_FALSE(read_save_file(2, image, status));
    EXPECT_FALSE(status.missing);
    EXPECT_EQ(status.error, save_read_error::truncated);
    EXPECT_TRUE(image.sections.empty());
    // The log names the file as it was opened, '/' between its folders.
    const std::string log = read_file_bytes(orvane::log_file_path());
    EXPECT_NE(log.find(slot_file(2).string() + ": "), std::string::npos) << log;
    EXPECT_EQ(log.find('\\'), std::string::npos) << log;
}

TEST_F(SaveStore, CopySwapAndDeleteKeepHeadersRight)
{
    ASSERT_TRUE(write_save_file(1, sample_save("one", "R1")));
    ASSERT_TRUE(write_save_file(104, sample_save("auto", "RA")));

    EXPECT_TRUE(copy_slot(7, 104));
    EXPECT_EQ(record_of(7), "RA");
    slot_header_t header;
    ASSERT_TRUE(read_header(7, header));
    EXPECT_EQ(header.title, "auto");

    EXPECT_TRUE(swap_slots(1, 7));
    EXPECT_EQ(record_of(1), "RA");
    EXPECT_EQ(record_of(7), "R1");
    ASSERT_TRUE(read_header(7, header));
    EXPECT_EQ(header.title, "one");

    EXPECT_TRUE(swap_slots(7, 9)); // with an empty slot the save moves
    EXPECT_EQ(record_of(7), "<missing>");
    EXPECT_EQ(record_of(9), "R1");
    EXPECT_FALSE(read_header(7, header));
    ASSERT_TRUE(read_header(9, header));

    EXPECT_TRUE(delete_slot(9));
    EXPECT_EQ(record_of(9), "<missing>");
    EXPECT_FALSE(read_header(9, header));
    EXPECT_FALSE(std::filesystem::exists(slot_file(9, ".bak")));
}

TEST_F(SaveStore, AnExchangeThatCannotWriteItsSecondSlotLosesNeitherSave)
{
    ASSERT_TRUE(write_save_file(1, sample_save("one", "R1")));
    // Slot 2's file name is taken by a folder: nothing can be written there.
    std::filesystem::create_directories(slot_file(2, ".dat") / "blocked");
    EXPECT_FALSE(swap_slots(1, 2));
    EXPECT_EQ(record_of(1), "R1");
    slot_header_t header;
    ASSERT_TRUE(read_header(1, header));
    EXPECT_EQ(header.title, "one");
}

TEST_F(SaveStore, SlotOperationsRefuseWhatTheMenusMayNotDo)
{
    ASSERT_TRUE(write_save_file(1, sample_save("one", "R1")));
    ASSERT_TRUE(write_save_file(110, sample_save("interrupt", "RI")));
    EXPECT_FALSE(copy_slot(100, 1)) << "no copies into the automatic slots";
    EXPECT_FALSE(copy_slot(2, 110)) << "the interrupt save is no copy source";
    EXPECT_FALSE(copy_slot(2, 3)) << "empty source";
    EXPECT_FALSE(swap_slots(2, 3)) << "both empty";
    EXPECT_FALSE(swap_slots(1, 100));
    EXPECT_FALSE(delete_slot(110));
    EXPECT_FALSE(delete_slot(-1));
    EXPECT_EQ(record_of(110), "RI");
    EXPECT_EQ(record_of(1), "R1");
}

TEST_F(SaveStore, QuickSaveStateFollowsSlotZero)
{
    EXPECT_FALSE(quick_save_exists());
    ASSERT_TRUE(write_save_file(quick_save_slot, sample_save("quick", "Q")));
    EXPECT_TRUE(quick_save_exists());
    EXPECT_TRUE(delete_slot(quick_save_slot));
    EXPECT_FALSE(quick_save_exists());
}

TEST_F(SaveStore, StartUpPassRestoresFromBackupsAndRemovesStrayTemporaries)
{
    ASSERT_TRUE(write_save_file(4, sample_save("four", "old")));
    ASSERT_TRUE(write_save_file(4, sample_save("four", "new")));
    // the slot file damaged: the backup (the older save) comes back
    std::string bytes = read_file_bytes(slot_file(4));
    bytes[bytes.size() - 1] ^= 1;
    write_file_bytes(slot_file(4), bytes);
    // a missing slot with a backup left comes back too
    ASSERT_TRUE(write_save_file(8, sample_save("eight", "8a")));
    ASSERT_TRUE(write_save_file(8, sample_save("eight", "8b")));
    std::filesystem::remove(slot_file(8));
    write_file_bytes(save_folder() / "MRL1A2B.tmp", "half a save");
    slot_header_table().fill(slot_header_t{});

    prepare_save_files();

    EXPECT_EQ(record_of(4), "old");
    EXPECT_EQ(record_of(8), "8a");
    EXPECT_FALSE(std::filesystem::exists(save_folder() / "MRL1A2B.tmp"));
    slot_header_t header;
    EXPECT_TRUE(read_header(8, header));
}

TEST_F(SaveStore, DamagedSaveWithoutBackupStaysForTheLoadToReport)
{
    ASSERT_TRUE(write_save_file(6, sample_save("six", "R6")));
    write_file_bytes(slot_file(6), "not a save");
    prepare_save_files();
    EXPECT_EQ(read_file_bytes(slot_file(6)), "not a save");
    slot_header_t header;
    EXPECT_FALSE(read_header(6, header));
    EXPECT_EQ(record_of(6), "<damaged>");
}

TEST_F(SaveStore, ListGivesEverySlotsSaveAndLoadItemText)
{
    ASSERT_TRUE(write_save_file(2, sample_save("two", "R2")));
    std::map<int, std::string> items;
    list_save_files([&](int command, const std::string& text) { items[command] = text; });
    EXPECT_EQ(items.size(), 2u * save_slot_count);
    EXPECT_EQ(items[40402], items[40202]);
    EXPECT_NE(items[40402].find("two"), std::string::npos);
    EXPECT_EQ(items[40400], "001 ----/--/-- --:--");
    EXPECT_EQ(items[40510].substr(0, 4), "111 ");
}

} // namespace

// The automatic saves rotate over slots 100-109: unused slots first, then the oldest; the state
// dump and the load menu name the newest.
TEST_F(SaveStore, AutomaticSavesFillTheTenAutomaticSlotsThenReplaceTheOldest)
{
    struct auto_case {
        const char* name;
        std::map<int, std::uint64_t> used; // slot -> time stamp
        int next, newest;
    };
    const auto_case cases[] = {
        {"none used", {}, 100, 100},
        {"three used", {{100, 5}, {101, 6}, {102, 7}}, 103, 102},
        {"a gap is filled first", {{100, 5}, {102, 7}}, 101, 102},
        {"all used: the oldest goes",
         {{100, 50}, {101, 60}, {102, 70}, {103, 20}, {104, 30}, {105, 80}, {106, 90}, {107, 91}, {108, 92}, {109, 93}},
         103, 109},
        {"all equally old: the lowest goes, the lowest counts as newest",
         {{100, 9}, {101, 9}, {102, 9}, {103, 9}, {104, 9}, {105, 9}, {106, 9}, {107, 9}, {108, 9}, {109, 9}},
         100, 100},
    };
    for (const auto_case& c : cases) {
        slot_header_table().fill(slot_header_t{});
        const auto used_at = [](std::size_t slot, std::uint64_t stamp) {
            slot_header_table()[slot].used = 1;
            slot_header_table()[slot].time_stamp = stamp;
        };
        used_at(99, 1000); // a player's save never counts
        for (const auto& [slot, stamp] : c.used)
            used_at(std::size_t(slot), stamp);
        EXPECT_EQ(next_auto_save_slot(), c.next) << c.name;
        EXPECT_EQ(newest_auto_save_slot(), c.newest) << c.name;
    }
}
