#include "battle/logic/range_fixture.h"

#include "data/tables/row_layouts.h"
#include "documents/source_files.h"
#include "data/party/valets.h"
#include "platform/fs/folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace orvane::test {
namespace {

using battle::logic::cell_selection;
using battle::logic::line_cells;
using battle::logic::offset_list_t;
using battle::logic::range_request_t;
using battle::logic::rangeinf_t;
using battle::logic::whole_shape;
using stratum::cell_pos;

offset_list_t sorted(offset_list_t list)
{
    battle::logic::sort_offsets(list);
    return list;
}

offset_list_t pairs(std::initializer_list<std::int32_t> values)
{
    offset_list_t list;
    for (auto at = values.begin(); at + 1 < values.end(); at += 2)
        list.push_back({at[0], at[1]});
    return list;
}

// Expected lists from the rules alone: a quarter turn clockwise maps (x, y) to (-y, x); the turned
// footprint is moved back onto the untouched one, so the shift is what brings its corner cells
// back into [0, w). A mirrored diagonal reflects the north-east list inside the footprint.
offset_list_t expected_turn(const offset_list_t& source, int quarters, int width)
{
    offset_list_t out = source;
    cell_pos near{0, 0};
    cell_pos far{width - 1, width - 1};
    const auto quarter = [](cell_pos at) { return cell_pos{-at.y, at.x}; };
    for (int q = 0; q < quarters; ++q) {
        std::ranges::transform(out, out.begin(), quarter);
        near = quarter(near);
        far = quarter(far);
    }
    const cell_pos shift{-std::min(near.x, far.x), -std::min(near.y, far.y)};
    for (cell_pos& at : out)
        at = {at.x + shift.x, at.y + shift.y};
    return out;
}

offset_list_t expected_mirror(const offset_list_t& north_east, int direction, int width)
{
    offset_list_t out = north_east;
    for (cell_pos& at : out) {
        if (direction == 3 || direction == 5) // reflected north to south
            at.y = width - 1 - at.y;
        if (direction == 5 || direction == 7) // reflected east to west
            at.x = width - 1 - at.x;
    }
    return out;
}

constexpr std::string_view turning_ranges = R"({
  "10": {"1": [0, [0,-1, 0,-2, 1,-2], [1,-1, 2,-2]],
         "2": [0, [0,-1, 1,-1, 0,-2], [2,-1, 2,0]]},
  "11": {"1": [131072, [0,-1], [1,-1, 2,-2, 1,0]],
         "2": [131072, [0,-1, 1,-1], [2,-1, 2,-2]]},
  "12": {"1": [0, [1,0, -1,2, 0,0]]},
  "13": {"1": [0, [1,2, 2,1]]}
})";

struct turning_case_t {
    std::int32_t id;
    std::int32_t volume;
    offset_list_t north;
    offset_list_t north_east;
    bool mirror;
};

