#include "battle/layout/rogue_map.h"
#include "foundation/log/log.h"
#include "foundation/runtime/random.h"
#include "layout_checks.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

using namespace orvane;
using ROGUE::Block;
using ROGUE::CRogueMap;

namespace {

void seed_program_random(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w)
{
    program_random() = Xorshift::xorshift128_t{x, y, z, w};
}

bool same_state(const Xorshift::xorshift128_t& a, const Xorshift::xorshift128_t& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// The default row's grid: 9 rooms of 1-2 blocks on 5 x 5 blocks, then 10-13 cells a block.
bool make_default_floor(CRogueMap& map)
{
    return map.SplitRect(9, 9, 5, 5, 1, 1, 2, 2) && map.SetPass() && map.SetTip(10, 10, 13, 13, 6, 6);
}

} // namespace

TEST(RogueMap, SplitRectRefusesGridsThatCannotHoldTheRooms)
{
    struct case_t {
        std::int32_t rooms, width, height, room_w_min, room_h_min;
    };
    // 4 x 2 blocks hold 8 one-block rooms; a size of 0 blocks would divide by zero.
    const case_t cases[] = {{9, 4, 2, 1, 1}, {3, 5, 5, 3, 3}, {1, 5, 5, 0, 1}, {1, 5, 5, 1, 0}, {1, 0, 5, 1, 1},
                            {1, -5, -5, 1, 1}};
    for (const auto& c : cases) {
        seed_program_random(1, 2, 3, 4);
        CRogueMap map;
        EXPECT_FALSE(map.SplitRect(c.rooms, c.rooms, c.width, c.height, c.room_w_min, c.room_h_min, 2, 2))
            << c.rooms << " rooms on " << c.width << " x " << c.height;
        EXPECT_TRUE(same_state(program_random(), {1, 2, 3, 4})) << "no draw before the refusal";
    }
}

TEST(RogueMap, SplitRectStopsRestartingAtItsLimit)
{
    // A stopped generator draws 0 forever: every block turns solid and no room is ever made.
    seed_program_random(0, 0, 0, 0);
    CRogueMap map;
    EXPECT_FALSE(map.SplitRect(1, 1, 5, 5, 1, 1, 2, 2));
}

TEST(RogueMap, ARoomOfItsMinimumSizeTakesNoSizeDraw)
{
    // One block: each attempt draws once until rand() % 3 == 2 places a 1 x 1 room (the
    // largest size 2 is cut to the one free block, the minimum, so no size is drawn).
    const Xorshift::xorshift128_t start{11, 22, 33, 44};
    Xorshift::xorshift128_t replay = start;
    int draws = 0;
    for (bool placed = false; !placed; ++draws)
        placed = (replay.next() & 0x7FFFFFFF) % 3 == 2;
    program_random() = start;
    CRogueMap map;
    ASSERT_TRUE(map.SplitRect(1, 1, 1, 1, 1, 1, 2, 2));
    EXPECT_TRUE(same_state(program_random(), replay)) << "expected " << draws << " draws";
    EXPECT_EQ(map.rooms, (std::vector<ROGUE::Rect>{{0, 0, 1, 1}}));
}

TEST(RogueMap, DefaultRowFloorsHoldTheirInvariants)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        seed_program_random(seed, seed * 7919u, 0x9E3779B9u, 12345u + seed);
        CRogueMap map;
        ASSERT_TRUE(make_default_floor(map)) << seed;
        ASSERT_EQ(map.rooms.size(), 9u) << seed;
        for (const auto& room : map.rooms) {
            EXPECT_GE(room.width, 1);
            EXPECT_LE(room.width, 2);
            EXPECT_GE(room.height, 1);
            EXPECT_LE(room.height, 2);
        }
        test::expect_connected(map);
        EXPECT_GE(map.floor_width, 55);
        EXPECT_LE(map.floor_width, 70);
        EXPECT_GE(map.floor_height, 55);
        EXPECT_LE(map.floor_height, 70);
        EXPECT_EQ(map.cells.size(), std::size_t(map.floor_width) * std::size_t(map.floor_height));
    }
}

