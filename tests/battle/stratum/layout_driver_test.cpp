#include "battle/stratum/layout_driver.h"
#include "foundation/log/log.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using namespace orvane;
using namespace orvane::stratum;

namespace {

constexpr Xorshift::xorshift128_t seeds_1234{1, 2, 3, 4};
// Their first draws: 2061 from {1, 2, 3, 4}; 2062 and 6172 from {1, 2, 3, 7}.
constexpr Xorshift::xorshift128_t seeds_1237{1, 2, 3, 7};

class LayoutDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::use_stratum_tables();
        log_start();
    }
};

bool same_state(const Xorshift::xorshift128_t& a, const Xorshift::xorshift128_t& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}


ROGUE::CRogueMap& lay_out(ROGUE::CRogueMap& map, const Xorshift::xorshift128_t& seeds, std::int32_t mode,
                          std::uint32_t key, floor_size_t* size = nullptr)
{
    choose_floor_layout(seeds, mode, key, size)(map);
    return map;
}


} // namespace

TEST_F(LayoutDriver, PlainRoomOfTheRowsSize)
{
    ROGUE::CRogueMap map;
    floor_size_t size;
    lay_out(map, seeds_1234, 1, 2000, &size);
    EXPECT_EQ(size.width, 7);
    EXPECT_EQ(size.height, 5);
    // 7 + 2 + 2 wide, 5 + 2 + 3 high, the room's top-left cell at (2, 2).
    ASSERT_EQ(map.floor_width, 11);
    ASSERT_EQ(map.floor_height, 10);
    ASSERT_EQ(map.cells.size(), 110u);
    for (std::int32_t y = 0; y < 10; ++y)
        for (std::int32_t x = 0; x < 11; ++x) {
            const ROGUE::Cell& cell = map.cells[std::size_t(y * 11 + x)];
            const bool in_room = x >= 2 && x <= 8 && y >= 2 && y <= 6;
            EXPECT_EQ(cell.room(), in_room ? 1 : 0) << x << ", " << y;
            EXPECT_EQ(cell.walkable(), in_room ? 1 : 0);
            EXPECT_EQ(cell.block(), in_room ? 1 : -1);
        }
    std::int32_t x0, y0, x1, y1;
    ASSERT_TRUE(map.GetRoomBounds(1, x0, y0, x1, y1));
    EXPECT_EQ((ROGUE::Rect{x0, y0, x1, y1}), (ROGUE::Rect{2, 2, 8, 6}));
    std::vector<std::pair<std::int32_t, std::int32_t>> exits;
    EXPECT_FALSE(map.GetRoomExits(1, exits));
    EXPECT_EQ(map.rooms, (std::vector<ROGUE::Rect>{{0, 0, 1, 1}}));
    EXPECT_EQ(map.cell_rooms, (std::vector<ROGUE::Rect>{{0, 0, 11, 10}}));
}

TEST_F(LayoutDriver, PlainSizesByMode)
{
    struct case_t {
        Xorshift::xorshift128_t seeds;
        std::int32_t mode;
        std::uint32_t key;
        std::int32_t width, height;
    };
    // Mode 2 draws the height first: 10 + 2062 % 11 = 15, then 10 + 6172 % 11 = 11.
    const case_t cases[] = {
        {seeds_1237, 2, 2000, 11, 15}, {seeds_1234, 2, 2000, 14, 14}, {seeds_1234, 2, 1001, 21, 15},
        {seeds_1234, 1, 1001, 21, 15}, {seeds_1234, 5, 2000, 21, 15},  {seeds_1234, 0, 2000, 0, 0},
    };
    for (const auto& c : cases) {
        floor_size_t size{-1, -1};
        choose_floor_layout(c.seeds, c.mode, c.key, &size);
        EXPECT_EQ(size.width, c.width) << "mode " << c.mode << " key " << c.key;
        EXPECT_EQ(size.height, c.height) << "mode " << c.mode << " key " << c.key;
    }
}

TEST_F(LayoutDriver, RoomCountIsDrawnFromACopyOfTheSeeds)
{
    // Row 2000 counts 3 down to 1: 1 + 2061 % 3 = 1 room, 1 + 2062 % 3 = 2 rooms.
    ROGUE::CRogueMap one, two;
    EXPECT_EQ(lay_out(one, seeds_1234, 0, 2000).rooms.size(), 1u);
    EXPECT_EQ(lay_out(two, seeds_1237, 0, 2000).rooms.size(), 2u);

    // No row: the built-in parameters, 9 rooms on 5 x 5 blocks.
    ROGUE::CRogueMap fallback;
    lay_out(fallback, seeds_1234, 0, 1001);
    EXPECT_EQ(fallback.rooms.size(), 9u);
    EXPECT_EQ(fallback.width, 5);
    EXPECT_EQ(test::log_text(), "");
}

TEST_F(LayoutDriver, SameSeedsSameFloorAndGeneratorState)
{
    ROGUE::CRogueMap first, second;
    lay_out(first, seeds_1237, 0, 1001);
    const Xorshift::xorshift128_t after_first = program_random();
    program_random() = {9, 9, 9, 9};
    lay_out(second, seeds_1237, 0, 1001);
    EXPECT_TRUE(same_state(program_random(), after_first));
    EXPECT_EQ(test::blob_of(first), test::blob_of(second));
    ROGUE::CRogueMap other;
    lay_out(other, seeds_1234, 0, 1001);
    EXPECT_NE(test::blob_of(first), test::blob_of(other));
}

TEST_F(LayoutDriver, FailedStepLogsItsMessageAndThrows)
{
    ROGUE::CRogueMap map;
    try {
        lay_out(map, seeds_1234, 0, 2002);
        ADD_FAILURE() << "no error";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "rouge map error.");
    }
    EXPECT_EQ(test::log_text(), "CreateRogueMap: SplitRect error.\r\n");
}

TEST_F(LayoutDriver, UnusableRowsFallBackToTheBuiltInParameters)
{
    for (std::uint32_t key : {2001u, 1u}) {
        log_start();
        ROGUE::CRogueMap map;
        lay_out(map, seeds_1234, 0, key);
        EXPECT_EQ(map.rooms.size(), 9u) << key;
        EXPECT_EQ(test::log_text(), "btRoom(" + std::to_string(key)
                                  + "): warning: the row cannot be laid out; the built-in layout is used\r\n");
    }
    EXPECT_FALSE(room_params_usable([] {
        roominf_t row = default_room_params();
        row.room_min_width = 9; // blocks of 10 cells leave at most 6
        return row;
    }()));
    EXPECT_TRUE(room_params_usable(default_room_params()));
}

TEST(RandomInRange, DrawsFromTheGivenState)
{
    Xorshift::xorshift128_t state = seeds_1234;
    EXPECT_EQ(random_in_range_inclusive(state, 5, 5), 5);
    EXPECT_TRUE(same_state(state, seeds_1234));
    EXPECT_EQ(random_in_range_inclusive(state, INT_MIN, INT_MAX), INT_MIN + 2061);
    EXPECT_EQ(state.w, 2061u);
    state = seeds_1234;
    EXPECT_EQ(random_in_range_inclusive(state, 10, 20), 14);
}
