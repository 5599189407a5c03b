#include "battle/system/world/battle_creation.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/system/world/caller_script.h"
#include "battle/system/battle_fixture.h"
#include "data/record/game_record.h"
#include "data/record/run_records.h"
#include "data/record/scenario_globals.h"
#include "foundation/log/log.h"
#include "platform/fs/folders.h"
#include "script/script_files.h"
#include "script/script_host.h"
#include "script/script_stack.h"
#include "support/temp_folder.h"

#include <lua.hpp>

using namespace orvane;
using namespace orvane::battle;

namespace {

using BattleSystem = test::BattleTest;

system_t& started_battle(bool flag = false)
{
    EXPECT_TRUE(initialize(flag, true));
    system_t* system = current_system();
    EXPECT_NE(system, nullptr);
    return *system;
}

TEST_F(BattleSystem, TheUnitsNotedAsChangedEndWithTheFloor)
{
    started_battle();
    logic::note_relocated_unit(nullptr);
    release_process();
    EXPECT_TRUE(logic::relocated_units().empty());
}

TEST_F(BattleSystem, ConstructionEffectsOnTheRecord)
{
    data::game_record().battle.restore({1, 2, 3});
    data::change_latest_result().kind = 4;
    data::set_variable(19, 5);
    data::set_variable(21, 9);
    data::set_variable(25, 3);
    data::set_saved_label("floor 3");
    system_t& system = started_battle();
    EXPECT_TRUE(data::game_record().battle.encoded().empty());
    EXPECT_EQ(data::unpack_latest_result().kind, -1);
    EXPECT_EQ(data::get_variable(19), std::int32_t(0x80000000u));
    EXPECT_EQ(data::get_variable(20), std::int32_t(0x80000000u));
    EXPECT_EQ(data::get_variable(21), 4);
    EXPECT_EQ(data::get_variable(25), 0);
    EXPECT_EQ(data::save_location_text(), "floor 3");
    EXPECT_FALSE(data::game_record().dungeon.bytes_valid());
    EXPECT_EQ(system.time_stage, -1);
    EXPECT_EQ(system.handled_cell, -1);
    EXPECT_EQ(*system.serial_counter, 1);
    EXPECT_TRUE(system.arrival_pending);
    EXPECT_FALSE(system.test_start);
    EXPECT_EQ(system.implement->field.target_camera->values[0], 11.0f);
    EXPECT_EQ(system.implement->field.perspective->values[3], 11.0f);
}

TEST_F(BattleSystem, DifficultyAndWorldFlags)
{
    // Difficulty 0 of the fixtures has the world flag; 2 has none; 3 keeps the party from dying;
    // a missing one is the first row. The battle's rule flags are the row's flag byte.
    struct case_t {
        std::int32_t difficulty;
        std::uint32_t world_flags;
        std::uint32_t rule_flags;
    };
    for (const case_t& c : {case_t{0, 0x7F, 0x01}, case_t{2, 0, 0}, case_t{3, 0, rule_record_t::undying_party},
                            case_t{77, 0x7F, 0x01}}) {
        script::SetScriptVar("Difficulty", c.difficulty);
        system_t& system = started_battle();
        EXPECT_EQ(system.world.flag_words[0], c.world_flags) << c.difficulty;
        EXPECT_EQ(system.world.combined, c.world_flags) << c.difficulty;
        EXPECT_EQ(system.rules.flags, c.rule_flags) << c.difficulty;
        release_process();
    }
}

TEST_F(BattleSystem, MergedFlagWordsTakeTheConditionsToo)
{
    world_state_t world(nullptr);
    world.flag_words = {0x1, 0x10, 0x100, 0x1000};
    world.conditions = {{5, 0x20000}, {6, 0x1}};
    world.merge_flag_words();
    EXPECT_EQ(world.combined, 0x21111u);
}

TEST_F(BattleSystem, PartyActorsArePreCreatedForTwoOrThreePlayers)
{
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {1, {}},
        {2, {"add_unit_actor 10", "add_unit_actor 20"}},
        {3, {"add_unit_actor 10", "add_unit_actor 20", "add_unit_actor 30"}},
    };
    for (const auto& [players, actors] : cases) {
        set_players(players);
        presentation.calls.clear();
        started_battle();
        EXPECT_EQ(presentation.calls_of("add_unit_actor"), actors) << players;
        EXPECT_EQ(presentation.calls_of("set_log_display"), std::vector<std::string>{"set_log_display 1 0"});
        release_process();
    }
}

TEST_F(BattleSystem, GeneratorsComeFromTheRunSeeds)
{
    data::set_variable(data::var_seed_first, 1234);
    system_t& system = started_battle(true);
    EXPECT_FALSE(system.arrival_pending);
    EXPECT_EQ(system.rng_trap.value(), make_generator(system.seeds, rng_trap_derivation).value());
    EXPECT_EQ(system.rng_bomb.value(), make_generator(system.seeds, rng_bomb_derivation).value());
    EXPECT_EQ(system.rng_reloc.value(), system.rng_acqs[1].value());
    EXPECT_NE(system.rng_acqs[0].value(), system.rng_acqs[2].value());
}

