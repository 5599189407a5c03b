// Which save the menus mark "New" and the page they open on, over the slot header table.
#include "front/save_load/newest_save.h"

#include "data/saves/save_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace orvane::test {
namespace {

using saves_t = std::vector<std::pair<int, std::uint64_t>>; // slot, time stamp

struct newest_case_t {
    const char* name;
    saves_t saves;
    int page, slot, auto_slot;
};

const newest_case_t newest_cases[] = {
    {"no saves", {}, 0, -1, -1},
    {"only the quick save", {{0, 500}}, 0, -1, -1},
    {"the quick save newer than the others", {{0, 900}, {23, 100}}, 2, 23, -1},
    {"the newest of several", {{4, 100}, {57, 300}, {12, 200}}, 5, 57, -1},
    {"a tie keeps the lower slot", {{31, 300}, {8, 300}, {64, 300}}, 0, 8, -1},
    {"a zero time stamp still counts", {{42, 0}}, 4, 42, -1},
    {"the interrupt save newer", {{15, 100}, {110, 200}}, 11, 110, -1},
    {"the interrupt save as old loses", {{15, 200}, {110, 200}}, 1, 15, -1},
    {"automatic saves apart and never the page", {{100, 50}, {105, 70}, {103, 70}, {9, 10}}, 0, 9, 103},
    {"only an automatic save", {{109, 1}}, 0, -1, 109},
};

class NewestSave : public testing::Test {
protected:
    void SetUp() override { data::slot_header_table().fill(data::slot_header_t{}); }
    void TearDown() override { data::slot_header_table().fill(data::slot_header_t{}); }
};

TEST_F(NewestSave, MarksTheNewestSaveAndItsPageApartFromTheQuickAndAutomaticSaves)
{
    for (const newest_case_t& c : newest_cases) {
        SCOPED_TRACE(c.name);
        data::slot_header_table().fill(data::slot_header_t{});
        for (const auto& [slot, time_stamp] : c.saves) {
            data::slot_header_table()[slot].used = 1;
            data::slot_header_table()[slot].time_stamp = time_stamp;
        }
        const auto found = front::find_newest(front::make_save_load_config(front::load_mode));
        EXPECT_EQ(found.page, c.page);
        EXPECT_EQ(found.slot, c.slot);
        EXPECT_EQ(found.auto_slot, c.auto_slot);
    }
}

TEST_F(NewestSave, ASlotMarkedUnusedIsNeverNewest)
{
    data::slot_header_table()[20].used = 1;
    data::slot_header_table()[20].time_stamp = 100;
    data::slot_header_table()[70].time_stamp = 900; // left over in an unused slot
    EXPECT_EQ(front::find_newest(front::make_save_load_config(front::save_mode)).slot, 20);
}

} // namespace
} // namespace orvane::test
