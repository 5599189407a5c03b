#include "battle/kit/hand_floor.h"
#include "battle/kit/null_device.h"
#include "battle/stratum/floor_holder.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/log.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvane;
using namespace orvane::stratum;
using ROGUE::Block;
using ROGUE::SCell;

namespace {

// Room 1 (index 0) on the left with one exit east, a passage to room 2 on the right.
layout_function_t joined_rooms()
{
    return [](ROGUE::CRogueMap& map) {
        test::draw_hand_floor(map, {"#########", "#11+++22#", "#11###22#", "#########"},
                              {{{Block::east, 3, 1}}, {{Block::west, 5, 1}}});
    };
}

std::uint32_t flags_at(const stratum_t& floor, std::int32_t x, std::int32_t y)
{
    return floor.map->cells[std::size_t(to_grid_no({x, y}))].flags();
}


class SightMarks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(holder.create(nullptr, nullptr, joined_rooms()));
        log_start();
    }
    void TearDown() override { set_grid_size(0, 0); }
    stratum_t& floor() { return *holder.floor(); }
    floor_holder_t holder;
};

constexpr std::uint16_t clear = 0x0000, white = 0xffff, dark = 0xf000;

// With a device the floor keeps its radar drawn from the marks.
class FloorRadar : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(holder.create(nullptr, nullptr, joined_rooms())); }
    void TearDown() override { set_grid_size(0, 0); }
    ROGUE::CRogueMap& map() { return *holder.floor()->map; }
    test::texels_t open() { return test::read_texels16(map().open_map); }

    test::null_device_scope device;
    floor_holder_t holder;
};

TEST_F(FloorRadar, a_new_floor_gets_its_radar_and_every_mark_redraws_the_open_map)
{
    ASSERT_NE(map().radar_map, nullptr);
    ASSERT_NE(map().open_map, nullptr);
    EXPECT_EQ(map().radar_cell_size, 8);
    EXPECT_EQ(map().radar_map->width, 72u);
    EXPECT_TRUE(open().all(clear));

    holder.floor()->mark_lit({1, 1}, 1);
    const test::texels_t lit = open();
    EXPECT_TRUE(lit.square_is(8, 8, 8, white)) << "the cell stood on";
    EXPECT_TRUE(lit.square_is(16, 16, 8, dark)) << "the square around it";
    EXPECT_TRUE(lit.square_is(24, 0, 8, white)) << "a wall beside an explored cell";
    EXPECT_TRUE(lit.square_is(48, 8, 8, clear)) << "the other room";

    holder.floor()->reveal_map();
    EXPECT_TRUE(open().square_is(48, 8, 8, dark));

    holder.floor()->clear_marks();
    EXPECT_TRUE(open().all(clear));

    holder.floor()->mark_lit_cells(std::vector<grid_no>{to_grid_no({6, 1}), to_grid_no({7, 2})});
    EXPECT_TRUE(open().square_is(48, 8, 8, white));
    EXPECT_TRUE(open().square_is(56, 16, 8, white));
}

TEST_F(FloorRadar, a_device_reset_draws_the_same_radar_again)
{
    holder.floor()->mark_room_seen(0);
    holder.floor()->mark_lit({2, 1}, 0);
    const test::texels_t radar = test::read_texels16(map().radar_map), before = open();
    ASSERT_FALSE(before.all(clear));

    ASSERT_EQ(D3D_GetApp()->Reset(nullptr), S_OK);
    ASSERT_NE(map().radar_map, nullptr);
    EXPECT_EQ(test::read_texels16(map().radar_map), radar);
    EXPECT_EQ(open(), before);
}

TEST(FloorRadarHeadless, a_floor_without_a_device_has_no_radar_and_marks_still_count)
{
    floor_holder_t holder;
    ASSERT_TRUE(holder.create(nullptr, nullptr, joined_rooms()));
    EXPECT_EQ(holder.floor()->map->radar_map, nullptr);
    holder.floor()->mark_lit({1, 1}, 0);
    EXPECT_EQ(holder.floor()->map->cells[std::size_t(to_grid_no({1, 1}))].flags(),
              ROGUE::SCell::flag_lit | ROGUE::SCell::flag_explored);
    set_grid_size(0, 0);
}

} // namespace