TEST_F(BattleSystem, QueuedScriptCallsWithoutTheirLabelAreSkippedAfterTheirBeforeCall)
{
    system_t& system = started_battle();
    EXPECT_FALSE(system.has_queued_calls());
    std::vector<std::string> before;
    system.queue_script_call("event_a", [&] { before.push_back("a"); });
    system.queue_script_call("event_b");
    system.queue_script_call("event_c", [&] { before.push_back("c"); });
    EXPECT_TRUE(system.has_queued_calls());
    // Without a script no label exists: every call leaves the queue, its before call made.
    EXPECT_FALSE(system.run_queued_calls());
    EXPECT_EQ(before, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(system.has_queued_calls());
}

TEST_F(BattleSystem, AQueuedCallStartsItsLabelInTheCallerScriptOnceItsBeforeCallRan)
{
    log_start();
    script::CreateLuaState();
    const auto file = platform::fs::module_path().parent_path() / "script" / "queued_calls.scb";
    test::write_file_bytes(file, "trace = {}\n"
                                 "function _queued_calls_jump_(label) table.insert(trace, 'jump ' .. label) end\n"
                                 "function _queued_calls_exist_(label) return label == 'present' end\n");
    system_t& system = started_battle();
    system.caller_script = string_t(script::script_file_path("queued_calls"));
    std::vector<std::string> order;
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = token;
    system.queue_script_call("absent", [&order] { order.push_back("absent"); });
    system.queue_script_call("present", [&order, held = std::move(token)] { order.push_back("present"); });
    system.queue_script_call("later");

    EXPECT_TRUE(system.run_queued_calls());
    EXPECT_EQ(order, (std::vector<std::string>{"absent", "present"}));
    EXPECT_TRUE(watched.expired()); // the started call is gone with what it held
    ASSERT_EQ(system.adv_queue.size(), 1u);
    EXPECT_EQ(system.adv_queue.front().label, "later");
    lua_State* L = script::script_host()->state;
    luaL_dostring(L, "return trace[1] .. ',' .. #trace");
    EXPECT_STREQ(lua_tostring(L, -1), "jump present,1");
    lua_pop(L, 1);
    EXPECT_EQ(test::read_file_bytes(log_file_path()).find("CallScript"), std::string::npos); // no error line

    release_process();
    script::ShutdownScriptEngine();
    std::filesystem::remove(file);
}

TEST(Kotodama, Ids)
{
    EXPECT_EQ(kotodama_id(1234567, 2), 0x08000000 | 0x200000 | 1234560);
    EXPECT_EQ(kotodama_id(5, 0), 0);
    EXPECT_EQ(kotodama_id(0, 3), 0);
    EXPECT_EQ(kotodama_id(5, 0x10), 0);  // grade 0 and nothing of the base
    EXPECT_EQ(kotodama_id(0x12000019, 0x13), 0x08000000 | 0x300000 | 20);
}

class CallerScript : public ::testing::Test {
protected:
    void TearDown() override { script::ShutdownScriptEngine(); }
    static void push(const std::string& name)
    {
        script::create_script_host().stack.push_back({name, script::script_base_name(name), "top", ""});
    }
};

TEST_F(CallerScript, SkipsTheTestScripts)
{
    EXPECT_EQ(caller_script_name(), std::nullopt);
    script::create_script_host();
    EXPECT_EQ(caller_script_name(), std::nullopt);
    push("script\\floor01.scb");
    push("script\\Battle_Test.scb");
    EXPECT_EQ(caller_script_name(), script::script_file_path("floor01"));
    script::ShutdownScriptEngine();
    push("TEST");
    push("battle_test.lua");
    EXPECT_EQ(caller_script_name(), script::script_file_path("battle_test"));
}

class BattleProcess : public test::BattleTest {};

TEST_F(BattleProcess, CreatedStoppedAndHidden)
{
    started_battle();
    auto* body = battle_process().body;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name, "Battle");
    EXPECT_EQ(body->update_enabled, 0);
    EXPECT_EQ(body->draw_enabled, 0);
    EXPECT_EQ(body->run_state, 0);
    EXPECT_EQ(CProcess::Top(), body);
}

TEST_F(BattleProcess, RunBringsTheBodyUpAndStartsItOnce)
{
    EXPECT_FALSE(run_process());
    started_battle();
    auto* body = battle_process().body;
    CProcess above("Script");
    EXPECT_EQ(CProcess::Top(), &above);
    EXPECT_TRUE(run_process());
    EXPECT_EQ(CProcess::Top(), body);
    EXPECT_TRUE(battle_process().started);
    EXPECT_EQ(body->run_state, 1);
    EXPECT_EQ(body->update_enabled, 1);
    // Starting drops the core's start token; a second run must not start it again.
    EXPECT_EQ(current_system()->start_token, nullptr);
    current_system()->start_token = std::make_shared<int>(1);
    EXPECT_TRUE(run_process());
    EXPECT_NE(current_system()->start_token, nullptr);
    EXPECT_EQ(CProcess::Top(), body);
}

