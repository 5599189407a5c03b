#include "battle/logic/ranges/range_store.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/world/system.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "floor_fixture.h"

#include <lua.hpp>

using namespace orvane;
using namespace orvane::battle;

namespace {

using FloorChange = test::FloorTest;
using FloorLoad = test::FloorTest;

using test::word;

// btConfig with only the monster-floor chance (id 78).
void write_monster_chance(const std::string& chance)
{
    std::string config = "[";
    for (int i = 0; i < 78; ++i)
        config += "null, ";
    test::FloorTest::write_config(config + chance + "]");
}

system_t& new_system()
{
    EXPECT_TRUE(initialize(false, true));
    return *current_system();
}

} // namespace

TEST_F(FloorChange, NextFloor)
{
    struct case_t {
        const char* what;
        std::int32_t id;
        std::uint32_t word;
        std::int32_t jump;
        std::int32_t monster_request;
        bool skip_boss, extra_floor, to_event;
        bool result;
        std::int32_t next_id;
        std::uint32_t next_word;
    };
    const case_t cases[] = {
        {"no floor", 1001, 0, 5, 0, false, false, false, false, 1001, 0},
        // At chance 0 only the request makes a monster floor.
        {"to the event", 1001, word(1, 0, 0x01), 0, 0, false, true, true, true, 1001, word(1, 4, 0x01)},
        {"monster request", 1001, word(1, 0), 0, 1, false, true, false, true, 1001, word(1, 1)},
        {"no monster drawn", 1001, word(1, 0), 0, 0, false, true, false, true, 1002, word(2, 0, 0x61)},
        {"extra on a boss floor stays", 1005, word(5, 3, 0x04), 0, 1, false, true, false, true, 1005,
         word(5, 3, 0x04)},
        {"rest then its boss", 1004, word(4, 2, 0x02), 0, 1, false, false, false, true, 1004, word(4, 3)},
        {"rest skipping the boss", 1004, word(4, 2, 0x02), 0, 0, true, false, false, true, 1005, word(5, 3, 0x04)},
        {"event then normal", 1001, word(1, 4, 0x01), 0, 0, false, false, false, true, 1001, word(1, 0, 0x01)},
        {"next row", 1002, word(2, 0), 0, 0, false, false, false, true, 1003, word(3, 0, 0x01)},
        {"a boss row gets its rest floor", 1003, word(3, 0), 0, 0, false, false, false, true, 1004,
         word(4, 2, 0x02)},
        {"jump request 1003 searches after 1002", 1001, word(1, 0), 1003, 0, false, false, false, true, 1003,
         word(3, 0, 0x01)},
        {"past the missing 1006", 1005, word(5, 3), 0, 0, false, false, false, true, 1007, word(7, 0)},
        {"after the last row", 3003, word(3, 0), 0, 0, false, false, false, false, 3003, word(3, 0)},
    };
    write_monster_chance("0.0");
    for (const case_t& c : cases) {
        enter(c.id, c.word);
        data::set_variable(33, c.jump);
        data::set_variable(22, c.monster_request);
        data::change_dungeon_record().marker = 3;
        data::change_dungeon_record().reveal_word = 9;
        EXPECT_EQ(next_floor(c.skip_boss, c.extra_floor, c.to_event), c.result) << c.what;
        EXPECT_EQ(data::get_variable(7), c.next_id) << c.what;
        EXPECT_EQ(floor_word(), c.next_word) << c.what;
        EXPECT_EQ(data::get_variable(33), 0) << c.what;
        EXPECT_EQ(data::dungeon_record().marker, 0) << c.what;
        EXPECT_EQ(data::dungeon_record().reveal_word, 0u) << c.what;
    }
}

TEST_F(FloorChange, MonsterFloorAtChanceOneKeepsTheFloor)
{
    write_monster_chance("1.0");
    enter(1002, word(2, 0, 0x61), 12);
    EXPECT_TRUE(next_floor(false, true, false));
    EXPECT_EQ(floor_word(), word(2, 1, 0x61));
    EXPECT_EQ(data::get_variable(7), 1002);
    EXPECT_EQ(data::dungeon_record().floor_id, 1002);
    // Without the extra floor the monster floor moves on by id.
    EXPECT_TRUE(next_floor(false, false, false));
    EXPECT_EQ(data::get_variable(7), 1003);
    EXPECT_EQ(data::get_variable(22), 0);
}

