#include "binding_signatures.h"
#include "script/binding_port.h"
#include "script/message_port.h"
#include "script/script_package.h"
#include "script/script_variables.h"
#include "script_fixture.h"

#include <cmath>
#include <set>
#include <string>

using namespace orvane;
using orvane::test::ScriptFixture;

namespace {

const char* type_name(char parameter)
{
    return parameter == 's' ? "string" : parameter == 'n' ? "number" : "boolean";
}

void push_valid(lua_State* L, char parameter)
{
    if (parameter == 's')
        lua_pushstring(L, "x");
    else if (parameter == 'n')
        lua_pushnumber(L, 1);
    else
        lua_pushboolean(L, 1);
}

std::string expected_error(std::string_view name, int position, const char* given, const char* expected)
{
    return "error in function '" + std::string(name) + "'.\n     argument #" + std::to_string(position) + " is '" +
           given + "'; '" + expected + "' expected.\n";
}

// Calls the global `name` with the valid arguments of `parameters` up to `bad_at` (1-based), a
// table at `bad_at`, and nothing after it; or with no argument at all when `bad_at` is 0.
std::string call_failing(lua_State* L, const test::binding_signature& binding, int bad_at)
{
    lua_getglobal(L, std::string(binding.name).c_str());
    for (int i = 1; i < bad_at; ++i)
        push_valid(L, binding.parameters[i - 1]);
    if (bad_at > 0)
        lua_newtable(L);
    if (lua_pcall(L, bad_at > 0 ? bad_at : 0, 0, 0) == 0)
        return "(no error)";
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(not a string)";
    lua_pop(L, 1);
    return message;
}

} // namespace

class ScriptPackage : public ScriptFixture {
protected:
    void TearDown() override
    {
        script::reset_not_available_reports();
        ScriptFixture::TearDown();
    }

    // The error of a one-line chunk, without the chunk's position that Lua puts in front when
    // the failing function was called from the chunk itself.
    std::string error_of(const std::string& chunk)
    {
        if (luaL_dostring(L, chunk.c_str()) == 0)
            return "(no error)";
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        std::string where = "[string \"" + chunk + "\"]:1: ";
        return message.substr(message.starts_with(where) ? where.size() : 0);
    }
};

// The package registers exactly the bindings of the tables: every function it adds to a bare
// state is one of them, every one of them is there.
TEST(ScriptPackageContents, RegistersExactlyTheBindingTables)
{
    lua_State* L = luaL_newstate();
    std::set<std::string> before;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        before.insert(lua_tostring(L, -2));
        lua_pop(L, 1);
    }
    tolua_orvane_open(L);
    std::set<std::string> functions;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        if (lua_iscfunction(L, -1) && !before.contains(lua_tostring(L, -2)))
            functions.insert(lua_tostring(L, -2));
        lua_pop(L, 1);
    }
    lua_close(L);

    std::set<std::string> expected;
    for (const auto& binding : test::script_package_bindings)
        EXPECT_TRUE(expected.insert(std::string(binding.name)).second) << binding.name << " listed twice";
    EXPECT_EQ(expected.size(), 438u);
    for (const auto& name : expected)
        EXPECT_TRUE(functions.contains(name)) << name << " is not registered";
    for (const auto& name : functions)
        EXPECT_TRUE(expected.contains(name)) << name << " is registered but not in the tables";
}

// Every binding rejects a missing first argument, a wrong type at each position and one
// argument too many, with the package's message, and runs nothing.
TEST_F(ScriptPackage, EveryBindingChecksItsArguments)
{
    for (const auto& binding : test::script_package_bindings) {
        int count = int(binding.parameters.size());
        if (count > 0) {
            EXPECT_EQ(call_failing(L, binding, 0),
                      expected_error(binding.name, 1, "[no object]", type_name(binding.parameters[0])));
        }
        for (int at = 1; at <= count; ++at)
            EXPECT_EQ(call_failing(L, binding, at),
                      expected_error(binding.name, at, "table", type_name(binding.parameters[at - 1])));
        EXPECT_EQ(call_failing(L, binding, count + 1), expected_error(binding.name, count + 1, "table", "[no object]"));
        ASSERT_EQ(lua_gettop(L), 0);
    }
    EXPECT_EQ(log_text(), "") << "a binding ran despite a failed check";
}

TEST_F(ScriptPackage, ArgumentChecksAndConversions)
{
    // One string parameter: nothing given, then one argument too many.
    EXPECT_EQ(error_of("GetVar()"), expected_error("GetVar", 1, "[no object]", "string"));
    EXPECT_EQ(error_of("GetVar('a', 1)"), expected_error("GetVar", 2, "number", "[no object]"));
    EXPECT_EQ(error_of("SetVar('a')"), expected_error("SetVar", 2, "[no object]", "number"));
    EXPECT_EQ(error_of("SetVar('a', nil)"), expected_error("SetVar", 2, "nil", "number"));
    EXPECT_EQ(error_of("SetVar('a', 'three')"), expected_error("SetVar", 2, "string", "number"));
    EXPECT_EQ(error_of("_SetEnterCursor(true, 1, true)"), expected_error("_SetEnterCursor", 2, "number", "boolean"));

    // A number passes a string parameter as its text; a numeric string passes a number parameter.
    run("SetVar(12, 5) SetVar('b', '3')");
    EXPECT_EQ(script::GetScriptVar("12"), 5);
    EXPECT_EQ(script::GetScriptVar("b"), 3);
    // nil passes a string parameter.
    run("SetVar(nil, 7)");
    EXPECT_EQ(script::GetScriptVar(""), 7);
}

