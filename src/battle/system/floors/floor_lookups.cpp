#include "battle/system/floors/floor_lookups.h"

#include "battle/system/floors/floor_change.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace orvane::battle {

namespace {

constexpr std::int32_t floor_prefix_text = 183;
constexpr std::int32_t floor_type_format_base = 179;
constexpr std::uint16_t name_takes_prefix = 0x0100;
constexpr std::uint16_t name_never_prefixed = 0x4000;
constexpr std::int32_t floors_per_dungeon = 1000;

// 0 when no maze was asked for; else 1 for the first two maze families, 3 for the third.
std::int32_t maze_kind_of(std::int32_t id, std::int32_t maze)
{
    if (maze == 0)
        return 0;
    std::int32_t serial = id;
    if (!is_floor_serial(id)) {
        const info::floorinf_t* row = info::find_floor(id);
        if (!row)
            return 0;
        serial = row->serial;
    }
    switch (maze_family_index(serial)) {
    case 1:
    case 2: return 1;
    case 3: return 3;
    default: return 0;
    }
}

void set_maze(std::int32_t kind, std::int32_t rank, std::int32_t sub, bool flag)
{
    data::set_maze_mode(info::maze_mode_t{kind, rank, sub, flag});
}

// The floor's name from the name group, or none.
const string_t* floor_name_text(const info::floorinf_t* row)
{
    if (!row)
        return nullptr;
    const string_t& name = get_bt_text(bt_text_name_group, row->serial);
    return name.empty() ? nullptr : &name;
}

float script_coordinate_to_grid(std::int32_t v)
{
    return v == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<float>::quiet_NaN() : float(v + 2.0);
}

bool same_dungeon(std::int32_t a, std::int32_t b)
{
    return a / floors_per_dungeon == b / floors_per_dungeon;
}

} // namespace

bool is_floor_serial(std::int32_t id)
{
    return (std::uint32_t(id) >> 24) == 0x25;
}

const info::floorinf_t* find_floor_by_id_or_serial(std::int32_t id)
{
    return is_floor_serial(id) ? info::find_floor_by_serial(id) : info::find_floor(id);
}

std::int32_t maze_family_index(std::int32_t serial)
{
    switch (std::uint32_t(serial)) {
    case 0x25100008: return 1;
    case 0x25100009: return 2;
    case 0x2510000A: return 3;
    default: return 0;
    }
}

std::int32_t floor_family_index(const floor_info_t& floor)
{
    return floor.floor_row ? maze_family_index(floor.floor_row->serial) : 0;
}

std::int32_t init_floor(std::int32_t id, std::int32_t maze, std::int32_t sub, bool flag)
{
    const std::int32_t kind = maze_kind_of(id, maze);
    set_maze(kind, kind != 0 ? 1 : 0, sub, flag);
    const info::floorinf_t* row = find_floor_by_id_or_serial(id);
    if (!row) {
        logstream::instance() << "battle\\btSystem(6352): error: floor not found. " << std::hex << std::uint32_t(id)
                              << std::dec << log_endl;
        return 0;
    }
    if (kind != 0)
        set_maze(kind, std::clamp(maze_family_index(row->serial), 1, 3), sub, flag);
    set_current_floor(*row);
    return row->serial;
}

std::int32_t find_entry_floor_serial(std::int32_t v)
{
    for (;;) {
        const info::floorinf_t* row = find_floor_by_id_or_serial(v);
        if (!row)
            return 0;
        if (is_floor_serial(v))
            return row->id;
        v = row->serial;
        if (!is_floor_serial(v))
            return 0;
    }
}

std::string_view floor_terrain_name(const info::floorinf_t& row)
{
    return {row.terrain, strnlen(row.terrain, sizeof(row.terrain))};
}

stratum::fieldinf_t terrain(const info::floorinf_t& row)
{
    return stratum::find_field_info(floor_terrain_name(row));
}

string_t get_floor_name(std::int32_t id)
{
    const info::floorinf_t* row = info::find_floor(id);
    const string_t* name = floor_name_text(row);
    if (!name)
        return {};
    const std::uint16_t flags = row->name_flags();
    const string_t& prefix = get_bt_text(0, floor_prefix_text);
    if ((flags & name_takes_prefix) && !(flags & name_never_prefixed) && !prefix.empty()) {
        const template_arg_t args[] = {name->view()};
        return string_t(fill_text_template(prefix.view(), args));
    }
    return *name;
}

string_t get_floor_name_ex(std::int32_t id)
{
    const string_t* name = floor_name_text(info::find_floor(id));
    if (!name)
        return {};
    const std::uint32_t word = std::uint32_t(data::get_variable(data::var_floor_word));
    const string_t& format = get_bt_text(0, floor_type_format_base + std::int32_t(word >> 16 & 0xFF));
    if (format.empty())
        return *name;
    const template_arg_t args[] = {name->view(), std::int32_t(word & 0xFFFF)};
    return string_t(fill_text_template(format.view(), args));
}

stratum::direction opposite_dir(const stratum::cell_box* player_area, std::int32_t x, std::int32_t y,
                                std::int32_t unit_id)
{
    if (!player_area)
        return 4;
    float px = script_coordinate_to_grid(x);
    float py = script_coordinate_to_grid(y);
    if (const info::unitinf_t* unit = info::find_unitinf(unit_id)) {
        const float half = float(std::max<std::int64_t>(std::int64_t(unit->size) - 1, 0)) / 2.0f;
        px += half;
        py += half;
    }
    const stratum::grid_point centre = stratum::cell_center(*player_area);
    const float dx = centre.x - px;
    const float dy = centre.y - py;
    if (std::isnan(dx) || std::isnan(dy) || (dx == 0.0f && dy == 0.0f))
        return stratum::no_direction;
    return stratum::direction_of_angle(std::atan2(dy, dx) + std::numbers::pi_v<float> / 2);
}

const info::floorinf_t* floor_at_offset(const floor_info_t& floor, std::int32_t n)
{
    const std::int32_t current = floor.floor_id;
    const std::int32_t step = n > 0 ? -1 : 1;
    // No id farther away than this shares the current floor's dungeon.
    const std::int64_t reach = std::clamp<std::int64_t>(n, -2 * floors_per_dungeon, 2 * floors_per_dungeon);
    for (std::int64_t id = std::int64_t(current) + reach; n != 0 && id != current; id += step) {
        if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
            continue;
        const info::floorinf_t* row = info::find_floor(std::int32_t(id));
        if (row && same_dungeon(row->id, current))
            return row;
    }
    return floor.floor_row;
}

} // namespace orvane::battle