TEST_F(RangeTest, DirectionListsTurnAndMirrorAsTheFootprintWidthAsks)
{
    use_ranges(turning_ranges);
    const turning_case_t cases[] = {
        {10, 1, pairs({0, -1, 0, -2, 1, -2}), pairs({1, -1, 2, -2}), false},
        {10, 2, pairs({0, -1, 1, -1, 0, -2}), pairs({2, -1, 2, 0}), false},
        {11, 1, pairs({0, -1}), pairs({1, -1, 2, -2, 1, 0}), true},
        {11, 2, pairs({0, -1, 1, -1}), pairs({2, -1, 2, -2}), true},
    };
    for (const turning_case_t& c : cases) {
        rangeinf_t* row = rangeinf_t::find({c.id, {}, false}, c.volume);
        ASSERT_NE(row, nullptr) << c.id;
        ASSERT_EQ(row->volume, c.volume);
        for (int direction = 0; direction < 8; ++direction) {
            offset_list_t expected;
            if (direction % 2 == 0)
                expected = expected_turn(c.north, direction / 2, c.volume);
            else if (c.mirror)
                expected = expected_mirror(c.north_east, direction, c.volume);
            else
                expected = expected_turn(c.north_east, direction / 2, c.volume);
            EXPECT_EQ(rangeinf_t::sorted_offsets(row, whole_shape, direction), sorted(expected))
                << "range " << c.id << " volume " << c.volume << " direction " << direction;
        }
        // Direction 8 reads as north; anything else gives nothing.
        EXPECT_EQ(rangeinf_t::sorted_offsets(row, whole_shape, 8), sorted(c.north));
        EXPECT_TRUE(rangeinf_t::sorted_offsets(row, whole_shape, 9).empty());
        EXPECT_TRUE(rangeinf_t::sorted_offsets(row, whole_shape, -1).empty());
    }
    // The worked examples: south flips both signs, west maps (x, y) to (y, -x), and volume 2
    // shifts them by (1, 1) and (0, 1); a mirrored south-west of (1, -1) is (-1, 1), or (0, 2).
    rangeinf_t* one = rangeinf_t::find({10, {}, false}, 1);
    EXPECT_EQ(rangeinf_t::sorted_offsets(one, whole_shape, 4), sorted(pairs({0, 1, 0, 2, -1, 2})));
    EXPECT_EQ(rangeinf_t::sorted_offsets(one, whole_shape, 6), sorted(pairs({-1, 0, -2, 0, -2, -1})));
    rangeinf_t* two = rangeinf_t::find({10, {}, false}, 2);
    EXPECT_EQ(rangeinf_t::sorted_offsets(two, whole_shape, 4), sorted(pairs({1, 2, 0, 2, 1, 3})));
    EXPECT_EQ(rangeinf_t::sorted_offsets(two, whole_shape, 6), sorted(pairs({-1, 1, -1, 0, -2, 1})));
    use_ranges(R"({"1": {"1": [131072, [0,-1], [1,-1]], "2": [131072, [0,-1], [1,-1]]}})");
    EXPECT_EQ(rangeinf_t::sorted_offsets(rangeinf_t::find({1, {}, false}, 1), whole_shape, 5), pairs({-1, 1}));
    EXPECT_EQ(rangeinf_t::sorted_offsets(rangeinf_t::find({1, {}, false}, 2), whole_shape, 5), pairs({0, 2}));
    EXPECT_EQ(range_log(), "");
}

TEST_F(RangeTest, DirectionFreeRowsAndLineCells)
{
    use_ranges(turning_ranges);
    rangeinf_t* free = rangeinf_t::find({12, {}, false}, 1);
    for (int direction = 0; direction <= 8; ++direction) {
        offset_list_t whole;
        rangeinf_t::offsets(whole, free, whole_shape, direction);
        EXPECT_EQ(whole, pairs({1, 0, -1, 2, 0, 0})) << direction; // document order
        offset_list_t line;
        rangeinf_t::offsets(line, free, line_cells, direction);
        EXPECT_EQ(line, pairs({1, 0, 0, 0})) << direction;
    }
    // No offset on a line: the marker alone, which the all-direction union reports as nothing.
    rangeinf_t* off_line = rangeinf_t::find({13, {}, false}, 1);
    EXPECT_EQ(rangeinf_t::sorted_offsets(off_line, line_cells, 3), offset_list_t{battle::logic::marker_offset});
    // A direction-free row's union is its stored list; the line list stored at load is the
    // unfiltered copy.
    EXPECT_EQ(rangeinf_t::all_direction_offsets(off_line, line_cells), pairs({1, 2, 2, 1}));
    EXPECT_EQ(rangeinf_t::all_direction_offsets(nullptr, whole_shape), offset_list_t{});
}

