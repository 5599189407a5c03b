#include "battle/system/world/script_queries.h"

#include <gtest/gtest.h>

#include <lua.hpp>

using namespace orvane::battle;

namespace {

class ScriptQueries : public ::testing::Test {
protected:
    void SetUp() override { L = luaL_newstate(); }
    void TearDown() override { lua_close(L); }

    void run(const char* code) { ASSERT_EQ(luaL_dostring(L, code), 0); }

    lua_State* L = nullptr;
};

} // namespace

TEST_F(ScriptQueries, TheFirstNumberOfTheAnswerAndTheStackGoesBack)
{
    run("function BTL_GetStageRank(v) return v * 2, 'x' end "
        "function BTL_GetOpenedKotodama(v) return 'no', v end");
    lua_pushinteger(L, 99); // something of the caller's below
    {
        const script_answer_t rank = get_stage_rank(L, 21);
        EXPECT_TRUE(rank.ok());
        EXPECT_EQ(rank.first_number(), 42.0);
        const script_answer_t kotodama = get_opened_kotodama(L, 1230);
        EXPECT_TRUE(kotodama.ok());
        EXPECT_EQ(kotodama.first_number(), std::nullopt);
    }
    EXPECT_EQ(lua_gettop(L), 1);
}

TEST_F(ScriptQueries, MissingFunctionOrScriptErrorOrNoStateAnswerNothing)
{
    {
        const script_answer_t missing = get_stage_rank(L, 1);
        EXPECT_FALSE(missing.ok());
        EXPECT_EQ(missing.first_number(), std::nullopt);
    }
    run("function BTL_GetStageRank(v) error('broken') end");
    {
        const script_answer_t failed = get_stage_rank(L, 1);
        EXPECT_FALSE(failed.ok());
        EXPECT_EQ(failed.first_number(), std::nullopt);
    }
    EXPECT_EQ(lua_gettop(L), 0);
    const script_answer_t none = get_stage_rank(nullptr, 1);
    EXPECT_FALSE(none.ok());
    EXPECT_EQ(none.first_number(), std::nullopt);
}
