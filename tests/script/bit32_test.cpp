#include "script_fixture.h"

#include <gmock/gmock.h>

using orvane::test::ScriptFixture;

namespace {

struct Case {
    const char* expression;
    const char* expected; // the result through tostring, or the error message
};

// Evaluates `return <expression>`; answers tostring of the result or the error message.
std::string evaluate(lua_State* L, const std::string& expression)
{
    std::string chunk = "return tostring(" + expression + ")";
    if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        return message;
    }
    std::string result = lua_tostring(L, -1);
    lua_pop(L, 1);
    return result;
}

} // namespace

class Bit32 : public ScriptFixture {};

TEST_F(Bit32, ResultsAndSignedness)
{
    const Case cases[] = {
        {"bit32.bnot(0)", "-1"},
        {"bit32.bor(0, 0xFFFFFFFF)", "4294967295"},
        {"bit32.band(-1)", "4294967295"},
        {"bit32.band(2.9, 3)", "2"},
        {"bit32.bxor(5, 3, 1)", "7"},
        {"bit32.btest(1, 2)", "false"},
        {"bit32.btest(3, 2)", "true"},
        {"bit32.lshift(1, 31)", "2147483648"},
        {"bit32.lshift(1, 32)", "0"},
        {"bit32.lshift(8, -2)", "2"},
        {"bit32.rshift(0x80000000, 31)", "1"},
        {"bit32.rshift(1, -3)", "8"},
        {"bit32.rshift(1, -32)", "0"},
        {"bit32.arshift(0x80000000, 40)", "4294967295"},
        {"bit32.arshift(0x80000000, -40)", "0"},
        {"bit32.arshift(0x80000000, 4)", "4160749568"},
        {"bit32.arshift(0x40000000, 40)", "0"},
        {"bit32.lrotate(0x80000001, 1)", "3"},
        {"bit32.lrotate(1, -1)", "2147483648"},
        {"bit32.rrotate(1, 1)", "2147483648"},
        {"bit32.rrotate(3, 33)", "2147483649"},
        {"bit32.extract(0xF0, 4, 4)", "15"},
        {"bit32.extract(0xFFFF0000, 16, 16)", "65535"},
        {"bit32.extract(0x80000000, 31)", "1"},
        {"bit32.extract(0xFFFFFFFF, 0, 32)", "-1"},
        {"bit32.replace(0, 3, 30, 2)", "-1073741824"},
        {"bit32.replace(0xFF, 0, 0, 4)", "240"},
        {"flag32.set(5, false, 4)", "1"},
        {"flag32.set(1, 1, 2, 4)", "7"},
        {"flag32.set(1, nil, 1)", "0"},
        {"flag32.test(8, 1, 2)", "false"},
        {"flag32.test(8, 1, 8)", "true"},
        {"flag32.up(0, 'x')", "0"},
        {"flag32.up(0x7FFFFFFF, 0x80000000)", "-1"},
        {"flag32.down(7, 2)", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(L, c.expression), c.expected) << c.expression;
}

TEST_F(Bit32, ArgumentErrors)
{
    const Case cases[] = {
        {"bit32.bnot()", "bit32.bnot: invalid arguments."},
        {"bit32.bnot(1, 2)", "bit32.bnot: invalid arguments."},
        {"bit32.band()", "bit32.band: invalid arguments."},
        {"bit32.bor(1, {})", "bit32.bor: invalid arguments."},
        {"bit32.btest()", "bit32.btest: invalid arguments."},
        {"bit32.lshift(1)", "bit32.lshift: invalid arguments."},
        {"bit32.rrotate(1, 2, 3)", "bit32.rrotate: invalid arguments."},
        {"bit32.extract(1)", "bit32.extract: invalid arguments."},
        {"bit32.extract(1, 0, 0)", "bit32.extract: out of range. (field + width) >= 32"},
        {"bit32.extract(1, 32)", "bit32.extract: out of range. field >= 32"},
        {"bit32.extract(1, 16, 17)", "bit32.extract: out of range. (field + width) >= 32"},
        {"bit32.replace(1, 2)", "bit32.replace: invalid arguments."},
        {"bit32.replace(1, 2, 40)", "bit32.replace: out of range. field >= 32"},
        {"flag32.up(0, 1, 'x')", "flag32.up: invalid arguments."},
        {"flag32.down(0)", "flag32.down: invalid arguments."},
        {"flag32.set(0, true)", "flag32.set: invalid arguments."},
        {"flag32.test('a', 1)", "flag32.test: invalid arguments."},
    };
    // luaL_error puts the caller's position in front of the message.
    for (const auto& c : cases)
        EXPECT_THAT(evaluate(L, c.expression), testing::EndsWith(std::string(":1: ") + c.expected)) << c.expression;
}
