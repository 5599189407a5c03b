#include "battle/stratum/field_table.h"
#include "battle/stratum/room_table.h"
#include "data/tables/tables.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

using namespace orvane;
using namespace orvane::stratum;

namespace {

class StratumTables : public ::testing::Test {
protected:
    void SetUp() override { test::use_stratum_tables(); }
    void TearDown() override { test::use_stratum_tables(); }

    // Replaces a table file with bytes that are no table.
    static void damage(const char* data_name)
    {
        std::ofstream(test::stratum_data_folder() / (std::string(data_name) + ".dat"), std::ios::binary) << "FLD1xx";
        info::room_table().unload();
        info::field_table().unload();
    }
};

Xorshift::xorshift128_t state_of(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w)
{
    Xorshift::xorshift128_t state;
    state.x = x, state.y = y, state.z = z, state.w = w;
    return state;
}

// The room row's block_columns tells the fixture rows apart (key 3: 31 and 32).
std::int32_t picked(std::uint32_t key, Xorshift::xorshift128_t state = state_of(1, 2, 3, 4))
{
    auto row = pick_room_params(key, state);
    return row ? row->block_columns : -1;
}

} // namespace

TEST_F(StratumTables, RoomRowsSortByKeyKeepingFileOrder)
{
    auto rows = info::room_table().rows();
    std::vector<std::int32_t> order;
    for (const auto& row : rows)
        order.push_back(row.block_columns);
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 31, 32, 10, 100, 3, 3, 4}));
    const roominf_t* at = find_room_row_at_least(rows.data(), rows.data() + rows.size(), 4);
    EXPECT_EQ(+at->key, 10u); // packed members are compared as values, never bound to references
}

TEST_F(StratumTables, RoomRowOfAKey)
{
    struct case_t {
        std::uint32_t key;
        std::int32_t row;
    };
    // Levels take their own row, else the next greater level, else the last level; ids match
    // exactly.
    const case_t cases[] = {{1, 1}, {0, 1}, {2, 31}, {10, 10}, {11, 10}, {999, 10}, {1000, 100}, {1001, -1},
                            {0xFFFFFFFF, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(picked(c.key), c.row) << c.key;
}

TEST_F(StratumTables, EqualLevelKeysAreDrawnFromTheGivenState)
{
    // The first draw from {1, 2, 3, 4}: t = 1 ^ 1 << 11 = 2049, w = 4 ^ 2049 ^ 2049 >> 8 = 2061,
    // odd, so the second of the two rows.
    auto state = state_of(1, 2, 3, 4);
    auto row = pick_room_params(3, state);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->block_columns, 32);
    EXPECT_EQ(state.w, 2061u);
    EXPECT_EQ(state.x, 2u);

    // One row of a key takes no draw.
    auto untouched = state_of(1, 2, 3, 4);
    pick_room_params(1, untouched);
    pick_room_params(2, untouched);
    EXPECT_EQ(untouched.w, 4u);

    std::set<std::int32_t> reached;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        auto first = state_of(seed, 7, 11, 13);
        EXPECT_EQ(picked(3, first), picked(3, first));
        reached.insert(picked(3, first));
    }
    EXPECT_EQ(reached, (std::set<std::int32_t>{31, 32}));
}

TEST_F(StratumTables, FieldNamesMatchInAnyCase)
{
    for (const char* key : {"cave\\lake", "CAVE\\LAKE", "Cave\\Lake"}) {
        fieldinf_t row = find_field_info(key);
        EXPECT_EQ(+row.terrain, 0x2D000001u) << key;
        EXPECT_EQ(+row.value, 2.25);
        EXPECT_EQ(+row.snow_chance, 0.125f);
        EXPECT_EQ(+row.rain_chance, 0.5f);
        EXPECT_TRUE(row.adds_render_flag());
        EXPECT_TRUE(row.tall_border());
        EXPECT_EQ(row.stop_permissions(), 9);
    }
    // Full-width letters change case; a trail byte that looks like a letter does not.
    // Code page 932: "ツａ" and "ツＡ".
    EXPECT_EQ(+find_field_info("\x83\x63\x82\x81").terrain, 0x2D000003u);
    EXPECT_EQ(+find_field_info("\x83\x63\x82\x60").terrain, 0x2D000003u);
    bool stored_upper = false;
    for (const auto& row : info::field_table().rows())
        stored_upper = stored_upper || row.name_text() == "\x83\x63\x82\x60";
    EXPECT_TRUE(stored_upper);
}

TEST_F(StratumTables, FieldDefaultsAndSpecialRows)
{
    fieldinf_t mist = find_field_info("MIST");
    EXPECT_EQ(+mist.terrain, 0x2D000002u);
    EXPECT_EQ(+mist.value, 1.5); // the default row's
    EXPECT_TRUE(mist.tall_border());
    EXPECT_FALSE(mist.adds_render_flag());

    for (const char* key : {"", "nothere", "special", "a name longer than sixteen bytes"})
        EXPECT_EQ(+find_field_info(key).terrain, 0x2D000000u) << key;
    EXPECT_EQ(+find_field_info(":").terrain, fieldinf_t::special_terrain);
    EXPECT_EQ(+default_field_info().value, 1.5);
}

TEST_F(StratumTables, DamagedTablesAnswerNothing)
{
    damage("btRoom");
    damage("btField");
    auto state = state_of(1, 2, 3, 4);
    EXPECT_FALSE(pick_room_params(3, state));
    EXPECT_FALSE(pick_room_params(1000, state));
    fieldinf_t row = find_field_info("cave\\lake");
    EXPECT_EQ(+row.terrain, 0u);
    EXPECT_EQ(+row.value, 0.0);
    EXPECT_EQ(default_field_info().name_text(), "");
}
