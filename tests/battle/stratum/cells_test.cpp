#include "battle/stratum/cell.h"
#include "battle/stratum/room_queries.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace orvane::stratum;
using ROGUE::SCell;

TEST(Cell, FieldsLieAtTheirOffsets)
{
    SCell cell;
    cell.set_block(0x01020304);
    cell.set_kind(SCell::kind_room);
    cell.set_room(-1);
    cell.set_walkable(1);
    cell.set_flags(SCell::flag_lit | SCell::flag_revealed);
    std::array<unsigned char, 25> bytes;
    std::memcpy(bytes.data(), &cell, sizeof cell);
    const std::array<unsigned char, 25> expected{0x04, 0x03, 0x02, 0x01, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,
                                                 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);

    SCell grown;
    EXPECT_EQ(grown.block(), -1);
    EXPECT_TRUE(grown.is_rock());
    EXPECT_EQ(grown.room(), 0);
    EXPECT_EQ(default_cell.room(), -1);
    EXPECT_EQ(default_cell.walkable(), 0);
    EXPECT_TRUE(default_cell.is_rock());
}

namespace {

// A 4 x 3 floor: rooms 1 and 3 on the top two rows with a passage between them, room 2 in the
// bottom right corner.
struct small_floor_t {
    std::array<SCell, 12> cells;
    std::array<cell_box, 3> boxes{{{0, 0, 2, 2}, {3, 2, 4, 3}, {3, 0, 4, 2}}};
    std::array<std::vector<grid_no>, 3> exits{{{2, 6}, {7}, {2, 6}}};

    small_floor_t()
    {
        const SCell room1{0, SCell::kind_room, 1, 1}, room2{1, SCell::kind_room, 2, 1};
        const SCell room3{2, SCell::kind_room, 3, 1}, passage{0, SCell::kind_passage, -1, 1};
        const SCell rock{-1, SCell::kind_rock, 0, 0};
        cells = {room1, room1, passage, room3, room1, room1, passage, room3, rock, rock, rock, room2};
    }
    floor_view_t view() const { return {cells, boxes, exits}; }
};

} // namespace

TEST(RoomQueries, ReadTheFloorView)
{
    set_grid_size(4, 3);
    small_floor_t floor;
    floor_view_t view = floor.view();
    struct case_t {
        cell_pos cell;
        std::int32_t room;
        grid_no index;
    };
    const case_t cases[] = {
        {{0, 0}, 0, 0}, {{2, 1}, -1, 6}, {{3, 1}, 2, 7}, {{3, 2}, 1, 11}, {{0, 2}, -1, 8}, {{4, 0}, -1, -1},
        {{-1, 1}, -1, -1},
    };
    for (const auto& c : cases) {
        auto [room, index] = room_at(view, c.cell);
        EXPECT_EQ(room, c.room) << c.cell.x << ", " << c.cell.y;
        EXPECT_EQ(index, c.index) << c.cell.x << ", " << c.cell.y;
    }
    EXPECT_EQ(room_of(view, 3), 2);
    EXPECT_EQ(room_of(view, 12), -1);
    EXPECT_EQ(room_of(view, -1), -1);

    EXPECT_EQ(room_box(view, 1), (cell_box{3, 2, 4, 3}));
    EXPECT_EQ(room_box(view, 3), (cell_box{0, 0, 0, 0}));
    EXPECT_EQ(room_box(view, -1), (cell_box{0, 0, 0, 0}));
    auto exits = cells_of_room(view, 0);
    EXPECT_EQ(std::vector<grid_no>(exits.begin(), exits.end()), (std::vector<grid_no>{2, 6}));
    EXPECT_TRUE(cells_of_room(view, 3).empty());
    EXPECT_TRUE(cells_of_room(view, -1).empty());

    // A grid larger than the cells the view holds reads the default cell past them.
    set_grid_size(4, 4);
    EXPECT_EQ(room_at(view, {0, 3}), (std::pair<std::int32_t, grid_no>{-1, 12}));
    set_grid_size(0, 0);
}