TEST_F(FloorLoad, LayoutByFloorType)
{
    struct case_t {
        const char* what;
        std::int32_t id;
        std::uint32_t word;
        std::int32_t kind; // of stratum_source
        std::int32_t width, depth;
    };
    const case_t cases[] = {
        {"normal: generated", 1001, word(1, 0), 1, 0, 0},
        {"fixed layout flag", 1002, word(2, 0, 0x61), 2, 12, 9},
        {"fixed sizes without the flag", 1004, word(4, 0), 1, 0, 0},
        {"rest", 1004, word(4, 2, 0x02), 2, 5, 5},
        {"boss with sizes", 1004, word(4, 3), 2, 14, 10},
        {"boss without a second size", 1005, word(5, 3, 0x04), 1, 15, 11}, // room row 1's size
        {"rescue", 1001, word(1, 5), 2, 9, 9},
    };
    for (const case_t& c : cases) {
        enter(c.id, c.word, 4);
        system_t& system = new_system();
        EXPECT_TRUE(system.load_stratum(false)) << c.what;
        ASSERT_NE(system.stratum_holder->floor(), nullptr) << c.what;
        ASSERT_NE(system.stratum_source, nullptr) << c.what;
        EXPECT_EQ(system.stratum_source->kind, c.kind) << c.what;
        EXPECT_EQ(system.stratum_source->ver, 2);
        EXPECT_EQ(system.floor_info->layout_a, c.width) << c.what;
        EXPECT_EQ(system.floor_info->layout_b, c.depth) << c.what;
        EXPECT_EQ(system.floor_info->floor_id, c.id);
        EXPECT_EQ(system.floor_info->floor_extra, 4);
        if (c.kind == 2) {
            EXPECT_EQ(system.stratum_source->x, c.width);
            EXPECT_EQ(system.stratum_source->z, c.depth);
        }
        release_process();
    }
}

TEST_F(FloorLoad, RandomlySizedRoomsForMonsterAndEventFloors)
{
    for (std::uint32_t type : {1u, 4u}) {
        enter(1001, word(1, type));
        system_t& system = new_system();
        EXPECT_TRUE(system.load_stratum(false));
        EXPECT_EQ(system.stratum_source->kind, 1);
        EXPECT_EQ(system.stratum_source->rank, 1);
        EXPECT_GE(system.floor_info->layout_a, 10);
        EXPECT_LE(system.floor_info->layout_a, 20);
        EXPECT_GE(system.floor_info->layout_b, 10);
        EXPECT_LE(system.floor_info->layout_b, 20);
        release_process();
    }
}

// The range table is read with the floor, so that a fight's first frames read no file for it.
TEST_F(FloorLoad, TheRangeTableIsReadWithTheFloor)
{
    logic::reset_range_table();
    enter(1001, word(1, 0));
    system_t& system = new_system();
    ASSERT_TRUE(system.load_stratum(false));
    EXPECT_FALSE(logic::range_store().needs_load);
    release_process();
}

TEST_F(FloorLoad, FailedLoadsChangeNoFloorDescription)
{
    enter(1002, word(2, 0, 0x61));
    system_t& system = new_system();
    ASSERT_TRUE(system.load_stratum(false));
    stratum::stratum_t* floor = system.stratum_holder->floor();
    const string_t name = system.stratum_source->name;
    EXPECT_EQ(std::string(name.view()), "grotto\\grotto");

    // A second load: the holder keeps its floor, and the save still describes it.
    enter(1004, word(4, 3));
    EXPECT_FALSE(system.load_stratum(false));
    EXPECT_FALSE(system.load_random_layout(0, 5, string_t("other"), 2, false));
    EXPECT_EQ(system.stratum_holder->floor(), floor);
    EXPECT_EQ(system.stratum_source->kind, 2);
    EXPECT_EQ(system.stratum_source->x, 12);
    EXPECT_EQ(std::string(system.stratum_source->name.view()), "grotto\\grotto");
    EXPECT_EQ(system.floor_info->layout_a, 12);
    EXPECT_EQ(system.floor_info->layout_b, 9);

    // No floor row: false before any layout.
    release_process();
    enter(999, word(9, 0));
    system_t& other = new_system();
    other.item_reference = nullptr;
    EXPECT_FALSE(other.load_stratum(false));
    EXPECT_EQ(other.stratum_holder->floor(), nullptr);
    EXPECT_EQ(other.stratum_source, nullptr);
    EXPECT_FALSE(other.item_reference.has_value());
    EXPECT_EQ(*other.environment, 0u);
}

