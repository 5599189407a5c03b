#include "battle/system/world/battle_creation.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/floors/reference_floors.h"
#include "battle/system/world/system.h"
#include "data/tables/lookups.h"
#include "floor_fixture.h"
#include "support/temp_folder.h"

#include <string>

using namespace orvane;
using namespace orvane::battle;

namespace {

using FloorLookups = test::FloorTest;

using test::word;

floor_info_t info_of(std::int32_t id)
{
    floor_info_t info;
    info.floor_id = id;
    info.floor_row = info::find_floor(id);
    return info;
}

std::int32_t id_of(const info::floorinf_t* row)
{
    return row ? row->id : -1;
}

} // namespace

TEST_F(FloorLookups, InitFloorRecordsTheMazeModeAndEntersTheFloor)
{
    struct case_t {
        std::int32_t id;
        std::int32_t maze;
        std::int32_t serial;
        std::int32_t kind;
        std::int32_t rank;
        std::uint32_t word;
        std::int32_t floor;
        std::int32_t level;
    };
    const case_t cases[] = {
        {1001, 0, 0x25000101, 0, 0, word(1, 0), 1001, 11},
        {1001, 1, 0x25000101, 0, 0, word(1, 0), 1001, 11},       // not a maze-like family
        {2001, 0, 0x25100008, 0, 0, word(1, 0), 2001, 21},       // maze 0 clears the mode
        {0x25100008, 5, 0x25100008, 1, 1, word(1, 0), 2001, 21}, // by serial
        {2002, 1, 0x25100009, 1, 2, word(2, 3), 2002, 22},       // a rest row is a boss floor here
        {2003, 1, 0x2510000A, 3, 3, word(3, 3), 2003, 23},       // and a boss row gets no rest floor
        {1004, 0, 0x25000104, 0, 0, word(4, 2, 0x02), 1004, 14}, // a rest floor before the boss
        {1005, 0, 0x25000105, 0, 0, word(5, 3, 0x04), 1005, 15}, // unless the row says no rest
    };
    for (const case_t& c : cases) {
        data::set_variable(22, 1);
        EXPECT_EQ(init_floor(c.id, c.maze, 7, true), c.serial) << c.id;
        const info::maze_mode_t mode = data::maze_mode();
        EXPECT_EQ(mode.kind, c.kind) << c.id;
        EXPECT_EQ(mode.rank, c.rank) << c.id;
        EXPECT_EQ(mode.sub, 7);
        EXPECT_TRUE(mode.flag);
        EXPECT_EQ(std::uint32_t(data::get_variable(6)), c.word) << c.id;
        EXPECT_EQ(data::get_variable(7), c.floor) << c.id;
        EXPECT_EQ(data::get_variable(18), c.level) << c.id;
        EXPECT_EQ(data::get_variable(22), 0) << c.id;
    }
}

TEST_F(FloorLookups, InitFloorOfAnUnknownIdLogsAndChangesNoFloor)
{
    enter(1001, word(1, 0), 11);
    EXPECT_EQ(init_floor(999, 1, 4, true), 0);
    EXPECT_NE(log_text().find("battle\\btSystem(6352): error: floor not found. 3e7\r\n"), std::string::npos)
        << log_text();
    EXPECT_EQ(data::get_variable(7), 1001);
    EXPECT_EQ(floor_word(), word(1, 0));
    EXPECT_EQ(data::maze_mode().rank, 0);
    EXPECT_EQ(data::maze_mode().sub, 4);
}

