// Items dropped onto the floor, the floor-object revision and the warp marks.
#include "battle/kit/rule_test.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

using namespace orvane;

namespace {

class FloorItems : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        const std::string wall = "##########";
        test::build_fixture_floor(system(), {wall, "#........#", "#........#", wall}, {});
    }

    std::shared_ptr<battle::unit::ltrap_t> warp_trap(std::int32_t marker, std::int32_t x)
    {
        const auto object =
            battle::spawn_floor_object(system(), info::find_unitinf(2012), {x, 1}, marker, 0, nullptr, false).object;
        return std::dynamic_pointer_cast<battle::unit::ltrap_t>(object);
    }
};

TEST_F(FloorItems, IdentificationCarriesOverByReason)
{
    // Potion 601 is not known by default; the run has come to know it.
    data::change_dungeon_record().item_marks[601] = {2, 1};
    struct case_t {
        std::int32_t reason;
        std::uint32_t flags;
        std::uint32_t expected;
    };
    const std::uint32_t unknown = data::item_unidentified;
    const std::uint32_t known = data::item_identified;
    const case_t cases[] = {
        {battle::drop_by_command, 0, known},   {battle::drop_by_command, unknown, known},
        {battle::drop_put_down, 0, 0},         {battle::drop_put_down, unknown, unknown},
        {2, unknown, known},                   {4, 0, known},
        {battle::drop_by_rules_last, 0, known}, {battle::drop_by_rules_last, unknown, unknown},
        {6, unknown, unknown},                 {-1, unknown, unknown},
    };
    for (const case_t& c : cases) {
        data::item_t potion(info::find_unitinf(601));
        potion.flags = c.flags;
        const auto item = battle::drop_item(system(), {2, 1}, c.reason, potion, nullptr).item;
        ASSERT_TRUE(item);
        EXPECT_EQ(item->item.flags & data::item_identification_bits, c.expected)
            << "reason " << c.reason << " flags " << c.flags;
    }
    // A mark whose value is 0, or another state, identifies nothing; nor does a row known by
    // default change its flags.
    for (const data::item_mark_t mark : {data::item_mark_t{2, 0}, data::item_mark_t{1, 1}}) {
        data::change_dungeon_record().item_marks[601] = mark;
        const auto item = battle::drop_item(system(), {2, 1}, 2, data::item_t(info::find_unitinf(601)), nullptr).item;
        EXPECT_EQ(item->item.flags & data::item_identification_bits, 0u);
    }
    data::change_dungeon_record().item_marks[600] = {2, 1};
    const auto known_kind = battle::drop_item(system(), {2, 1}, 2, data::item_t(info::find_unitinf(600)), nullptr).item;
    EXPECT_EQ(known_kind->item.flags & data::item_identification_bits, 0u);
}

TEST_F(FloorItems, ADropTakesTheNextSerialAndMovesTheRevisionPastZero)
{
    *system().serial_counter = 0x01FFFFFF;
    system().lowers.change_counter = -1;
    const auto item = battle::drop_item(system(), {3, 2}, 0, data::item_t(info::find_unitinf(600)), nullptr).item;
    EXPECT_EQ(item->unit_id, 0x20FFFFFF);
    EXPECT_EQ(*system().serial_counter, 0x02000000);
    EXPECT_EQ(system().lowers.change_counter, 1);
    EXPECT_EQ(item->x, 3);
    EXPECT_EQ(item->z, 2);
    EXPECT_EQ(system().lowers.objects_at(stratum::to_grid_no({3, 2})).size(), 1u);
}

TEST_F(FloorItems, WarpMarksInEitherOrder)
{
    const std::int32_t low = battle::warp_mark_low;
    const std::int32_t middle = battle::warp_mark_middle;
    const std::int32_t last = std::int32_t(0x80000005u);
    struct case_t {
        const char* what;
        std::vector<std::int32_t> markers; // traps left to right
        std::int32_t expected;             // index of the trap found; -1 none
    };
    const case_t cases[] = {
        {"low then middle", {low, middle}, 1},
        {"middle then low", {middle, low}, 0},
        {"the last of two lows", {low, low}, 1},
        {"a final mark at once", {middle, last, low}, 1},
        {"other markers are ignored", {7, 0}, -1},
        {"no warp trap", {}, -1},
    };
    for (const case_t& c : cases) {
        system().lowers = {};
        std::vector<std::shared_ptr<battle::unit::ltrap_t>> traps;
        for (std::size_t i = 0; i < c.markers.size(); ++i)
            traps.push_back(warp_trap(c.markers[i], std::int32_t(i) + 1));
        // A trap of another sub-kind with a marker never counts.
        battle::spawn_floor_object(system(), info::find_unitinf(2011), {8, 2}, middle, 0, nullptr, false);
        const battle::warp_mark_t found = battle::first_warp_mark(system());
        // The warp's anchor is the same trap.
        EXPECT_EQ(battle::find_anchor_object(system()), found.trap) << c.what;
        if (c.expected < 0) {
            EXPECT_FALSE(found.trap) << c.what;
            EXPECT_EQ(found.mode, -1) << c.what;
            continue;
        }
        EXPECT_EQ(found.trap, traps[std::size_t(c.expected)]) << c.what;
        EXPECT_EQ(found.mode, battle::warp_mode) << c.what;
        EXPECT_EQ(found.marker, c.markers[std::size_t(c.expected)]) << c.what;
    }
}

} // namespace