TEST_F(FloorLoad, RenderFlagsFollowTheFieldRow)
{
    struct case_t {
        std::int32_t id;
        std::uint32_t word;
        std::uint32_t flags;
    };
    const case_t cases[] = {{1001, word(1, 0), 5}, {1003, word(3, 0), 1}};
    for (const case_t& c : cases) {
        enter(c.id, c.word);
        system_t& system = new_system();
        ASSERT_TRUE(system.load_stratum(false));
        EXPECT_EQ(system.implement->render_flags, c.flags) << c.id;
        release_process();
    }
}

TEST_F(FloorLoad, Environment)
{
    struct case_t {
        const char* what;
        std::int32_t id;
        std::uint32_t word;
        std::int32_t seen; // variable 36 before
        std::uint32_t environment;
        std::int32_t seen_after;
    };
    const case_t cases[] = {
        {"first rain", 1001, word(1, 0), 0, 0x301, 2},
        {"rain again on a boss floor", 1001, word(1, 3), 2, 0x201, 2},
        {"first snow, terrain flag", 1003, word(3, 0), 2, 0x702, 6},
        {"snow again on a boss floor", 1003, word(3, 3), 6, 0x602, 6},
        {"a rest floor has no weather", 1003, word(3, 2), 0, 0, 0},
        {"the row allows no weather", 1005, word(5, 3), 0, 0x200, 0},
        {"no terrain row", 1007, word(7, 0), 0, 0, 0},
        {"no floor row", 999, word(9, 0), 0, 0, 0},
    };
    for (const case_t& c : cases) {
        enter(c.id, c.word);
        data::set_variable(36, c.seen);
        system_t& system = new_system();
        system.load_stratum(false);
        EXPECT_EQ(*system.environment, c.environment) << c.what;
        EXPECT_EQ(data::get_variable(36), c.seen_after) << c.what;
        release_process();
    }
    // The special field style has no weather either.
    enter(1001, word(1, 0));
    floor_info_t special;
    special.floor_word = word(1, 0);
    special.floor_row = info::find_floor(1001);
    special.style = 3;
    EXPECT_EQ(new_system().compute_environment(special), 0u);
    EXPECT_EQ(data::get_variable(36), 0);
}

TEST_F(FloorLoad, StageRankIsAskedOncePerSystem)
{
    enter(1001, word(1, 0));
    system_t& system = new_system();
    EXPECT_EQ(system.stage_rank(), 1); // no script state: the default
    lua_State* L = luaL_newstate();
    ASSERT_EQ(luaL_dostring(L, "asked = 0 function BTL_GetStageRank(serial) asked = asked + 1 "
                               "if serial == 0x25000101 then return 4 end return 0 end"),
              0);
    system.lua = L;
    system.floor_info->floor_row = info::find_floor(1001);
    system.stage_rank_cache = 0;
    EXPECT_EQ(system.stage_rank(), 4);
    EXPECT_EQ(system.stage_rank(), 4);
    lua_getglobal(L, "asked");
    EXPECT_EQ(lua_tointeger(L, -1), 1);
    lua_pop(L, 1);
    system.floor_info->floor_row = info::find_floor(1002);
    system.stage_rank_cache = 0;
    EXPECT_EQ(system.stage_rank(), 1); // an answer below 1
    system.lua = nullptr;
    lua_close(L);
}
