// The floor-object index, the name tags of the battle log and the search for a free cell.
#include "battle/logic/commands/rules_port.h"
#include "battle/system/floors/lower_map.h"
#include "battle/unit/free_cell.h"
#include "battle/unit/name_tags.h"
#include "unit_fixture.h"

#include <set>

using namespace orvane;
using namespace orvane::battle::unit;
using orvane::battle::lower_map_t;
using orvane::battle::lowers_t;

namespace {

class FloorIndex : public test::UnitTest {
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        stratum::set_grid_size(10, 8);
    }
    void TearDown() override
    {
        stratum::set_grid_size(0, 0);
        battle::logic::install_rules_port(nullptr);
        UnitTest::TearDown();
    }

    std::shared_ptr<lower_t> lower_at(std::int32_t x, std::int32_t z, std::int32_t race_id = -100)
    {
        auto lower = std::make_shared<lower_t>(load_object_init(nullptr, counter, race(race_id), {}));
        lower->x = x;
        lower->z = z;
        return lower;
    }

    static std::int32_t cell(std::int32_t x, std::int32_t z) { return x + z * 10; }
};

const battle::lower_test_t any = [](lower_t&) { return true; };

TEST_F(FloorIndex, InsertionBumpsAndSortsOnDemand)
{
    lower_map_t index;
    EXPECT_FALSE(index.add(nullptr));
    EXPECT_EQ(index.change_counter, 0);

    index.change_counter = -1; // the bump skips 0
    const auto a = lower_at(4, 2);
    EXPECT_TRUE(index.add(a));
    EXPECT_EQ(index.change_counter, 1);
    const auto b = lower_at(1, 1);
    index.add(b);
    EXPECT_EQ(index.objects_at(cell(1, 1)), lowers_t{b});
    EXPECT_EQ(index.entries.front().lower, b); // sorted by cell

    // A move shows only after the next insertion.
    a->x = 7;
    EXPECT_EQ(index.objects_at(cell(4, 2)), lowers_t{a});
    EXPECT_TRUE(index.objects_at(cell(7, 2)).empty());
    index.add(lower_at(0, 0));
    EXPECT_TRUE(index.objects_at(cell(4, 2)).empty());
    EXPECT_EQ(index.objects_at(cell(7, 2)), lowers_t{a});
}

TEST_F(FloorIndex, CellAndBoxQueries)
{
    lower_map_t index;
    const auto inside = lower_at(2, 3);
    const auto twin = lower_at(2, 3);
    const auto outside = lower_at(12, 3); // beyond the width
    const auto corner = lower_at(9, 7);
    for (const auto& lower : {inside, twin, outside, corner})
        index.add(lower);

    std::vector<lower_t*> seen;
    const battle::lower_test_t record = [&](lower_t& lower) {
        seen.push_back(&lower);
        return false;
    };
    EXPECT_TRUE(index.count_at(-1, [&](lower_t& lower) { return &lower == outside.get(); }));
    EXPECT_FALSE(index.count_at(cell(2, 3), record));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(index.count_in_box({0, 0, 10, 8}, [&](lower_t& lower) { return &lower == corner.get(); }));
    EXPECT_FALSE(index.count_in_box({0, 0, 9, 7}, [&](lower_t& lower) { return &lower == corner.get(); }));

    struct range_case_t {
        stratum::cell_box box;
        bool any;
    };
    for (const range_case_t& c : {range_case_t{{2, 3, 3, 4}, true}, range_case_t{{0, 0, 2, 8}, false},
                                  range_case_t{{3, 3, 2, 4}, false}, range_case_t{{2, 4, 3, 3}, false},
                                  range_case_t{{-5, -5, 20, 20}, true}})
        EXPECT_EQ(index.any_in_range(c.box), c.any) << c.box.x0 << "," << c.box.y0 << "-" << c.box.x1 << "," << c.box.y1;

    lowers_t rect;
    index.objects_in_rect({0, 0, 10, 8}, rect);
    EXPECT_EQ(rect.size(), 3u); // the one off the floor lies in no cell of the box
    EXPECT_EQ(rect.back(), corner);
    lowers_t listed;
    const std::vector<std::int32_t> cells{cell(9, 7), cell(2, 3), cell(9, 7)};
    index.objects_in_cells(cells, listed);
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed.front(), corner);

    const lowers_t distinct = index.distinct_in_cells(cells);
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_TRUE(std::is_sorted(distinct.begin(), distinct.end(),
                               [](const auto& l, const auto& r) { return std::less<>{}(l.get(), r.get()); }));
    EXPECT_EQ(index.distinct_in_rect({0, 0, 10, 8}).size(), 3u);

    // Visits stop at the first true; one cell goes through count_at.
    int visits = 0;
    index.any_in_cells(cells, [&](lower_t&) { return ++visits == 2; });
    EXPECT_EQ(visits, 2);
    visits = 0;
    index.any_in_box({2, 3, 3, 4}, [&](lower_t&) { return ++visits > 5; });
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(index.filtered_in_rect({0, 0, 10, 8}, [&](lower_t& lower) { return &lower != twin.get(); }).size(), 2u);
    EXPECT_EQ(index.filtered_in_rect({2, 3, 3, 4}, any).size(), 2u);

    EXPECT_THROW(index.count_at(cell(2, 3), battle::lower_test_t{}), std::bad_function_call);
}