TEST_F(RangeTest, LineShapesKeepTheLineCellsOfEveryTurnedListWhateverWasAskedFirst)
{
    const auto line_lists = [] {
        rangeinf_t* row = rangeinf_t::find({10, {}, false}, 2);
        std::vector<offset_list_t> lists(8);
        for (int direction = 7; direction >= 0; --direction)
            lists[std::size_t(direction)] = rangeinf_t::sorted_offsets(row, line_cells, direction);
        return lists;
    };
    use_ranges(turning_ranges);
    const std::vector<offset_list_t> line_first = line_lists();
    use_ranges(turning_ranges);
    rangeinf_t* row = rangeinf_t::find({10, {}, false}, 2);
    std::vector<offset_list_t> whole(8);
    for (int direction = 0; direction < 8; ++direction)
        whole[std::size_t(direction)] = rangeinf_t::sorted_offsets(row, whole_shape, direction);
    EXPECT_EQ(line_lists(), line_first);
    for (int direction = 0; direction < 8; ++direction) {
        offset_list_t expected = whole[std::size_t(direction)];
        std::erase_if(expected, [](cell_pos at) { return at.x != 0 && at.y != 0 && std::abs(at.x) != std::abs(at.y); });
        EXPECT_EQ(line_first[std::size_t(direction)], expected) << direction;
    }
    // The union over all directions, sorted, for both selections.
    offset_list_t all;
    for (const offset_list_t& list : whole)
        all.insert(all.end(), list.begin(), list.end());
    EXPECT_EQ(rangeinf_t::all_direction_offsets(row, whole_shape), sorted(all));
    offset_list_t all_lines;
    for (const offset_list_t& list : line_first)
        all_lines.insert(all_lines.end(), list.begin(), list.end());
    EXPECT_EQ(rangeinf_t::all_direction_offsets(row, line_cells), sorted(all_lines));
    EXPECT_EQ(rangeinf_t::offsets_for_id(10, whole_shape, 4), sorted(pairs({0, 1, 0, 2, -1, 2})));
}

TEST_F(RangeTest, FindFallsBackToSmallerVolumes)
{
    use_ranges(R"({"20": {"1": [0, [0,-1]], "2": [0, [0,-2]]}, "21": {"2": [0, [0,-3]]}})");
    const struct {
        std::int32_t id;
        std::int32_t volume;
        std::int32_t found_volume; // 0: none
    } cases[] = {{20, 1, 1}, {20, 2, 2}, {20, 3, 2}, {20, 0, 0}, {20, -1, 0}, {21, 1, 0}, {21, 5, 2}, {22, 2, 0}};
    for (const auto& c : cases) {
        rangeinf_t* row = rangeinf_t::find({c.id, {}, false}, c.volume);
        EXPECT_EQ(row ? row->volume : 0, c.found_volume) << c.id << " at " << c.volume;
        if (row) {
            EXPECT_EQ(row->id, c.id);
        }
    }
}

TEST_F(RangeTest, RedirectByPartyFollowsTheActiveValets)
{
    use_ranges(R"({"30": {"1": [65536, [0,-1]]}, "31": {"1": [0, [0,-2]]}, "32": {"1": [0, [0,-3]]},
                   "40": {"1": [65536, [0,-1]]}})");
    const struct {
        int valets;
        std::int32_t id;
        std::int32_t found;
    } cases[] = {{0, 30, 31}, {1, 30, 30}, {2, 30, 31}, {3, 30, 32}, {4, 30, 30}, {0, 40, 40}};
    for (const auto& c : cases) {
        data::reset_active_valets();
        for (int v = 0; v < c.valets; ++v)
            data::set_valet_active(100 + v, true);
        rangeinf_t* row = rangeinf_t::find({c.id, {}, false}, 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.found) << c.valets << " valets";
    }
}