TEST_F(BattleProcess, ActiveAndVisible)
{
    set_process_active(true, true); // no body: nothing
    started_battle();
    auto* body = battle_process().body;
    struct case_t {
        bool active, second;
        std::int32_t mode;
        bool held;
        std::uint8_t updating;
    };
    for (const auto& c : std::vector<case_t>{{true, false, 1, false, 1},
                                             {false, true, -1, true, 1},
                                             {true, true, 1, false, 1},
                                             {false, false, 0, false, 0}}) {
        set_process_active(c.active, c.second);
        EXPECT_EQ(body->run_state, c.mode);
        EXPECT_EQ(body->held, c.held);
        EXPECT_EQ(body->update_enabled, c.updating);
    }
    set_process_visible(true);
    EXPECT_EQ(body->draw_enabled, 1);
    set_process_visible(false);
    EXPECT_EQ(body->draw_enabled, 0);
}

TEST_F(BattleProcess, ReleaseWithoutABodyStillResetsTheGuideAndTheMazeMode)
{
    data::set_maze_mode({1, 2, 3, true});
    release_process();
    EXPECT_EQ(presentation.calls, std::vector<std::string>{"reset_operation_guide"});
    EXPECT_TRUE(data::maze_mode().off());
    EXPECT_EQ(data::maze_mode().kind, 0);
    EXPECT_FALSE(data::maze_flag());
}

TEST_F(BattleProcess, ReleaseClearsTheCarriedResources)
{
    script::CreateLuaState();
    lua_State* L = script::script_host()->state;
    started_battle();
    initialize(false, true); // the first battle's destructor carries its resources over
    lua_getglobal(L, backup_resource_global);
    EXPECT_TRUE(lua_isuserdata(L, -1));
    lua_pop(L, 1);
    release_process();
    lua_getglobal(L, backup_resource_global);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);
    script::ShutdownScriptEngine();
}

TEST_F(BattleProcess, ABodyHeldElsewhereOutlivesReleasesAndBlocksANewOne)
{
    started_battle();
    auto* body = battle_process().body;
    body->AddRef();
    release_process();
    EXPECT_EQ(battle_process().body, body);
    EXPECT_EQ(body->refcount, 1);
    release_process();
    EXPECT_EQ(battle_process().body, body);
    EXPECT_EQ(body->refcount, 1);
    presentation.calls.clear();
    EXPECT_FALSE(initialize(false, true));
    EXPECT_EQ(presentation.calls_of("make").size(), 0u);
    EXPECT_EQ(body->refcount, 1);
    body->Release();
    EXPECT_EQ(battle_process().body, nullptr);
    EXPECT_TRUE(initialize(false, true));
}

TEST_F(BattleProcess, CreatedAndReleasedInALoop)
{
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(initialize(i % 2 == 0, i % 3 == 0));
        release_process();
    }
    EXPECT_EQ(battle_process().body, nullptr);
}

struct mp_case_t {
    const char* what;
    std::optional<std::int32_t> maximum; // variable 14
    std::int32_t mp;
    bool fresh;
    std::int32_t mp_after;
    bool regenerated;
};

TEST_F(BattleProcess, MpOfAFreshStart)
{
    const std::vector<mp_case_t> cases = {
        {"at its maximum", 5, 5, true, 5, false},
        {"one below", 5, 4, true, 5, true},
        {"far below", 5, 1, true, 2, true},
        {"above the maximum counts as the maximum", 5, 9, true, 9, false},
        {"without a maximum: 0 becomes 1, not counted", std::nullopt, 0, true, 1, false},
        {"a restore never regenerates", 5, 4, false, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::clear_game_data();
        if (c.maximum)
            data::set_variable(data::var_sp_max, *c.maximum);
        data::change_party_record().sp = c.mp;
        data::change_dungeon_record().save_counter = 7;
        ASSERT_TRUE(initialize(false, c.fresh));
        EXPECT_EQ(data::party_record().sp, c.mp_after);
        EXPECT_EQ(current_system()->mp_regenerated, c.regenerated);
        EXPECT_EQ(data::dungeon_record().save_counter, c.fresh ? 0 : 7);
        release_process();
    }
}

TEST_F(BattleProcess, SavingIsRefusedWhileTheFloorForbidsIt)
{
    system_t& system = started_battle();
    struct case_t {
        bool disabled;
        std::int32_t switch_value;
        bool refused;
    };
    for (const auto& c : std::vector<case_t>{{false, 0, false}, {true, 0, true}, {true, 1, false}, {false, 1, false}}) {
        system.save_disabled = c.disabled;
        data::saving_switch() = c.switch_value;
        EXPECT_EQ(battle_refuses_saving(system), c.refused) << c.disabled << c.switch_value;
    }
    data::saving_switch() = 0;
}

} // namespace