TEST_F(ScriptPackage, IntegerArgumentsBeyondThe32BitRangeStopAtItsEnds)
{
    const struct {
        const char* number;
        int expected;
    } cases[] = {
        {"-2.9", -2},
        {"2147483647.5", 2147483647},
        {"2147483648", 2147483647},
        {"4294967295", 2147483647},
        {"1e300", 2147483647},
        {"1/0", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"-1/0", -2147483647 - 1},
        {"0/0", 0},
    };
    for (const auto& c : cases) {
        run(std::string("SetVar('n', ") + c.number + ")");
        EXPECT_EQ(script::GetScriptVar("n"), c.expected) << c.number;
        run(std::string("info = _GetUserIconInfo() info.size = ") + c.number);
        EXPECT_EQ(number("info.size"), c.expected) << "a field set to " << c.number;
    }
    run("info = nil collectgarbage()");
}

TEST_F(ScriptPackage, NamedValues)
{
    EXPECT_EQ(number("TAG_Player"), -10);
    EXPECT_EQ(number("TAG_Map"), -1);
    EXPECT_EQ(number("TAG_Camera"), -20);
    EXPECT_EQ(number("EFFRSL_DEBUG"), 99);
    EXPECT_EQ(number("EFFTEST_H + EFFRSL_NONE + EFFRSL_MENU + EFFRSL_EVENT"), 4);
    EXPECT_TRUE(std::isnan(number("QuietNaN")));
    EXPECT_EQ(number("QuietNaN == QuietNaN and 1 or 0"), 0);
}

TEST_F(ScriptPackage, UserIconInfoFieldsAndTypes)
{
    run(R"(
        info = _GetUserIconInfo()
        info.div_x, info.div_y, info.size = 4, -2.9, 32
        loaded = _LoadUserIcon('', 1, 1, 1)
    )");
    EXPECT_EQ(number("info.div_x"), 4);
    EXPECT_EQ(number("info.div_y"), -2);
    EXPECT_EQ(number("info.size"), 32);
    run("kind, result = tolua.type(info), tolua.type(loaded)");
    lua_getglobal(L, "kind");
    EXPECT_STREQ(lua_tostring(L, -1), "USERICONINF");
    lua_getglobal(L, "result");
    EXPECT_STREQ(lua_tostring(L, -1), "BOOL");
    lua_pop(L, 2);
    EXPECT_EQ(error_of("info.size = 'big'"),
              "invalid type in variable assignment.\n     value is 'string'; 'number' expected.\n");
    EXPECT_EQ(error_of("getmetatable(info)['.get'].div_y(1)"), "invalid 'self' in accessing variable 'div_y'");
    // The objects the package made for the script are freed with it (the sanitizer build checks).
    run("info, loaded = nil, nil collectgarbage()");
}

TEST_F(ScriptPackage, SavedLabelIsAnUnownedConstValue)
{
    struct labelled : script::message_port {
        const script::label_text* saved_label() override { return label; }
        char label[64] = "chapter 1";
    } port;
    script::ports::message.install(port);
    run("first, second = _saved_label(), _saved_label()");
    script::ports::message.uninstall();
    EXPECT_EQ(results("return tolua.type(first), first == second"), "const,true");
    lua_getglobal(L, "first");
    EXPECT_EQ(*static_cast<void**>(lua_touserdata(L, -1)), port.label);
    lua_pop(L, 1);
    run("first, second = nil, nil collectgarbage()"); // the buffer is the engine's: not freed
}

TEST_F(ScriptPackage, AbsentSubsystemAnswersNotAvailableOnce)
{
    run("a = _BTL_Run() b = _BTL_Run() c = BTL_GetEnemyCount() d = _BTL_GetFloorName(1)");
    EXPECT_EQ(number("(a == false and b == false and c == 0 and d == nil) and 1 or 0"), 1);
    EXPECT_EQ(log_text(), "script\\LuaScript : _BTL_Run : not available.\r\n"
                          "script\\LuaScript : BTL_GetEnemyCount : not available.\r\n"
                          "script\\LuaScript : _BTL_GetFloorName : not available.\r\n");
}

TEST_F(ScriptPackage, FixedAnswers)
{
    EXPECT_EQ(number("_GetLorvik()"), 1);
    EXPECT_EQ(number("_GetTessalin()"), 0);
    EXPECT_EQ(number("(IsDebug() == false and _waitmovie() == false and RequestGameServer(nil, 'b') == '') and 1 or 0"), 1);
    EXPECT_EQ(log_text(), "");
}
