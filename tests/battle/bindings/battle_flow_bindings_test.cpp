// The dungeon's process, result and camera bindings, with and without a dungeon.
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/world/system.h"
#include "bindings_fixture.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "script/script_host.h"

#include <lua.hpp>

#include <cmath>
#include <limits>
#include <string>

using namespace orvane;

namespace {

constexpr double unset_real = std::numeric_limits<double>::quiet_NaN();

class FlowBindings : public test::BindingsTest {
protected:
    battle::system_t& start_dungeon()
    {
        EXPECT_TRUE(battle::initialize(false, true));
        return *battle::current_system();
    }
    // The orbit commands pushed, without their command numbers.
    std::vector<std::string> orbit_lines() const
    {
        std::vector<std::string> found;
        for (const std::string& line : presentation.calls)
            if (const std::size_t at = line.find("camera_orbit"); at != std::string::npos)
                found.push_back(line.substr(at));
        return found;
    }
};

TEST_F(FlowBindings, LatestResultReadsZeroInsideADungeonWhileUnset)
{
    EXPECT_TRUE(flow().BTL_SetLatestResult(0));
    EXPECT_EQ(flow().BTL_GetLatestResult(), -1) << "0 is stored as unset";
    EXPECT_TRUE(flow().BTL_SetLatestValue(7));
    EXPECT_EQ(flow().BTL_GetLatestValue(), 7);
    start_dungeon();
    data::change_latest_result() = {-1, 7, 5, 0};
    EXPECT_EQ(flow().BTL_GetLatestResult(), 0);
    EXPECT_EQ(flow().BTL_GetLatestValue(), 0);
    EXPECT_EQ(flow().BTL_GetLatestFlags(), 0.0);
    EXPECT_TRUE(flow().BTL_SetLatestResult(3));
    EXPECT_TRUE(flow().BTL_SetLatestFlags(4294967295.0));
    EXPECT_EQ(flow().BTL_GetLatestResult(), 3);
    EXPECT_EQ(flow().BTL_GetLatestFlags(), 4294967295.0) << "unsigned, not -1";
    EXPECT_EQ(data::unpack_latest_result().flags, 0xFFFFFFFFu);
}

TEST_F(FlowBindings, WithoutADungeonTheFloorAnswersAreAbsent)
{
    EXPECT_FALSE(flow().BTL_LookPlayer(1.0));
    EXPECT_FALSE(flow().BTL_LookBoss(0, 0, 0, 0, 90, 0, 0, 0, 0, 0));
    EXPECT_EQ(flow().BTL_GetEnemyCount(), 0);
    EXPECT_FALSE(flow().BTL_IsVisible());
    EXPECT_FALSE(flow().BTL_IsActive());
    EXPECT_FALSE(flow().BTL_Run());
    EXPECT_FALSE(flow().BTL_ReserveWinEvent());
    EXPECT_FALSE(flow().BTL_IsStopTheWorld());
    const std::int32_t summons = info::summon_change_count();
    flow().BTL_AddedSummons();
    EXPECT_EQ(info::summon_change_count(), summons);
    flow().BTL_StoreMusicNo(9);
    EXPECT_EQ(data::dungeon_record().music, 0);
    EXPECT_TRUE(presentation.calls.empty());
}

TEST_F(FlowBindings, TheProcessIsShownStartedAndGivenUp)
{
    battle::system_t& system = start_dungeon();
    EXPECT_FALSE(flow().BTL_IsVisible()) << "made hidden";
    EXPECT_FALSE(flow().BTL_IsActive()) << "made stopped";
    flow().BTL_SetVisible(true);
    EXPECT_TRUE(flow().BTL_IsVisible());
    EXPECT_TRUE(flow().BTL_Run());
    EXPECT_TRUE(flow().BTL_IsActive());
    flow().BTL_SetActive(false, true);
    EXPECT_FALSE(flow().BTL_IsActive());
    EXPECT_TRUE(flow().BTL_ReserveWinEvent());
    EXPECT_EQ(system.win_event, 2);
    flow().BTL_StoreMusicNo(9);
    EXPECT_EQ(data::dungeon_record().music, 9);
    const std::int32_t summons = info::summon_change_count();
    flow().BTL_AddedSummons();
    EXPECT_NE(info::summon_change_count(), summons);
    flow().BTL_Release();
    EXPECT_EQ(battle::current_system(), nullptr);
    EXPECT_FALSE(flow().BTL_IsVisible());
}

TEST_F(FlowBindings, LookBossTakesDegreesAndKeepsNaN)
{
    start_dungeon();
    EXPECT_TRUE(flow().BTL_LookBoss(0, unset_real, unset_real, unset_real, 90, unset_real, unset_real, unset_real,
                                    unset_real, 1));
    EXPECT_TRUE(flow().BTL_LookBoss(0, unset_real, unset_real, unset_real, unset_real, 180, 45, unset_real,
                                    unset_real, 1));
    EXPECT_EQ(orbit_lines(), (std::vector<std::string>{"camera_orbit (1.5708,nan,nan) 1", "camera_orbit (nan,3.14159,45) 1"}))
        << "the third angle stays as given";
    EXPECT_FALSE(flow().BTL_LookBoss(1, 0, 0, 0, 0, 0, 0, 0, 0, 0)) << "no elite lives";
}

// Codes from 1000 on ask the presentation for a guide command's text: the command, the mode,
// the alternatives and the strip as each range maps them.
TEST_F(FlowBindings, KeyTextsOfGuideCommandsComeFromThePresentation)
{
    const struct {
        int code, device;
        bool b1, b2;
        const char* asked;
    } cases[] = {
        {1001, 2, false, false, "keys 398 2 2 0"}, {1005, 3, true, false, "keys 402 3 0 0"},
        {1999, 2, false, true, "keys 1396 2 2 1"}, {2001, 2, true, true, "keys 398 2 2 0"},
        {2999, 7, false, true, "keys 1396 7 2 0"},
    };
    for (const auto& c : cases) {
        const char* text = flow().BTL_GetInputKeyText(c.code, c.device, c.b1, c.b2);
        ASSERT_NE(text, nullptr) << c.code;
        EXPECT_STREQ(text, c.asked) << c.code;
    }
}

TEST_F(FlowBindings, KeyTextsBelowTheGuideCodesOnlyForKeyboardAndPadBindings)
{
    EXPECT_EQ(flow().BTL_GetInputKeyText(2, 7, false, false), nullptr) << "another device";
    EXPECT_EQ(flow().BTL_GetInputKeyText(0, 2, false, false), nullptr) << "no command";
}

// From a script the guide's place and fade keep their fractions; a nil first argument is false,
// a missing place is refused; key texts answer both code ranges.
TEST_F(FlowBindings, TheScriptsGuideAndKeyTextCallsReachThePresentation)
{
    script::CreateLuaState();
    lua_State* L = script::script_host()->state;
    ASSERT_EQ(luaL_dostring(L, "_BTL_SetOperationGuide(true, 0.55, 0.5) _BTL_SetOperationGuide(nil, 0.25, 1)"), 0);
    EXPECT_EQ(presentation.calls_of("set_operation_guide"),
              (std::vector<std::string>{"set_operation_guide 1 0.55 0.5", "set_operation_guide 0 0.25 1"}));
    ASSERT_NE(luaL_dostring(L, "_BTL_SetOperationGuide(true, nil, 1)"), 0);
    EXPECT_NE(std::string(lua_tostring(L, -1)).find("error in function '_BTL_SetOperationGuide'."), std::string::npos);
    lua_pop(L, 1);
    ASSERT_NE(luaL_dostring(L, "_BTL_SetOperationGuide(true, 0.5, 1, 2)"), 0) << "a fourth argument";
    lua_pop(L, 1);
    EXPECT_EQ(presentation.calls_of("set_operation_guide").size(), 2u);

    ASSERT_EQ(luaL_dostring(L, "return _BTL_GetInputKeyText(1002, 3, false, true), _BTL_GetInputKeyText(0, 2, false, false)"), 0);
    EXPECT_STREQ(lua_tostring(L, -2), "keys 399 3 2 1");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 2);
    script::ShutdownScriptEngine();
}

TEST_F(FlowBindings, OperationGuideAndRescueList)
{
    EXPECT_FALSE(flow().BTL_IsOperationGuide());
    flow().BTL_SetOperationGuide(true, 2, 3);
    EXPECT_TRUE(flow().BTL_IsOperationGuide());
    EXPECT_EQ(presentation.calls_of("set_operation_guide"), (std::vector<std::string>{"set_operation_guide 1 2 3"}));

    data::item_list_t::change(data::item_list_id::delivery).slots.resize(2);
    EXPECT_FALSE(flow().BTL_CollectRescue());
    EXPECT_TRUE(data::item_list_t::unpack(data::item_list_id::delivery).slots.empty());
    EXPECT_EQ(data::item_list_t::unpack(data::item_list_id::delivery).limit, -1);
}

} // namespace
