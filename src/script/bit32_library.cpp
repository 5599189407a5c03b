#include "script/bit32_library.h"

#include <cmath>
#include <cstdint>

namespace orvane::script {

namespace {

using word = std::uint32_t;

// Negative numbers truncate through a signed 64-bit integer, others through an unsigned one;
// the low 32 bits are kept. What lies outside those ranges (and NaN) becomes 0.
word to_word(lua_Number n)
{
    if (!(n > -9.2233720368547758e18 && n < 1.8446744073709552e19))
        return 0;
    if (n < 0)
        return word(std::int64_t(n));
    return word(std::uint64_t(n));
}

std::int32_t to_amount(lua_Number n)
{
    if (!(n > -2147483648.0 - 1 && n < 2147483648.0))
        return n < 0 ? INT32_MIN : INT32_MAX;
    return std::int32_t(n);
}

int fail(lua_State* L, const char* message, const char* name)
{
    lua_settop(L, 0);
    return luaL_error(L, message, name);
}

int push_unsigned(lua_State* L, word value)
{
    lua_settop(L, 0);
    lua_pushnumber(L, lua_Number(value));
    return 1;
}

int push_signed(lua_State* L, word value)
{
    lua_settop(L, 0);
    lua_pushnumber(L, lua_Number(std::int32_t(value)));
    return 1;
}

bool all_numbers(lua_State* L, int from, int to)
{
    for (int i = from; i <= to; ++i)
        if (!lua_isnumber(L, i))
            return false;
    return true;
}

word arg_word(lua_State* L, int i)
{
    return to_word(lua_tonumber(L, i));
}

int bnot(lua_State* L)
{
    if (lua_gettop(L) != 1 || !lua_isnumber(L, 1))
        return fail(L, "bit32.%s: invalid arguments.", "bnot");
    return push_signed(L, ~arg_word(L, 1));
}

// band, bor, bxor and btest fold all their arguments.
template <typename Op>
bool fold_all(lua_State* L, Op op, word& result)
{
    int n = lua_gettop(L);
    if (n < 1 || !all_numbers(L, 1, n))
        return false;
    result = arg_word(L, 1);
    for (int i = 2; i <= n; ++i)
        result = op(result, arg_word(L, i));
    return true;
}

int band(lua_State* L)
{
    word r;
    if (!fold_all(L, [](word a, word b) { return a & b; }, r))
        return fail(L, "bit32.%s: invalid arguments.", "band");
    return push_unsigned(L, r);
}

int bor(lua_State* L)
{
    word r;
    if (!fold_all(L, [](word a, word b) { return a | b; }, r))
        return fail(L, "bit32.%s: invalid arguments.", "bor");
    return push_unsigned(L, r);
}

int bxor(lua_State* L)
{
    word r;
    if (!fold_all(L, [](word a, word b) { return a ^ b; }, r))
        return fail(L, "bit32.%s: invalid arguments.", "bxor");
    return push_unsigned(L, r);
}

int btest(lua_State* L)
{
    word r;
    if (!fold_all(L, [](word a, word b) { return a & b; }, r))
        return fail(L, "bit32.%s: invalid arguments.", "btest");
    lua_settop(L, 0);
    lua_pushboolean(L, r != 0);
    return 1;
}

word rotate_left(word x, std::int32_t n)
{
    unsigned s = unsigned(n) & 31u;
    return s == 0 ? x : (x << s) | (x >> (32 - s));
}

word shift_left(word x, std::int32_t n)
{
    if (n <= -32 || n >= 32)
        return 0;
    return n >= 0 ? x << n : x >> -n;
}

word arithmetic_shift_right(word x, std::int32_t n)
{
    bool negative = (x & 0x80000000u) != 0;
    if (n <= -32 || n >= 32)
        return n < 0 ? 0 : (negative ? 0xFFFFFFFFu : 0);
    if (n < 0)
        return x << -n;
    return word(std::int32_t(x) >> n);
}

// The rotations and shifts take exactly two numbers.
template <word (*Op)(word, std::int32_t)>
int shift_function(lua_State* L, const char* name)
{
    if (lua_gettop(L) != 2 || !all_numbers(L, 1, 2))
        return fail(L, "bit32.%s: invalid arguments.", name);
    return push_unsigned(L, Op(arg_word(L, 1), to_amount(lua_tonumber(L, 2))));
}

word rotate_right(word x, std::int32_t n) { return rotate_left(x, -(n % 32)); }
word shift_right(word x, std::int32_t n) { return shift_left(x, n == INT32_MIN ? 32 : -n); }

int lrotate(lua_State* L) { return shift_function<rotate_left>(L, "lrotate"); }
int rrotate(lua_State* L) { return shift_function<rotate_right>(L, "rrotate"); }
int lshift(lua_State* L) { return shift_function<shift_left>(L, "lshift"); }
int rshift(lua_State* L) { return shift_function<shift_right>(L, "rshift"); }
int arshift(lua_State* L) { return shift_function<arithmetic_shift_right>(L, "arshift"); }

// A field of `width` bits at bit `field`; false with the message when it lies outside the word.
// A width of 32 at field 0 takes the whole word.
bool field_mask(lua_State* L, const char* name, word field, word width, word& mask)
{
    if (field > 31) {
        fail(L, "bit32.%s: out of range. field >= 32", name);
        return false;
    }
    if (field + width - 1 > 31) {
        fail(L, "bit32.%s: out of range. (field + width) >= 32", name);
        return false;
    }
    mask = width >= 32 ? 0xFFFFFFFFu : (word(1) << width) - 1;
    return true;
}

int extract(lua_State* L)
{
    int n = lua_gettop(L);
    if (n < 2 || n > 3 || !all_numbers(L, 1, n))
        return fail(L, "bit32.%s: invalid arguments.", "extract");
    word x = arg_word(L, 1);
    word field = arg_word(L, 2);
    word width = n == 3 ? arg_word(L, 3) : 1;
    word mask;
    if (!field_mask(L, "extract", field, width, mask))
        return 0;
    return push_signed(L, (x >> field) & mask);
}

int replace(lua_State* L)
{
    int n = lua_gettop(L);
    if (n < 3 || n > 4 || !all_numbers(L, 1, n))
        return fail(L, "bit32.%s: invalid arguments.", "replace");
    word x = arg_word(L, 1);
    word v = arg_word(L, 2);
    word field = arg_word(L, 3);
    word width = n == 4 ? arg_word(L, 4) : 1;
    word mask;
    if (!field_mask(L, "replace", field, width, mask))
        return 0;
    word placed = mask << field;
    return push_signed(L, ((v << field) & placed) | (x & ~placed));
}

// The flags from argument `first` on, ORed into one mask. The first flag is read without a
// type test (anything that is not a number counts as 0); later ones must be numbers.
bool flag_mask(lua_State* L, int first, word& mask)
{
    int n = lua_gettop(L);
    if (n < first || !lua_isnumber(L, 1) || !all_numbers(L, first + 1, n))
        return false;
    mask = arg_word(L, first);
    for (int i = first + 1; i <= n; ++i)
        mask |= arg_word(L, i);
    return true;
}

// The flag32 functions: check, fold the flags into one mask and apply it to x.
int flag_function(lua_State* L, const char* name, int first_flag, word (*apply)(lua_State* L, word x, word mask))
{
    word mask;
    if (!flag_mask(L, first_flag, mask))
        return fail(L, "flag32.%s: invalid arguments.", name);
    return push_signed(L, apply(L, arg_word(L, 1), mask));
}

int flag_up(lua_State* L)
{
    return flag_function(L, "up", 2, [](lua_State*, word x, word mask) { return x | mask; });
}

int flag_down(lua_State* L)
{
    return flag_function(L, "down", 2, [](lua_State*, word x, word mask) { return x & ~mask; });
}

int flag_set(lua_State* L)
{
    return flag_function(L, "set", 3,
                         [](lua_State* state, word x, word mask) { return lua_toboolean(state, 2) ? x | mask : x & ~mask; });
}

int flag_test(lua_State* L)
{
    word mask;
    if (!flag_mask(L, 2, mask))
        return fail(L, "flag32.%s: invalid arguments.", "test");
    bool shares = (arg_word(L, 1) & mask) != 0;
    lua_settop(L, 0);
    lua_pushboolean(L, shares);
    return 1;
}

const luaL_Reg bit32_functions[] = {
    {"bnot", bnot},       {"band", band},       {"bor", bor},         {"bxor", bxor},
    {"lrotate", lrotate}, {"rrotate", rrotate}, {"lshift", lshift},   {"rshift", rshift},
    {"arshift", arshift}, {"extract", extract}, {"replace", replace}, {"btest", btest},
    {nullptr, nullptr},
};

const luaL_Reg flag32_functions[] = {
    {"up", flag_up}, {"down", flag_down}, {"set", flag_set}, {"test", flag_test}, {nullptr, nullptr},
};

} // namespace

void open_bit32_libraries(lua_State* L)
{
    luaL_register(L, "bit32", bit32_functions);
    luaL_register(L, "flag32", flag32_functions);
    lua_pop(L, 2);
}

} // namespace orvane::script