TEST_F(FloorIndex, EraseBySerialKeepsTheOrder)
{
    lower_map_t index;
    const auto a = lower_at(1, 1);
    const auto b = lower_at(2, 1);
    const auto c = lower_at(3, 1);
    for (const auto& lower : {a, b, a, c})
        index.add(lower);
    const std::int32_t counter_before = index.change_counter;
    EXPECT_EQ(index.erase_by_serial(a->unit_id), 2u);
    EXPECT_EQ(index.change_counter, counter_before);
    ASSERT_EQ(index.entries.size(), 2u);
    EXPECT_EQ(index.entries[0].lower, b);
    EXPECT_EQ(index.entries[1].lower, c);
    EXPECT_EQ(index.erase_by_serial(a->unit_id), 0u);
}

TEST_F(FloorIndex, NameTagsByClassAndSide)
{
    name_race(20, "Moss");
    name_race(-100, "Pit");
    struct case_t {
        std::uint32_t side_flags;
        const char16_t* colour;
    };
    for (const case_t& c : {case_t{0x02, u"[80ffff]"}, case_t{0x0200, u"[ff8000]"}, case_t{0x0202, u"[80ffff]"},
                            case_t{0, u"[]"}}) {
        const name_tag_t tag = unit_name_tag(*fresh_enemy(race(20), 1, c.side_flags));
        EXPECT_EQ(tag.kind, battle::tag_unit);
        EXPECT_EQ(tag.text, string_t("Moss"));
        EXPECT_EQ(std::u16string_view(tag.colour), std::u16string_view(c.colour)) << c.side_flags;
    }

    const name_tag_t trap = lower_name_tag(*lower_at(0, 0));
    EXPECT_EQ(trap.kind, battle::tag_trap);
    EXPECT_EQ(std::u16string_view(trap.colour), u"[40ff40]");
    EXPECT_EQ(lower_name_tag(*lower_at(0, 0, 600)).kind, battle::tag_item);
    const name_tag_t plain = lower_name_tag(*lower_at(0, 0, 20));
    EXPECT_EQ(plain.kind, battle::tag_unit);
    EXPECT_EQ(plain.colour, nullptr);

    battle::text_message_t message{u"<trap> and <unit>"};
    fill_name_tag(message, trap);
    fill_name_tag(message, plain);
    EXPECT_EQ(message.text, u"[40ff40]Pit[] and Moss");
    // A nameless race fills nothing in.
    battle::text_message_t nameless{u"<unit>!"};
    fill_name_tag(nameless, unit_name_tag(*fresh_enemy(race(40))));
    EXPECT_EQ(nameless.text, u"[][]!");
}

struct free_cells_t : battle::logic::rules_port_t {
    bool is_free_spot(stratum::cell_pos position, const battle::logic::placement_request_t&) override
    {
        const std::int32_t cell = stratum::to_grid_no(position);
        asked.push_back(cell);
        return free.contains(cell);
    }
    std::set<std::int32_t> free;
    std::vector<std::int32_t> asked;
};

TEST_F(FloorIndex, NearestFreeCellAimsJustPastTheTarget)
{
    free_cells_t rules;
    battle::logic::install_rules_port(&rules);
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t& system = *battle::current_system();
    const stratum::cell_box area{5, 5, 6, 6};
    const auto at = [](std::int32_t x, std::int32_t z) { return x + z * 10; };

    struct case_t {
        const char* what;
        std::set<std::int32_t> free;
        std::int32_t target;
        free_cell_t expected;
    };
    const case_t cases[] = {
        {"a far free target", {at(9, 0)}, at(9, 0), {at(9, 0), true}},
        {"the nearest ring cell", {at(6, 5), at(6, 6), at(4, 5)}, at(8, 5), {at(6, 5), true}},
        {"one degree decides a tie", {at(4, 4), at(6, 4)}, at(5, 3), {at(6, 4), true}},
        {"the second ring", {at(7, 7)}, at(5, 3), {at(7, 7), true}},
        {"nothing free", {}, at(5, 3), {at(5, 5), false}},
        {"the centre as target", {at(5, 4)}, at(5, 5), {at(5, 4), true}},
    };
    for (const case_t& c : cases) {
        rules.free = c.free;
        EXPECT_EQ(nearest_free_cell(system, race(600), area, c.target), c.expected) << c.what;
    }
    // Cells off the floor are never asked.
    rules.asked.clear();
    nearest_free_cell(system, race(600), {0, 0, 1, 1}, at(0, 0));
    for (std::int32_t cell : rules.asked)
        EXPECT_NE(cell, -1);
}

} // namespace
