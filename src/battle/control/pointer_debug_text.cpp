#include "battle/control/point_text.h"
#include "battle/control/pointer.h"
#include "battle/system/world/system.h"

#include <array>
#include <cmath>
#include <sstream>

namespace orvane::battle {

namespace {

// Floor coordinates are shown without the floor's two-cell outer border.
constexpr std::int32_t border_cells = 2;
constexpr float degrees_per_radian = 57.29578f;

float without_border(float coordinate)
{
    return std::isnan(coordinate) ? coordinate : coordinate - float(border_cells);
}

std::int32_t without_border(std::int32_t coordinate)
{
    return coordinate == stratum::unset_coord ? coordinate : coordinate - border_cells;
}

const char* compass_name(std::int32_t direction)
{
    static constexpr std::array<const char*, 8> names{"North", "NE", "East", "SE", "South", "SW", "West", "NW"};
    return std::uint32_t(direction) < names.size() ? names[std::size_t(direction)] : "Unknown";
}

void store(const std::ostringstream& text, string_t& out)
{
    out = string_t(std::string_view(text.str()));
}

} // namespace

void debug_text_pointer(const pointer_t& pointer, string_t& out)
{
    std::ostringstream text;
    text << (pointer.in_window ? "On Screen" : pointer.in_view ? "on screen" : "OffScreen") << " world";
    print_point(text, pointer.world.x, pointer.world.y, pointer.world.z);
    text << " screen";
    print_point(text, pointer.screen.x, pointer.screen.y);
    store(text, out);
}

void debug_text_position(const pointer_t& pointer, string_t& out)
{
    std::ostringstream text;
    text << "grid";
    print_point(text, without_border(pointer.grid.x), without_border(pointer.grid.y));
    text << " internal(" << pointer.grid.x << ',' << pointer.grid.y << ':' << stratum::grid_no_of_point(pointer.grid)
         << ')' << " offset";
    print_point(text, pointer.offset.x, pointer.offset.y);
    text << " dir(" << pointer.angle * degrees_per_radian << ')';
    store(text, out);
}

void debug_text_grid(const pointer_t& pointer, const system_t& system, string_t& out)
{
    std::ostringstream text;
    text << "grid";
    print_point(text, without_border(pointer.cell.x), without_border(pointer.cell.y));
    text << " internal(" << pointer.cell.x << ',' << pointer.cell.y << ':' << stratum::to_grid_no(pointer.cell) << ')'
         << " offset";
    print_point(text, pointer.offset_cell.x, pointer.offset_cell.y);
    text << " dir(" << compass_name(pointer.direction) << ')' << " turn(" << system.en_turns << ':'
         << system.pc_turns << ':' << system.ex_turns;
    if (system.tw_turns != 0)
        text << '-' << system.tw_turns;
    text << ')';
    store(text, out);
}

} // namespace orvane::battle