TEST(RogueMap, CellsKeepJunctionsAndDoorsInsideTheirBlocks)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        seed_program_random(seed, 3, 5, 7 * seed);
        CRogueMap map;
        ASSERT_TRUE(make_default_floor(map));
        for (std::size_t r = 0; r < map.rooms.size(); ++r) {
            const auto& area = map.cell_rooms[r];
            EXPECT_GE(area.width, 6);
            EXPECT_GE(area.height, 6);
            std::int32_t x0, y0, x1, y1;
            ASSERT_TRUE(map.GetRoomBounds(std::int32_t(r + 1), x0, y0, x1, y1));
            EXPECT_EQ((ROGUE::Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1}), area);
            std::vector<std::pair<std::int32_t, std::int32_t>> exits;
            if (!map.GetRoomExits(std::int32_t(r + 1), exits))
                continue;
            for (auto [ex, ey] : exits) {
                const bool beside_x = ex == area.x - 1 || ex == area.x + area.width;
                const bool beside_y = ey == area.y - 1 || ey == area.y + area.height;
                EXPECT_TRUE(beside_x != beside_y) << "one cell outside one edge";
                if (beside_y) {
                    EXPECT_GT(ex, area.x);
                    EXPECT_LT(ex, area.x + area.width - 1);
                } else {
                    EXPECT_GT(ey, area.y);
                    EXPECT_LT(ey, area.y + area.height - 1);
                }
                const auto& door = map.cells[std::size_t(ey) * std::size_t(map.floor_width) + std::size_t(ex)];
                EXPECT_EQ(door.kind(), ROGUE::Cell::kind_passage);
            }
        }
        for (const Block& block : map.blocks) {
            if (block.kind != Block::kind_passage)
                continue;
            const auto& cell = map.cells[std::size_t(block.point[0][1]) * std::size_t(map.floor_width)
                                         + std::size_t(block.point[0][0])];
            EXPECT_EQ(cell.walkable(), 1) << "a junction lies on its corridors";
            EXPECT_EQ(cell.kind(), ROGUE::Cell::kind_passage);
        }
    }
}

TEST(RogueMap, SetTipClampsItsSizes)
{
    seed_program_random(5, 6, 7, 8);
    CRogueMap map;
    ASSERT_TRUE(map.SplitRect(2, 2, 3, 2, 1, 1, 1, 1));
    ASSERT_TRUE(map.SetPass());
    // Below 7 acts as 7, so every block is 7 cells and the floor is 8 cells a block.
    const Xorshift::xorshift128_t before = program_random();
    ASSERT_TRUE(map.SetTip(1, 1, 1, 1, 0, 0));
    EXPECT_EQ(map.floor_width, 24);
    EXPECT_EQ(map.floor_height, 16);
    EXPECT_FALSE(same_state(program_random(), before));
    for (const auto& area : map.cell_rooms) {
        EXPECT_EQ(area.width, 3); // 7-cell blocks leave 2 .. 4 for a one-block room
        EXPECT_EQ(area.height, 3);
    }

    // Rooms wider than the narrowest block less 4 could never be drawn.
    EXPECT_FALSE(map.SetTip(7, 7, 20, 20, 10, 3));
    EXPECT_FALSE(ROGUE::tip_sizes_usable(7, 7, 20, 20, 10, 3));
    EXPECT_TRUE(ROGUE::tip_sizes_usable(10, 10, 13, 13, 6, 6));
    EXPECT_TRUE(ROGUE::tip_sizes_usable(7, 7, 7, 7, 100, 100)); // lowered to the block less 4
    CRogueMap empty;
    EXPECT_FALSE(empty.SetTip(10, 10, 13, 13, 6, 6));
}

