// The dungeon's functions on the script globals, set once per script state.
#include "battle/bindings/battle_globals.h"
#include "battle/bindings/storage_settings.h"
#include "bindings_fixture.h"
#include "data/fixture_data.h"
#include "data/party/valets.h"
#include "script/script_fixture.h"

using namespace orvane;

namespace {

class BattleGlobals : public test::ScriptFixture, protected test::installed_ports_t {
protected:
    void SetUp() override
    {
        test::use_fixture_data();
        ScriptFixture::SetUp();
        ASSERT_TRUE(script::bind_to_global_for_lua());
    }
};

TEST_F(BattleGlobals, TheTenAreSetOncePerState)
{
    const char* const names[] = {"BTL_GetZakoLevel",  "_DAT_Camp",           "BTL_GetValets",
                                 "BTL_GetBuildUpCost", "BTL_ResetDisableZako", "BTL_AddInitialStopSp",
                                 "BTL_AddValet",       "BTL_GetCannotImportItems",
                                 "BTL_TrySetValetYourikiRank", "BTL_TryAddValetYourikiRank"};
    for (const char* name : names)
        EXPECT_EQ(results(std::string("return type(") + name + ")"), "function") << name;
    run("BTL_GetValets = nil");
    ASSERT_TRUE(script::bind_to_global_for_lua());
    EXPECT_EQ(results("return type(BTL_GetValets)"), "nil") << "not set a second time";
}

TEST_F(BattleGlobals, ZakoLevelIsExactlyTwoZeros)
{
    EXPECT_EQ(results("return select('#', BTL_GetZakoLevel(1, 2, 3)), BTL_GetZakoLevel()"), "2,0,0");
}

TEST_F(BattleGlobals, TheCampOpensNothingYet)
{
    EXPECT_EQ(results("return _DAT_Camp()"), "false");
    EXPECT_EQ(results("return _DAT_Camp(2, {3, 'x', 5})"), "false");
    EXPECT_NE(log_text().find("_DAT_Camp. facility 2 with 2 items"), std::string::npos) << log_text();
    EXPECT_NE(results("return _DAT_Camp('x')").find("error"), std::string::npos) << "not an integer";
}

TEST_F(BattleGlobals, TheCampsOpenerGetsTheKindAndTheShopsGoods)
{
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> calls;
    bool answer = true;
    battle::camp_opener() = [&](std::int32_t kind, std::vector<std::int32_t> goods) {
        calls.emplace_back(kind, std::move(goods));
        return answer;
    };
    EXPECT_EQ(results("return _DAT_Camp(2, {3, 'x', 5})"), "true");
    EXPECT_EQ(results("return _DAT_Camp(6, 9)"), "true");
    EXPECT_EQ(results("return _DAT_Camp(3, {4})"), "true");
    answer = false;
    EXPECT_EQ(results("return _DAT_Camp(1)"), "false");
    EXPECT_EQ(results("return _DAT_Camp(8)"), "false");
    EXPECT_EQ(results("return _DAT_Camp()"), "false");
    battle::camp_opener() = nullptr;
    using call_t = std::pair<std::int32_t, std::vector<std::int32_t>>;
    EXPECT_EQ(calls, (std::vector<call_t>{{2, {3, 5}}, {6, {9}}, {3, {}}, {1, {}}}));
}

TEST_F(BattleGlobals, ValetsAddedAndListed)
{
    EXPECT_EQ(results("return BTL_AddValet(0)"), "0,false");
    EXPECT_EQ(results("return BTL_AddValet(50)"), "50,true");
    EXPECT_EQ(results("return BTL_AddValet(50)"), "50,false");
    EXPECT_EQ(results("return BTL_AddValet(20)"), "20,true");
    EXPECT_EQ(results("local v = BTL_GetValets() return #v, v[1], v[2]"), "2,20,50");
    EXPECT_EQ(results("local v = BTL_GetValets(50) return #v, v[1]"), "1,50");
    EXPECT_EQ(results("return #BTL_GetValets(77)"), "0");
    EXPECT_EQ(results("return #BTL_GetBuildUpCost(77, true)"), "0");
    EXPECT_TRUE(data::find_valet(50));
}

TEST_F(BattleGlobals, YourikiRankTriesAnswerFourValues)
{
    EXPECT_EQ(results("return select('#', BTL_TrySetValetYourikiRank()), BTL_TryAddValetYourikiRank()"), "4,0,0,0,0");
}

TEST_F(BattleGlobals, StorageSettingsFromTheScripts)
{
    const int top = lua_gettop(L);
    EXPECT_FALSE(battle::script_storage_settings()) << "no function";
    run("function DAT_GetStorageSettings() return 10, 5, 30 end");
    const auto settings = battle::script_storage_settings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->base, 10);
    EXPECT_EQ(settings->step, 5);
    EXPECT_EQ(settings->maximum, 30);
    for (const char* answer : {"return 10, 5", "return 10, 'x', 30", "error('no settings')"}) {
        run(std::string("function DAT_GetStorageSettings() ") + answer + " end");
        EXPECT_FALSE(battle::script_storage_settings()) << answer;
    }
    EXPECT_EQ(lua_gettop(L), top);
}

} // namespace
