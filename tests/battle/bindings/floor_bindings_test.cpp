// The floor-table lookups, the live floor's answers and the dungeon's creation and restore.
#include "battle/bindings/floor_set_up.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/system/world/system.h"
#include "bindings_fixture.h"
#include "data/record/game_record.h"
#include "data/tables/lookups.h"
#include "foundation/log/log.h"
#include "script/script_variables.h"
#include "support/temp_folder.h"

using namespace orvane;

namespace {

struct recording_save_port_t : battle::set_up_save_port_t {
    void save(battle::set_up_save_t how) override { asked.push_back(how); }
    std::vector<battle::set_up_save_t> asked;
};

struct counting_start_port_t : battle::floor_start_port_t {
    void on_initialized(battle::system_t&) override { ++initialized; }
    int initialized = 0;
};

class FloorBindings : public test::BindingsTest {
protected:
    void SetUp() override
    {
        BindingsTest::SetUp();
        battle::install_set_up_save_port(&saves);
        battle::install_floor_start_port(&starts);
    }
    void TearDown() override
    {
        battle::install_set_up_save_port(nullptr);
        battle::install_floor_start_port(nullptr);
        data::set_maze_mode({});
        BindingsTest::TearDown();
    }

    recording_save_port_t saves;
    counting_start_port_t starts;
};

TEST_F(FloorBindings, DropTableNamesByModeAndDifficulty)
{
    struct case_t {
        std::int32_t kind, rank, difficulty;
        const char* name;
    };
    const case_t cases[] = {
        {0, 0, 1, "droppedinf_nml_dungeon_t+droppedinf_easy_t"},
        {0, 0, -1, "droppedinf_nml_dungeon_t+droppedinf_easy_t"},
        {0, 0, 0, "droppedinf_nml_dungeon_t+droppedinf_normal_t"},
        {0, 0, -2, "droppedinf_nml_dungeon_t+droppedinf_veryeasy_t"},
        {0, 0, 2, "droppedinf_nml_dungeon_t+droppedinf_nightmare_t"},
        {1, 1, 0, "droppedinf_kaeraz1_t+droppedinf_normal_t"},
        {1, 3, 0, "droppedinf_kaeraz2_t+droppedinf_normal_t"},
        {3, 2, 0, "droppedinf_kodoku1_t+droppedinf_normal_t"},
        {3, 4, 0, "droppedinf_nml_dungeon_t+droppedinf_normal_t"},
    };
    for (const case_t& c : cases) {
        data::set_maze_mode({c.kind, c.rank, 0, false});
        script::SetScriptVar("Difficulty", c.difficulty);
        EXPECT_EQ(floors().BTL_GetDropInfName(), c.name) << c.kind << ' ' << c.rank << ' ' << c.difficulty;
    }
}

// Fixture floors: 1 a boss floor of serial 0x25000001, 3 and 5 of serial 0x25000002.
TEST_F(FloorBindings, FloorTableLookups)
{
    EXPECT_EQ(floors().BTL_FindBossFloorSerial(1), 1);
    EXPECT_EQ(floors().BTL_FindBossFloorSerial(0x25000001), 1);
    EXPECT_EQ(floors().BTL_FindBossFloorSerial(3), 0);
    EXPECT_EQ(floors().BTL_GetStageID(3), 0x25000002);
    EXPECT_EQ(floors().BTL_GetFloorLevel(3), 7);
    EXPECT_EQ(floors().BTL_GetFloorNo(5), 5);
    EXPECT_EQ(floors().BTL_GetTerrain(3), 0x25000002) << "no terrain record bits";
}

TEST_F(FloorBindings, LookupsWithoutARow)
{
    EXPECT_EQ(floors().BTL_GetFloorNo(12345), 12345);
    EXPECT_EQ(floors().BTL_GetFloorLevel(12345), 0);
    EXPECT_EQ(floors().BTL_GetStageID(12345), 0);
    EXPECT_EQ(floors().BTL_GetTerrain(12345), 0);
    EXPECT_EQ(floors().BTL_FindBossFloorSerial(12345), 0);
    EXPECT_EQ(floors().BTL_GetFloorName(12345), nullptr);
}

TEST_F(FloorBindings, TheLiveFloorsAnswersNeedADungeon)
{
    EXPECT_FALSE(floors().BTL_IsRainFloor());
    EXPECT_FALSE(floors().BTL_IsSnowFloor());
    EXPECT_FALSE(floors().BTL_IsAccelHungry());
    EXPECT_FALSE(floors().BTL_IsStayEnemy());
    EXPECT_FALSE(floors().BTL_LoadStratum(false));
    EXPECT_FALSE(floors().BTL_LoadRawStratum(1, nullptr, false));
    EXPECT_EQ(floors().BTL_GetRoomSizeX(), 0);

    ASSERT_TRUE(floors().BTL_Initialize(false));
    battle::system_t& system = *battle::current_system();
    system.environment = std::make_unique<std::uint32_t>(1u | 1u << 10);
    EXPECT_TRUE(floors().BTL_IsRainFloor());
    EXPECT_FALSE(floors().BTL_IsSnowFloor());
    EXPECT_TRUE(floors().BTL_IsAccelHungry());
    EXPECT_TRUE(floors().BTL_IsStayEnemy()) << "the enemies have not moved twice yet";
    system.en_turns = 2;
    EXPECT_FALSE(floors().BTL_IsStayEnemy()) << "no enemy on the floor";
}

TEST_F(FloorBindings, TheSetUpEndsWithTheSaveTheDungeonAllows)
{
    floors().BTL_Initialized();
    ASSERT_TRUE(floors().BTL_Initialize(false));
    floors().BTL_Initialized();
    battle::current_system()->save_disabled = true;
    floors().BTL_Initialized();
    EXPECT_EQ(saves.asked, (std::vector<battle::set_up_save_t>{battle::set_up_save_t::when_requested,
                                                              battle::set_up_save_t::always,
                                                              battle::set_up_save_t::none}));
    EXPECT_EQ(starts.initialized, 2);
}

TEST_F(FloorBindings, ASecondRestoreFindsNothing)
{
    log_start();
    EXPECT_FALSE(floors().BTL_HasRestore());
    EXPECT_FALSE(floors().BTL_RestoreData());
    data::game_record().battle.restore({1, 2, 3});
    EXPECT_TRUE(floors().BTL_HasRestore());
    EXPECT_FALSE(floors().BTL_RestoreData());
    EXPECT_FALSE(floors().BTL_HasRestore()) << "the first call took the saved floor";
    EXPECT_EQ(battle::current_system(), nullptr);
    EXPECT_FALSE(floors().BTL_RestoreData());
    EXPECT_NE(test::read_file_bytes(log_file_path()).find("the saved floor is damaged"), std::string::npos);
}

} // namespace