TEST(RogueMap, RoomQueriesOnAbsentRooms)
{
    seed_program_random(1, 2, 3, 4);
    CRogueMap map;
    ASSERT_TRUE(make_default_floor(map));
    std::int32_t x0, y0, x1 = 0, y1 = 0;
    EXPECT_FALSE(map.GetRoomBounds(10, x0, y0, x1, y1));
    EXPECT_EQ(x1, -1);
    EXPECT_EQ(y1, -1);
    std::vector<std::pair<std::int32_t, std::int32_t>> exits;
    EXPECT_FALSE(map.GetRoomExits(0, exits));
    EXPECT_FALSE(map.GetRoomExits(10, exits));
}

TEST(RogueMap, SerializeWritesTheBlobWithoutSpareWords)
{
    CRogueMap map;
    map.width = 1;
    map.height = 1;
    Block block;
    block.kind = Block::kind_room;
    block.room = 1;
    block.side = {9, 9, 9, 9};
    map.blocks = {block};
    map.rooms = {{0, 0, 1, 1}};
    map.floor_width = 2;
    map.floor_height = 1;
    ROGUE::Cell dirty(0, ROGUE::Cell::kind_room, 1, 1, 6);
    std::memset(reinterpret_cast<unsigned char*>(&dirty) + 17, 0xAB, 8);
    map.cells = {dirty, ROGUE::Cell{}};
    map.cell_rooms = {{0, 0, 1, 1}};
    std::vector<std::uint8_t> blob{0xEE};
    ASSERT_TRUE(map.Serialize(blob));
    // One byte before, 4 + 8 + 4 + 60 + 4 + 16 + 8 + 4 + 2 * 25 + 4 + 16 bytes.
    ASSERT_EQ(blob.size(), 1u + 178u);
    auto word = [&](std::size_t at) {
        std::int32_t v;
        std::memcpy(&v, blob.data() + 1 + at, 4);
        return v;
    };
    EXPECT_EQ(word(0), 1);
    EXPECT_EQ(word(4), 1);
    EXPECT_EQ(word(12), 1);       // block count
    EXPECT_EQ(word(16), 3);       // kind
    EXPECT_EQ(word(16 + 12), 9);  // west side
    EXPECT_EQ(word(16 + 28), -1); // west point x
    EXPECT_EQ(word(76), 1);       // room count
    EXPECT_EQ(word(96), 2);       // floor width
    EXPECT_EQ(word(104), 2);      // cell count
    const std::uint8_t* cell = blob.data() + 1 + 108;
    EXPECT_EQ(cell[4], 3);
    EXPECT_EQ(cell[12], 1);
    EXPECT_EQ(cell[13], 6);
    EXPECT_TRUE(std::all_of(cell + 17, cell + 25, [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(word(108 + 50), 1); // cell room count
}

TEST(RogueMap, FloorMapText)
{
    // Room 1 across the top row, open to a passage below its left block; rock at bottom right.
    CRogueMap map;
    map.width = 2;
    map.height = 2;
    Block room_left, room_right, passage, rock;
    room_left.kind = room_right.kind = Block::kind_room;
    room_left.room = room_right.room = 1;
    room_left.side = {9, 9, 3, 2};
    room_right.side = {3, 9, 9, 9};
    passage.kind = Block::kind_passage;
    passage.room = -1;
    passage.side = {9, 3, 9, 9};
    rock.kind = Block::kind_solid;
    rock.room = -1;
    rock.side = {9, 9, 9, 9};
    map.blocks = {room_left, room_right, passage, rock};
    map.rooms = {{0, 0, 2, 1}};
    std::ostringstream text;
    map.write_floor_map(text);
    const std::string rule(33, '-');
    EXPECT_EQ(text.str(), rule + "\nroom: 1\nrink: 1\n\n"
                                 "001001001   \n"
                                 " |          \n"
                                 "-+-         \n"
                                 "            \n"
                                 "\n" + rule + "\n");

    log_start();
    CRogueMap empty;
    empty.dump_floor_map();
    EXPECT_EQ(test::read_file_bytes(log_file_path()), "");
    map.dump_floor_map();
    EXPECT_EQ(test::read_file_bytes(log_file_path()).substr(0, 35), rule + "\r\n");
}
