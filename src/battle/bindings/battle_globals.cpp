// The ten dungeon and camp functions set straight on the script globals, once per script state.
// They read their arguments with the Lua library's own helpers and empty the stack before
// pushing their results.
#include "battle/bindings/battle_globals.h"

#include "battle/bindings/binding_math.h"
#include "battle/system/population/stop_share.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "foundation/log/logstream.h"

#include <lua.hpp>

#include <cstdint>
#include <vector>

namespace orvane::battle {

namespace {

// The facility kinds whose second argument lists item ids (the two shop modes).
bool takes_items(lua_Integer kind)
{
    return kind == 2 || kind == 6;
}

// A table's numbers at 1..n (other values skipped), or a single number.
std::vector<std::int32_t> item_ids(lua_State* L, int index)
{
    std::vector<std::int32_t> ids;
    if (lua_istable(L, index)) {
        const auto count = int(lua_objlen(L, index));
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(L, index, i);
            if (lua_type(L, -1) == LUA_TNUMBER)
                ids.push_back(std::int32_t(lua_tointeger(L, -1)));
            lua_pop(L, 1);
        }
    } else if (lua_type(L, index) == LUA_TNUMBER) {
        ids.push_back(std::int32_t(lua_tointeger(L, index)));
    }
    return ids;
}

void push_integer_list(lua_State* L, const std::vector<std::int32_t>& values, std::size_t from)
{
    lua_newtable(L);
    for (std::size_t i = from; i < values.size(); ++i) {
        lua_pushinteger(L, values[i]);
        lua_rawseti(L, -2, int(i - from + 1));
    }
}

int get_zako_level(lua_State* L)
{
    lua_settop(L, 0);
    lua_pushinteger(L, 0);
    lua_pushinteger(L, 0);
    return 2;
}

// The facility of the kind through the camp's opener; false for other kinds and while no
// camp is installed.
int open_camp(lua_State* L)
{
    const lua_Integer kind = luaL_optinteger(L, 1, 0);
    std::vector<std::int32_t> items = takes_items(kind) ? item_ids(L, 2) : std::vector<std::int32_t>{};
    bool opened = false;
    if (kind >= 1 && kind <= 7) {
        if (const camp_opener_t& opener = camp_opener())
            opened = opener(std::int32_t(kind), std::move(items));
        else
            logstream::instance() << "battle\\globals(1): warning: _DAT_Camp. facility " << kind << " with "
                                  << items.size() << " items cannot open: there is no camp yet." << log_endl;
    }
    lua_settop(L, 0);
    lua_pushboolean(L, opened);
    return 1;
}

int get_valets(lua_State* L)
{
    const auto id = std::int32_t(luaL_optinteger(L, 1, 0));
    std::vector<std::int32_t> ids;
    for (const auto& [valet, record] : data::unpack_valets())
        if (id == 0 || valet == id)
            ids.push_back(valet);
    lua_settop(L, 0);
    push_integer_list(L, ids, 0);
    return 1;
}

int get_build_up_cost(lua_State* L)
{
    const auto id = std::int32_t(luaL_optinteger(L, 1, 0));
    const bool affordable = lua_toboolean(L, 2);
    const std::vector<std::int32_t> choices = data::valet_build_up_choices(id, affordable);
    lua_settop(L, 0);
    push_integer_list(L, choices, 1);
    return 1;
}

int does_nothing(lua_State* L)
{
    lua_settop(L, 0);
    return 0;
}

int add_valet(lua_State* L)
{
    const auto id = std::int32_t(lua_tointeger(L, 1));
    lua_settop(L, 0);
    const bool known = id != 0 && data::find_valet(id);
    const bool added = id != 0 && !known && data::get_or_add_valet(id);
    lua_pushinteger(L, known || added ? id : 0);
    lua_pushboolean(L, added);
    return 2;
}

// The rank plan towards `to`, carried out when it may be; code, resulting rank, threshold, cost.
// Valet 0 plans nothing.
int try_youriki_rank(lua_State* L, std::int32_t id, std::int32_t from, std::int32_t to)
{
    const data::youriki_rank_plan_t plan = id != 0 ? data::youriki_rank_plan(id, from, to) : data::youriki_rank_plan_t{};
    if (plan.status != 0)
        data::try_add_valet_youriki_rank(id, plan.target - from);
    lua_settop(L, 0);
    lua_pushinteger(L, plan.status);
    lua_pushinteger(L, data::valet_youriki_rank(id));
    lua_pushinteger(L, plan.threshold);
    lua_pushinteger(L, plan.cost);
    return 4;
}

int try_set_youriki_rank(lua_State* L)
{
    const auto id = std::int32_t(luaL_optinteger(L, 1, 0));
    const auto rank = std::int32_t(luaL_optinteger(L, 2, 0));
    return try_youriki_rank(L, id, data::valet_youriki_rank(id), rank);
}

int try_add_youriki_rank(lua_State* L)
{
    const auto id = std::int32_t(luaL_optinteger(L, 1, 0));
    const auto steps = std::int32_t(luaL_optinteger(L, 2, 1));
    const std::int32_t rank = data::valet_youriki_rank(id);
    return try_youriki_rank(L, id, rank, saturating_add(rank, steps));
}

} // namespace

camp_opener_t& camp_opener()
{
    static camp_opener_t opener;
    return opener;
}

void register_battle_globals(lua_State* L)
{
    static constexpr luaL_Reg globals[] = {
        {"BTL_GetZakoLevel", get_zako_level},
        {"_DAT_Camp", open_camp},
        {"BTL_GetValets", get_valets},
        {"BTL_GetBuildUpCost", get_build_up_cost},
        {"BTL_ResetDisableZako", does_nothing},
        {"BTL_AddInitialStopSp", BTL_AddInitialStopSp},
        {"BTL_AddValet", add_valet},
        {"BTL_GetCannotImportItems", does_nothing},
        {"BTL_TrySetValetYourikiRank", try_set_youriki_rank},
        {"BTL_TryAddValetYourikiRank", try_add_youriki_rank},
    };
    for (const luaL_Reg& global : globals)
        lua_register(L, global.name, global.func);
}

} // namespace orvane::battle
