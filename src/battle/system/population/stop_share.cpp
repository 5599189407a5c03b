#include "battle/system/population/stop_share.h"

#include "battle/system/world/battle_process.h"
#include "battle/system/population/placement.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/object.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace orvane::battle {

namespace {

// The rows in ascending id order, each as often as its whole weight: taken in turn.
struct rows_in_turn_t {
    std::vector<std::pair<const info::unitinf_t*, double>> rows;
    double total = 0.0;

    // Walked by counts rather than spelled out, so that a huge weight costs nothing.
    const info::unitinf_t* at(std::int64_t k) const
    {
        double position = std::fmod(double(k), total);
        for (const auto& [row, times] : rows) {
            if (position < times)
                return row;
            position -= times;
        }
        return rows.back().first;
    }
};

std::map<std::int32_t, double> read_weights(lua_State* L)
{
    std::map<std::int32_t, double> weights;
    const int length = int(lua_objlen(L, 1));
    for (int i = 2; i <= length; ++i) {
        const int top = lua_gettop(L);
        lua_rawgeti(L, 1, i);
        const int entry = lua_gettop(L);
        if (lua_istable(L, entry)) {
            const int size = int(lua_objlen(L, entry));
            if (size == 0) {
                logstream::instance() << "battle\\btSystem(6957): error: BTL_AddInitialStopSp: empty x[" << i << "]"
                                      << log_endl;
            } else {
                lua_rawgeti(L, entry, 1);
                const auto id = std::int32_t(luaL_optinteger(L, -1, 0));
                if (id != 0) {
                    double weight = 1.0;
                    if (size >= 2) {
                        lua_rawgeti(L, entry, 2);
                        weight = luaL_optnumber(L, -1, 1.0);
                    }
                    weights[id] += weight;
                }
            }
        } else if (lua_isnumber(L, entry)) {
            if (const auto id = std::int32_t(lua_tointeger(L, entry)); id != 0)
                weights[id] += 1.0;
        } else {
            logstream::instance() << "battle\\btSystem(6963): error: BTL_AddInitialStopSp: unknown x[" << i << "]"
                                  << log_endl;
        }
        lua_settop(L, top);
    }
    return weights;
}

std::vector<stratum::grid_no> occupied_first(system_t& system, std::vector<stratum::grid_no> cells)
{
    std::set<stratum::grid_no> occupied;
    for (const auto& [serial, object] : system.units) {
        const stratum::cell_box area = object->place();
        for (std::int64_t y = area.y0; y < area.y1; ++y)
            for (std::int64_t x = area.x0; x < area.x1; ++x)
                occupied.insert(stratum::to_grid_no({std::int32_t(x), std::int32_t(y)}));
    }
    std::stable_partition(cells.begin(), cells.end(), [&](stratum::grid_no cell) { return occupied.contains(cell); });
    return cells;
}

void scatter(system_t& system, double percentage, const rows_in_turn_t& turn)
{
    std::vector<stratum::grid_no> cells = occupied_first(system, population_cells(system, 1, true, false));
    const double share = std::min(double(cells.size()), std::trunc(double(cells.size()) * percentage / 100.0));
    std::int64_t left = std::int64_t(share);
    const std::int64_t attempts = 2 * left;
    for (std::int64_t k = 0; k < attempts && left > 0; ++k) {
        const info::unitinf_t* row = turn.at(k);
        stratum::cell_pos position = stratum::unset_cell_pos;
        std::int32_t direction = 4;
        if (!choose_spot(system, *row, position, direction, cells, 0.0))
            continue;
        if (!spawn_floor_object(system, row, position, 0, 0, nullptr, false).object)
            continue;
        take_cell(cells, position);
        if (--left == 0 || cells.empty())
            return;
    }
}

} // namespace

int BTL_AddInitialStopSp(lua_State* L)
{
    system_t* system = current_system();
    if (!system) {
        lua_settop(L, 0);
        return 0;
    }
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_rawgeti(L, 1, 1);
    const double percentage = luaL_optnumber(L, -1, 0.0);
    lua_pop(L, 1);
    // NaN counts as no share.
    if (!(percentage > 0.0)) {
        lua_settop(L, 0);
        return 0;
    }
    rows_in_turn_t turn;
    for (const auto& [id, weight] : read_weights(L))
        if (const info::unitinf_t* row = weight >= 1.0 ? info::find_unitinf(id) : nullptr) {
            turn.rows.push_back({row, std::floor(weight)});
            turn.total += std::floor(weight);
        }
    if (!turn.rows.empty())
        scatter(*system, percentage, turn);
    lua_settop(L, 0);
    return 0;
}

} // namespace orvane::battle