TEST_F(RangeTest, SteppedByPassivesTriesTheLargestStepFirst)
{
    use_ranges(R"({"50": {"1": [4096, [0,-1]]}, "51": {"1": [0, [0,-2]]}, "52": {"1": [0, [0,-3]]},
                   "60": {"1": [0, [0,-1]]}, "61": {"1": [0, [0,-2]]}})");
    info::passiveinf_t one{};
    one.param = 1;
    info::passiveinf_t two{};
    two.param = 2;
    info::passiveinf_t negative{};
    negative.param = -5;
    const struct {
        std::int32_t id;
        data::passive_counts_t passives;
        std::int32_t found;
    } cases[] = {
        {50, {}, 50},                          // no passives
        {50, {{&one, 1}}, 51},                 // total 1
        {50, {{&one, 2}, {&two, 1}}, 52},      // total 4: 54 and 53 do not exist
        {50, {{&one, 2}}, 52},                 // total 2
        {50, {{&negative, 1}}, 50},            // a total below 1 keeps the row
        {60, {{&one, 1}}, 60},                 // the row does not ask for steps
    };
    for (const auto& c : cases) {
        rangeinf_t* row = rangeinf_t::find({c.id, c.passives, false}, 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.found);
    }
}

TEST_F(RangeTest, AliasesCopyTheirTargetChangedByTheirOption)
{
    use_ranges(R"({
      "60": {"2": [256, [0,0, 1,0, 0,1, 1,1, 2,0, 0,-1]]},
      "61": {"2": {"id": 60, "volume": 2, "option": 1}},
      "62": {"2": {"id": 60, "volume": 2, "option": "2"}},
      "63": {"1": {"id": 64}},
      "64": {"1": {"id": 61, "volume": 2}},
      "65": {"1": {"id": 999}},
      "66": {"1": {"id": 67}},
      "67": {"1": {"id": 66}}
    })");
    const offset_list_t all = pairs({0, 0, 1, 0, 0, 1, 1, 1, 2, 0, 0, -1});
    const struct {
        std::int32_t id;
        std::int32_t volume;
        std::uint32_t flags;
        offset_list_t offsets;
    } cases[] = {
        {60, 2, 0x100, all},
        {61, 2, 0x100, pairs({2, 0, 0, -1})}, // the volume-2 footprint cut out
        {62, 2, 0x102, all},                  // the wide-target flag
        {64, 1, 0x100, pairs({2, 0, 0, -1})}, // an alias of an alias
        {63, 1, 0x100, pairs({2, 0, 0, -1})}, // resolved in a later pass
    };
    for (const auto& c : cases) {
        rangeinf_t* row = rangeinf_t::find({c.id, {}, false}, c.volume);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->id, c.id);
        EXPECT_EQ(row->volume, c.volume);
        EXPECT_EQ(row->flags, c.flags) << c.id;
        offset_list_t offsets;
        rangeinf_t::offsets(offsets, row, whole_shape, 0);
        EXPECT_EQ(offsets, c.offsets) << c.id;
    }
    for (std::int32_t missing : {65, 66, 67})
        EXPECT_EQ(rangeinf_t::table().count(rangeinf_t::key(1, missing)), 0u) << missing;
    EXPECT_THAT(range_log(), ::testing::StartsWith("battle\\btRange(65/1): error: an alias whose target"));
    EXPECT_EQ(std::ranges::count(range_log(), '\n'), 1);
}

