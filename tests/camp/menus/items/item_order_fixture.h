#pragma once
// The item rows of tests/camp/menus/fixtures in a data folder beside the test program, and slots
// made from them.
#include "camp/menus/items/item_order.h"
#include "data/items/item_list.h"
#include "data/record/game_record.h"
#include "data/tables/display_text.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::test {

// Fixture item ids.
inline constexpr std::int32_t herb = 0x06000001;   // group 10, order 30, repairs statistic 1 + 5
inline constexpr std::int32_t potion = 0x06000002; // group 10, order 20, repairs 50
inline constexpr std::int32_t scroll = 0x06100001; // group 20, order 10, unidentified by default
inline constexpr std::int32_t bomb = 0x06200001;   // group 10, order 25, a fixed attack of 10
inline constexpr std::int32_t sword = 0x07000001;  // kind 7, type bit 0, two appends, order 40
inline constexpr std::int32_t shield = 0x07000002; // kind 7, type bit 4, order 41
inline constexpr std::int32_t armour = 0x08000001; // kind 8, order 50
inline constexpr std::int32_t ring = 0x09000001;   // kind 9, unidentified by default
inline constexpr std::int32_t first_of_g1 = 0x0A000001;  // group 60, order 1, unidentified by default
inline constexpr std::int32_t second_of_g1 = 0x0A000002; // group 60, order 5
inline constexpr std::int32_t only_of_g2 = 0x0A000003;   // group 70, order 3

inline constexpr std::int32_t member = 10;
inline constexpr std::int32_t other_member = 20;
inline constexpr data::stat_block_t context{100, 20, 30, 40};

class ItemOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool written = [] {
            tools::write_data_folder(ORVANE_ITEM_FIXTURES, platform::fs::module_path().parent_path() / "data");
            return true;
        }();
        (void)written;
        data::clear_game_data();
        data::set_display_text_source([this](std::int32_t group, std::int32_t id, std::uint32_t) {
            const auto found = names.find(id);
            return group == data::name_group && found != names.end() ? found->second : std::string();
        });
    }
    void TearDown() override { data::set_display_text_source(nullptr); }

    // An identified slot (mode 2), or one as its row says (mode 0).
    static data::item_t slot(std::int32_t id, int mode = 2) { return data::item_t(info::find_unitinf(id), mode); }
    static data::item_t stack(std::int32_t id, std::int32_t count)
    {
        data::item_t made = slot(id);
        made.owner_or_count = count;
        return made;
    }
    static data::item_t worn(std::int32_t id, std::int32_t owner, std::int32_t level = 0)
    {
        data::item_t made = slot(id);
        made.owner_or_count = owner;
        made.level = level;
        return made;
    }
    static data::item_t unidentified(std::int32_t id)
    {
        data::item_t made = slot(id);
        made.set_identified(false);
        return made;
    }

    // The list sorted by the mode; slots tell apart by id, count, owner and level.
    static std::vector<data::item_t> sorted(std::vector<data::item_t> slots, std::int32_t mode)
    {
        data::item_list_t list;
        list.slots = std::move(slots);
        camp::sort_items(list, mode, member, context);
        return list.slots;
    }

    std::map<std::int32_t, std::string> names;
};

inline bool same_slot(const data::item_t& a, const data::item_t& b)
{
    return a.id == b.id && a.flags == b.flags && a.owner_or_count == b.owner_or_count && a.level == b.level &&
           a.appends == b.appends;
}

// The ids and counts of the slots, for readable failures.
inline std::string describe(const std::vector<data::item_t>& slots)
{
    std::string text;
    for (const data::item_t& s : slots)
        text += std::to_string(s.id) + "x" + std::to_string(s.owner_or_count) + "+" + std::to_string(s.level) + " ";
    return text;
}

inline void expect_order(const std::vector<data::item_t>& got, const std::vector<data::item_t>& expected,
                         const std::string& what)
{
    bool same = got.size() == expected.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
        same = same_slot(got[i], expected[i]);
    EXPECT_TRUE(same) << what << ": got " << describe(got) << "expected " << describe(expected);
}

} // namespace orvane::test