TEST_F(FloorLookups, EntryFloorOfASerial)
{
    struct case_t {
        std::int32_t value;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {3002, 3001},       // its serial names the first floor of that serial
        {3001, 3001},
        {0x25000300, 3001}, // a serial itself
        {3003, 0},          // a serial outside the serial range
        {999, 0},
        {0x25FFFFFF, 0},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(find_entry_floor_serial(c.value), c.expected) << std::hex << c.value;
}

TEST_F(FloorLookups, TerrainIsTheFieldRowOfTheTerrainNameOrTheDefault)
{
    struct case_t {
        std::int32_t floor;
        std::uint32_t terrain;
    };
    const case_t cases[] = {{1001, 0x2D000001}, {1003, 0x2D000002}, {1007, 0}, {3001, 0}};
    for (const case_t& c : cases)
        EXPECT_EQ(terrain(*info::find_floor(c.floor)).terrain, c.terrain) << c.floor;
}

TEST_F(FloorLookups, FloorNames)
{
    struct case_t {
        std::int32_t floor;
        const char* name;
    };
    const case_t cases[] = {
        {1001, "Grotto"},
        {1003, "The Snowfield"}, // the name takes the prefix
        {1002, "Depths"},        // takes it, but never
        {1004, ""},              // no name text
        {999, ""},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(std::string(get_floor_name(c.floor).view()), c.name) << c.floor;
}

TEST_F(FloorLookups, FloorNamesInTheFormatOfTheCurrentFloorType)
{
    struct case_t {
        std::uint32_t word;
        const char* name;
    };
    const case_t cases[] = {
        {word(7, 0), "Grotto 7F"},
        {word(7, 2), "Rest Grotto"},
        {word(12, 3, 0x02), "Grotto B12F"},
        {word(7, 1), "Grotto"}, // no format for monster floors
        {word(7, 5), "Grotto%s%n"}, // a template with stray conversions stays literal
        {0, "Grotto 0F"},
    };
    for (const case_t& c : cases) {
        data::set_variable(6, std::int32_t(c.word));
        EXPECT_EQ(std::string(get_floor_name_ex(1001).view()), c.name) << std::hex << c.word;
    }
    EXPECT_EQ(std::string(get_floor_name_ex(1004).view()), "");
}

TEST_F(FloorLookups, OppositeDirection)
{
    const stratum::cell_box player = stratum::cell_box::single({5, 5});
    struct case_t {
        std::int32_t x; // script coordinates: grid - 2
        std::int32_t y;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {3, 3, -1},                       // the player's own cell
        {3, 6, 0},                        // the player straight north
        {0, 3, 2},                        // east
        {3, 0, 4},                        // south
        {6, 3, 6},                        // west
        {0, 0, 3},                        // south-east
        {-2147483647 - 1, 3, -1},         // an unset coordinate
    };
    for (const case_t& c : cases)
        EXPECT_EQ(opposite_dir(&player, c.x, c.y, 0), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(opposite_dir(nullptr, 3, 3, 0), 4);
}

TEST_F(FloorLookups, FloorAtOffsetFallsBackTowardsTheCurrentFloor)
{
    struct case_t {
        std::int32_t current;
        std::int32_t offset;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {1001, 0, 1001},    {1001, 2, 1003},  {1005, 1, 1005},      // 1006 is missing
        {1005, 3, 1007},    {1007, 3, 1007},                         // the last floor
        {1004, 3, 1007},    {1004, -2, 1002}, {1003, -5, 1001},
        {2001, -1, 2001},   {2001, -995, 2001}, // never into another dungeon (1007)
        {1001, 127, 1007},
        {1001, -2147483647 - 1, 1001},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(id_of(floor_at_offset(info_of(c.current), c.offset)), c.expected) << c.current << " " << c.offset;
    EXPECT_EQ(floor_at_offset(info_of(999), 0), nullptr);
}

TEST_F(FloorLookups, SummonValetsCountFamiliesOnce)
{
    auto valets_of = [](std::initializer_list<std::pair<std::int32_t, bool>> entries) {
        data::valet_map_t valets;
        for (auto [id, removed] : entries)
            valets[id].removed = removed;
        return valets;
    };
    // 10 and 13 are one family (byte 74 bit 3), 20 is not in a family, 77 has no row.
    EXPECT_EQ(count_summon_valets(valets_of({{10, false}, {13, false}})), 1);
    EXPECT_EQ(count_summon_valets(valets_of({{10, false}, {13, false}, {20, false}, {77, false}})), 3);
    EXPECT_EQ(count_summon_valets(valets_of({{10, true}, {13, false}})), 1);
    EXPECT_EQ(count_summon_valets(valets_of({{20, true}})), 0);
    EXPECT_EQ(count_summon_valets({}), 0);
}

TEST_F(FloorLookups, ReferenceFloorsByDifficultyOffsetsAreCachedPerFloor)
{
    ASSERT_TRUE(initialize(false, true));
    system_t& system = *current_system();
    struct case_t {
        std::int32_t difficulty;
        std::int32_t floor;
        std::uint32_t number;
        std::int32_t item;
        std::int32_t trap;
        std::int32_t reward;
        std::int32_t bonus;
    };
    // Difficulty 0: item limits 3, 6, 10; difficulty 1: an item table that ends at once.
    const case_t cases[] = {
        {0, 1002, 2, 1003, 1003, 1004, 1001},
        {0, 1004, 4, 1005, 1005, 1005, 1003},   // the second limit; 1006 is missing
        {0, 1004, 11, 1004, 1005, 1005, 1003},  // no limit reached: offset 0
        {0, 1004, 40000, 1004, 1005, 1005, 1003}, // above every signed limit
        {0, 2002, 2, 2001, 2003, 2002, 2003},   // family 2 takes the third offsets
        {0, 2003, 2, 2003, 2003, 2002, 2003},   // family 3 takes the fourth
        {1, 1002, 2, 1002, 1001, 1003, 1005},
    };
    for (const case_t& c : cases) {
        system.difficulty = info::find_difficulty(c.difficulty);
        *system.floor_info = info_of(c.floor);
        system.floor_info->floor_word = c.number;
        system.item_reference.reset();
        system.trap_reference.reset();
        system.reward_reference.reset();
        system.bonus_reference.reset();
        EXPECT_EQ(id_of(item_reference_floor(system)), c.item) << c.floor << " " << c.number;
        EXPECT_EQ(id_of(trap_reference_floor(system)), c.trap) << c.floor;
        EXPECT_EQ(id_of(reward_reference_floor(system)), c.reward) << c.floor;
        EXPECT_EQ(id_of(bonus_reference_floor(system)), c.bonus) << c.floor;
    }
    // A cached row stands, also a null one.
    *system.floor_info = info_of(1001);
    EXPECT_EQ(id_of(item_reference_floor(system)), 1002);
    system.trap_reference = nullptr;
    EXPECT_EQ(trap_reference_floor(system), nullptr);
    // A floor load empties every cache.
    system.clear_reference_floors();
    EXPECT_FALSE(system.bonus_reference || system.reward_reference || system.trap_reference || system.item_reference);
}

TEST(SkillRows, BaseRangeIdJoinsTheVariantRanges)
{
    struct case_t {
        std::int32_t range;
        std::int32_t expected;
    };
    const case_t cases[] = {{0x220000F6, 0x220000F0}, {0x220000F7, 0x220000F0}, {0x220000F0, 0x220000F0},
                            {0x220000F5, 0x220000F5}, {0x220000F8, 0x220000F8}};
    for (const case_t& c : cases) {
        info::skillinf_t row{};
        row.area_range = c.range;
        EXPECT_EQ(row.base_range_id(), c.expected);
    }
}
