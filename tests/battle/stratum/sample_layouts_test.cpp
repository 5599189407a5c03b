#include "battle/kit/golden.h"
#include "battle/layout/floor_report.h"
#include "battle/layout/layout_checks.h"
#include "battle/stratum/floor_holder.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace orvane;
using namespace orvane::stratum;

namespace {

class SampleLayouts : public ::testing::Test {
protected:
    void SetUp() override { test::use_sample_tables(); }
};

Xorshift::xorshift128_t sweep_seeds(std::uint32_t i)
{
    return {0x243F6A88u ^ i, 0x85A308D3u + i * 0x9E3779B9u, 0x13198A2Eu, 0x03707344u ^ (i << 7)};
}

// Floor sizes the row's block bounds allow, after the generator's clamps.
void expect_floor_size_within(const ROGUE::CRogueMap& map, const roominf_t& row)
{
    // Packed members are read as values, never bound to references.
    const std::int32_t w_min = std::max(7, +row.block_min_width), h_min = std::max(7, +row.block_min_height);
    const std::int32_t w_max = std::max(w_min, +row.block_max_width), h_max = std::max(h_min, +row.block_max_height);
    EXPECT_GE(map.floor_width, row.block_columns * (w_min + 1));
    EXPECT_LE(map.floor_width, row.block_columns * (w_max + 1));
    EXPECT_GE(map.floor_height, row.block_rows * (h_min + 1));
    EXPECT_LE(map.floor_height, row.block_rows * (h_max + 1));
}


} // namespace

TEST_F(SampleLayouts, SeedSweepHoldsTheInvariants)
{
    // The sample levels, the exact key of the last floor, and a key without a row (the
    // built-in parameters).
    for (std::uint32_t key : {1u, 5u, 10u, 1001u, 5000u}) {
        for (std::uint32_t i = 0; i < 25; ++i) {
            const Xorshift::xorshift128_t seeds = sweep_seeds(i);
            Xorshift::xorshift128_t copy = seeds;
            const roominf_t row = pick_room_params(key, copy).value_or(default_room_params());
            ROGUE::CRogueMap map, again;
            CreateRogueMap(map, key, seeds);
            const Xorshift::xorshift128_t after = program_random();
            SCOPED_TRACE("key " + std::to_string(key) + " seed " + std::to_string(i));
            test::expect_connected(map);
            expect_floor_size_within(map, row);
            EXPECT_GE(std::int32_t(map.rooms.size()), std::min(+row.room_count_min, +row.room_count_max));
            EXPECT_LE(std::int32_t(map.rooms.size()), std::max(+row.room_count_min, +row.room_count_max));
            CreateRogueMap(again, key, seeds);
            EXPECT_EQ(test::blob_of(map), test::blob_of(again));
            EXPECT_EQ(program_random().w, after.w);
            EXPECT_EQ(program_random().x, after.x);
        }
    }
}

// Golden layouts guard the exact sequence of draws (a change that moves one draw changes them)
// and the floor object's passages.
// ORVANE_REGENERATE_GOLDENS=1 writes them again.
TEST_F(SampleLayouts, GoldenLayouts)
{
    struct case_t {
        const char* name;
        Xorshift::xorshift128_t seeds;
        std::uint32_t key;
        std::int32_t mode;
    };
    const case_t cases[] = {
        {"layout_builtin", {1, 2, 3, 4}, 5000, 0},
        {"layout_level1", {0x01234567u, 0x89ABCDEFu, 0x0F1E2D3Cu, 0x4B5A6978u}, 1, 0},
        {"layout_level5", {0xDEADBEEFu, 0x12345678u, 0xCAFEF00Du, 0x0BADF00Du}, 5, 0},
        {"layout_level10", {7, 11, 13, 17}, 10, 0},
        {"layout_last_floor", {0x31415926u, 0x53589793u, 0x23846264u, 0x33832795u}, 1001, 0},
        {"layout_plain", {1, 2, 3, 4}, 10, 1},
    };
    for (const auto& c : cases) {
        floor_holder_t holder;
        ASSERT_TRUE(holder.create_floor(c.seeds, nullptr, nullptr, c.mode, c.key));
        stratum_t& floor = *holder.floor();
        std::string text = "key " + std::to_string(c.key) + ", mode " + std::to_string(c.mode) + "\n"
            + ROGUE::floor_report(*floor.map);
        for (const std::string& line : floor.floor_picture())
            text += line + "\n";
        text += "passages (room a, room b: cells)\n";
        for (const auto& [rooms, passage] : floor.passages) {
            text += std::to_string(passage.room_a) + ", " + std::to_string(passage.room_b) + ":";
            for (grid_no cell : passage.cells)
                text += " " + std::to_string(cell);
            text += "\n";
        }
        SCOPED_TRACE(c.name);
        test::expect_golden(std::filesystem::path(ORVANE_LAYOUT_GOLDENS) / (std::string(c.name) + ".txt"), text);
    }
}