TEST_F(SightMarks, MarkingsAndTheStaleImageFlag)
{
    EXPECT_TRUE(floor().image_stale);
    floor().image_stale = false;
    floor().mark_lit({4, 1}, 1);
    EXPECT_EQ(flags_at(floor(), 4, 1), SCell::flag_lit | SCell::flag_explored);
    EXPECT_EQ(flags_at(floor(), 3, 0), SCell::flag_explored);
    EXPECT_EQ(flags_at(floor(), 6, 2), 0u);
    EXPECT_TRUE(floor().image_stale);

    // Lit and explored already: nothing changes, the image stays fresh.
    floor().image_stale = false;
    floor().mark_lit({4, 1}, 1);
    EXPECT_FALSE(floor().image_stale);
    floor().mark_lit({-1, 1}, 3);
    floor().mark_lit({9, 1}, 3);
    EXPECT_FALSE(floor().image_stale);

    floor().mark_room_seen(1);
    EXPECT_EQ(flags_at(floor(), 7, 2), SCell::flag_explored);
    EXPECT_EQ(flags_at(floor(), 8, 2), 0u); // rock beside the room is not in its area
    EXPECT_TRUE(floor().image_stale);
    floor().image_stale = false;
    floor().mark_room_seen(1); // the current room again
    EXPECT_FALSE(floor().image_stale);

    const grid_no cells[] = {to_grid_no({1, 2}), -1, to_grid_no({2, 2})};
    floor().mark_lit_cells(cells);
    EXPECT_EQ(flags_at(floor(), 1, 2), SCell::flag_lit | SCell::flag_explored);
    EXPECT_TRUE(floor().image_stale);

    floor().clear_marks();
    EXPECT_EQ(flags_at(floor(), 4, 1), 0u);
    EXPECT_EQ(floor().current_room, -1);
    floor().image_stale = false;
    floor().mark_room_seen(1); // marked again after clearing
    EXPECT_EQ(flags_at(floor(), 6, 1), SCell::flag_explored);
    EXPECT_TRUE(floor().image_stale);

    floor().image_stale = false;
    floor().reveal_map();
    EXPECT_EQ(flags_at(floor(), 0, 0), SCell::flag_revealed);
    EXPECT_TRUE(floor().image_stale);
}

TEST_F(SightMarks, FloorDump)
{
    floor_holder_t small;
    set_grid_size(0, 0);
    ASSERT_TRUE(small.create(nullptr, nullptr, [](ROGUE::CRogueMap& map) {
        test::draw_hand_floor(map, {"###", "#1#", "###"}, {{}});
    }));
    log_start();
    small.floor()->write_floor_dump();
    const std::string log = test::log_text();
    const std::string tail = "grid        (3,3)\r\n        ###\r\n        #0#\r\n        ###\r\n";
    ASSERT_GE(log.size(), tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
    EXPECT_EQ(log.substr(0, 35), std::string(33, '-') + "\r\n"); // the generator's dump first
}

TEST_F(SightMarks, SavedLayoutRoundTrip)
{
    floor().mark_lit({4, 1}, 1);
    floor().map->cells[0].set_block(77);
    std::vector<std::uint8_t> image;
    floor().map->Serialize(image);

    floor_holder_t rebuilt;
    ASSERT_TRUE(rebuilt.create(nullptr, nullptr, joined_rooms()));
    ASSERT_TRUE(rebuilt.floor()->restore_layout(image));
    ASSERT_EQ(rebuilt.floor()->map->cells.size(), floor().map->cells.size());
    for (std::size_t i = 0; i < floor().map->cells.size(); ++i)
        EXPECT_EQ(std::memcmp(&rebuilt.floor()->map->cells[i], &floor().map->cells[i], sizeof(SCell)), 0) << i;
    EXPECT_EQ(flags_at(*rebuilt.floor(), 4, 1), SCell::flag_lit | SCell::flag_explored);
    EXPECT_EQ(grid_cell_count, 36u);
    EXPECT_EQ(test::log_text(), "");
}

TEST_F(SightMarks, DamagedImagesAreRefused)
{
    std::vector<std::uint8_t> image;
    floor().map->Serialize(image);
    auto put = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    const std::size_t cells_at = 16 + 2 * 60 + 4 + 2 * 16 + 8; // the cell count
    std::vector<std::uint8_t> lengthened = image;
    lengthened.push_back(0);
    struct case_t {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    };
    const case_t cases[] = {
        {"empty", {}, "unknown version"},
        {"version 2", put(image, 0, 2), "unknown version"},
        {"truncated", std::vector<std::uint8_t>(image.begin(), image.end() - 1), "truncated areas"},
        {"lengthened", lengthened, "bytes past the end"},
        {"block count", put(image, 12, 3), "block count does not match the grid"},
        {"huge block count", put(image, 12, 0xFFFFFFFF), "truncated block grid"},
        {"grid", put(image, 4, 1), "block count does not match the grid"},
        {"cell count", put(image, cells_at, 35), "cell count does not match the floor"},
        {"floor size", put(put(image, cells_at - 8, 6), cells_at - 4, 6), "the image is of another floor"},
    };
    const std::vector<SCell> before = floor().map->cells;
    for (const auto& c : cases) {
        log_start();
        EXPECT_FALSE(floor().restore_layout(c.bytes)) << c.what;
        const std::string log = test::log_text();
        EXPECT_NE(log.find(std::string("error: saved floor layout refused: ") + c.fault), std::string::npos)
            << c.what << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what;
        EXPECT_EQ(std::memcmp(floor().map->cells.data(), before.data(), before.size() * sizeof(SCell)), 0);
        EXPECT_EQ(grid_width, 9u);
    }
}