TEST_F(RangeTest, DamagedDocumentsKeepWhatReadsAndLogOneLine)
{
    const struct {
        const char* json;
        std::size_t rows;
        const char* first_fault; // empty: none
    } cases[] = {
        {R"([1, 2])", 0, "battle\\btRange(root): error: the root is no object"},
        {R"({"1": 5, "2": {"1": [0, [0,1]]}})", 1, "battle\\btRange(1): error: a range that is no object"},
        {R"({"1": {"1": [0, [0,1, 2]]}})", 1, "battle\\btRange(1/1): error: an offset list of odd length"},
        {R"({"1": {"1": [0, [0,"a"]]}})", 1, "battle\\btRange(1/1): error: an offset that is no integer"},
        {R"({"1": {"1": [0, [0,1.5]]}})", 1, "battle\\btRange(1/1): error: an offset that is no integer"},
        {R"({"1": {"1": [0, 7]}})", 1, "battle\\btRange(1/1): error: an offset list that is no array"},
        {R"({"1": {"1": ["12x", [0,1]]}})", 1, "battle\\btRange(1/1): error: flags that are neither"},
        {R"({"1": {"1": 3, "2": [0]}})", 1, "battle\\btRange(1/1): error: a volume that is neither"},
        {R"({"1": {"1": ["256", [0,1]], "2": []}})", 2, ""},
    };
    for (const auto& c : cases) {
        log_start();
        use_ranges(c.json);
        EXPECT_EQ(rangeinf_t::table().size(), c.rows) << c.json;
        const std::string log = range_log();
        if (*c.first_fault) {
            EXPECT_THAT(log, ::testing::StartsWith(c.first_fault)) << c.json;
            EXPECT_EQ(std::ranges::count(log, '\n'), 1) << c.json;
        } else {
            EXPECT_EQ(log, "") << c.json;
        }
    }
    // What was read of the damaged lists: the trailing element left out, no integer as the
    // lowest int; digits as flags.
    use_ranges(R"({"1": {"1": ["256", [0,"a", 3,4, 5]]}})");
    rangeinf_t* row = rangeinf_t::find({1, {}, false}, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->flags, 256u);
    offset_list_t offsets;
    rangeinf_t::offsets(offsets, row, whole_shape, 0);
    EXPECT_EQ(offsets, pairs({0, battle::logic::unread_offset, 3, 4}));
}

TEST_F(RangeTest, AMissingDocumentGivesAnEmptyTableAndOneLine)
{
    std::filesystem::remove(platform::fs::module_path().parent_path() / "data" / "btRange.dat");
    EXPECT_TRUE(rangeinf_t::table().empty());
    EXPECT_EQ(rangeinf_t::find({1, {}, false}, 1), nullptr);
    EXPECT_EQ(range_log(), "battle\\btRange: error: the document cannot be read; no range is known\r\n");
}

} // namespace
} // namespace orvane::test

namespace orvane::test {
namespace {

TEST_F(RangeTest, TheSampleGameRangesLoadWithoutAFault)
{
    const std::filesystem::path source = std::filesystem::path(ORVANE_SAMPLE_TABLES) / "btRange.json";
    use_ranges(tools::read_source_text(source));
    EXPECT_EQ(range_log(), "");
    const struct {
        std::int32_t id;
        std::uint32_t flags;
        std::size_t cells; // of all facings
    } cases[] = {
        {0x22000001, 0, 8},          // the cell ahead in each facing
        {0x22000002, 0x900, 40},     // eight lines of five
        {0x22000003, 0x800, 0},
        {0x22000004, 0, 9},
        {0x22000005, 0x600, 169},
        {0x22000006, 0, 8},          // the square without the user's cell
    };
    for (const auto& c : cases) {
        rangeinf_t* row = rangeinf_t::find({c.id, {}, false}, 1);
        ASSERT_NE(row, nullptr) << std::hex << c.id;
        EXPECT_EQ(row->flags, c.flags) << std::hex << c.id;
        if (c.cells) {
            EXPECT_EQ(rangeinf_t::all_direction_offsets(row, whole_shape).size(), c.cells) << std::hex << c.id;
        }
    }
    EXPECT_EQ(rangeinf_t::offsets_for_id(0x22000001, whole_shape, 2), pairs({1, 0}));
    EXPECT_EQ(rangeinf_t::sorted_offsets(rangeinf_t::find({0x22000001, {}, false}, 2), whole_shape, 4),
              pairs({0, 2, 1, 2}));
}

} // namespace
} // namespace orvane::test
