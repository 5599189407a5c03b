#include "battle/kit/fixture_floor.h"

#include "battle/kit/hand_floor.h"
#include "battle/stratum/grid.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/object_init.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/items/item_slot.h"
#include "data/tables/lookups.h"

#include <deque>
#include <utility>

namespace orvane::test {

namespace {

constexpr char wall = '#';
constexpr char room = '.';
constexpr char corridor = '+';
constexpr int most_rooms = 9;
// West, north, east, south: the sides of a block in this order.
constexpr std::int32_t neighbour_steps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

[[noreturn]] void refuse(std::size_t line, const std::string& what)
{
    throw fixture_map_error("fixture map line " + std::to_string(line + 1) + ": " + what);
}

std::string quoted(char letter)
{
    return std::string("'") + letter + "'";
}

struct drawn_map_t {
    std::vector<std::string> rooms; // the hand floor's rows: '#', '+' or the room digit
    std::vector<std::vector<hand_exit_t>> exits;
};

// Numbers the connected room areas in reading order and finds each room's first exit per side:
// the corridor cell next to it.
bool is_marker(char c)
{
    return c != wall && c != room && c != corridor;
}

// A marker stands in a corridor when a neighbour is a corridor cell and none is a room cell.
bool in_corridor(const std::vector<std::string>& rows, std::int32_t x, std::int32_t y)
{
    bool corridor_next = false;
    bool room_next = false;
    for (const auto& step : neighbour_steps) {
        const std::int32_t nx = x + step[0], ny = y + step[1];
        if (ny < 0 || nx < 0 || std::size_t(ny) >= rows.size() || std::size_t(nx) >= rows[std::size_t(ny)].size())
            continue;
        corridor_next = corridor_next || rows[std::size_t(ny)][std::size_t(nx)] == corridor;
        room_next = room_next || rows[std::size_t(ny)][std::size_t(nx)] == room;
    }
    return corridor_next && !room_next;
}

drawn_map_t number_rooms(const std::vector<std::string>& rows)
{
    drawn_map_t drawn;
    drawn.rooms = rows;
    const auto height = std::int32_t(rows.size());
    const auto width = std::int32_t(rows.front().size());
    const auto at = [&](std::int32_t x, std::int32_t y) -> char& { return drawn.rooms[std::size_t(y)][std::size_t(x)]; };
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            if (is_marker(at(x, y)) && in_corridor(rows, x, y))
                at(x, y) = corridor;
    const auto is_room_cell = [&](std::int32_t x, std::int32_t y) {
        const char c = at(x, y);
        return c == room || (is_marker(c) && (c < '1' || c > '9'));
    };
    char next_room = '1';
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            if (!is_room_cell(x, y))
                continue;
            if (next_room > '0' + most_rooms)
                refuse(std::size_t(y), "more than " + std::to_string(most_rooms) + " rooms");
            std::vector<hand_exit_t> exits;
            std::deque<std::pair<std::int32_t, std::int32_t>> open{{x, y}};
            at(x, y) = next_room;
            while (!open.empty()) {
                const auto [cx, cy] = open.front();
                open.pop_front();
                for (int side = 0; side < 4; ++side) {
                    const std::int32_t nx = cx + neighbour_steps[side][0], ny = cy + neighbour_steps[side][1];
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    if (at(nx, ny) == corridor) {
                        bool seen = false;
                        for (const hand_exit_t& exit : exits)
                            seen = seen || exit.side == side;
                        if (!seen)
                            exits.push_back({side, nx, ny});
                    } else if (is_room_cell(nx, ny)) {
                        at(nx, ny) = next_room;
                        open.push_back({nx, ny});
                    }
                }
            }
            drawn.exits.push_back(std::move(exits));
            ++next_room;
        }
    if (drawn.exits.empty())
        drawn.exits.emplace_back();
    return drawn;
}

struct marker_t {
    char letter;
    std::int32_t x, y;
};

std::vector<marker_t> read_markers(const std::vector<std::string>& rows, const legend_t& legend)
{
    if (rows.empty() || rows.front().empty())
        throw fixture_map_error("fixture map: no rows");
    std::vector<marker_t> markers;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (rows[y].size() != rows.front().size())
            refuse(y, "the row is " + std::to_string(rows[y].size()) + " cells long, the first "
                          + std::to_string(rows.front().size()));
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            if (!is_marker(c))
                continue;
            if (legend.units.count(c) == 0 && legend.lowers.count(c) == 0)
                refuse(y, "unknown letter " + quoted(c));
            markers.push_back({c, std::int32_t(x), std::int32_t(y)});
        }
    }
    return markers;
}

const info::unitinf_t& row_of(std::int32_t race, std::size_t line)
{
    const info::unitinf_t* row = info::find_unitinf(race);
    if (!row)
        refuse(line, "no unit-table row " + std::to_string(race));
    return *row;
}

std::shared_ptr<battle::unit::unit_t> make_unit(battle::system_t& system, const legend_unit_t& entry,
                                                const marker_t& marker)
{
    const info::unitinf_t& row = row_of(entry.race, std::size_t(marker.y));
    const battle::unit::seed_source_t source{system.seeds.x, system.seeds.y, system.seeds.z, system.seeds.w};
    battle::unit::object_init_t init = battle::unit::make_unit_init(&system, *system.serial_counter, row, marker.x,
                                                                    marker.y, entry.facing, entry.side, source);
    if (entry.seed != 0) {
        init.seed_lo = std::uint32_t(entry.seed);
        init.seed_hi = std::uint32_t(entry.seed >> 32);
    }
    std::shared_ptr<battle::unit::unit_t> unit;
    if (entry.side & battle::unit::side_player) {
        unit = std::make_shared<battle::unit::player_unit_t>(init);
    } else if (entry.valet) {
        unit = std::make_shared<battle::unit::valet_unit_t>(init);
    } else {
        init.fresh_spawn = true;
        unit = std::make_shared<battle::unit::enemy_unit_t>(init);
    }
    if (entry.size > 0) {
        unit->size = entry.size;
        unit->area = {marker.x, marker.y, marker.x + entry.size, marker.y + entry.size};
    }
    if (!std::isnan(entry.hp))
        unit->set_hp(entry.hp, false);
    return unit;
}

std::shared_ptr<battle::unit::lower_t> make_lower(battle::system_t& system, const legend_lower_t& entry,
                                                  const marker_t& marker)
{
    const info::unitinf_t& row = row_of(entry.race, std::size_t(marker.y));
    const battle::unit::seed_source_t source{system.seeds.x, system.seeds.y, system.seeds.z, system.seeds.w};
    battle::unit::object_init_t init =
        battle::unit::make_unit_init(&system, *system.serial_counter, row, marker.x, marker.y, 0, 0, source);
    if (row.is_item()) {
        data::item_t item(&row);
        item.owner_or_count = entry.count;
        return std::make_shared<battle::unit::litem_t>(init, item);
    }
    if (row.is_trap())
        return std::make_shared<battle::unit::ltrap_t>(init);
    refuse(std::size_t(marker.y), "row " + std::to_string(entry.race) + " of " + quoted(marker.letter)
                                      + " is neither a trap nor an item");
}

} // namespace

battle::unit::unit_t& fixture_floor_t::unit(char letter) const
{
    return *shared_unit(letter);
}

const std::shared_ptr<battle::unit::unit_t>& fixture_floor_t::shared_unit(char letter) const
{
    if (units.count(letter) != 1)
        throw std::logic_error("the fixture floor has " + std::to_string(units.count(letter)) + " units " + quoted(letter));
    return units.find(letter)->second;
}

fixture_floor_t build_fixture_floor(battle::system_t& system, const std::vector<std::string>& rows,
                                    const legend_t& legend)
{
    const std::vector<marker_t> markers = read_markers(rows, legend);
    const drawn_map_t drawn = number_rooms(rows);
    const auto width = std::int32_t(rows.front().size());
    const auto height = std::int32_t(rows.size());

    system.stratum_holder->release();
    if (!system.stratum_holder->create(&system, &system, [&drawn](ROGUE::CRogueMap& map) {
            draw_hand_floor(map, drawn.rooms, drawn.exits);
        }))
        throw fixture_map_error("fixture map: the floor was not built");

    fixture_floor_t floor;
    std::map<std::pair<std::int32_t, std::int32_t>, char> taken;
    for (const marker_t& marker : markers) {
        const auto unit_entry = legend.units.find(marker.letter);
        if (unit_entry == legend.units.end())
            continue;
        std::shared_ptr<battle::unit::unit_t> unit = make_unit(system, unit_entry->second, marker);
        const stratum::cell_box area = unit->area;
        if (area.x1 > width || area.y1 > height)
            refuse(std::size_t(marker.y), "unit " + quoted(marker.letter) + " reaches outside the floor");
        for (std::int32_t y = area.y0; y < area.y1; ++y)
            for (std::int32_t x = area.x0; x < area.x1; ++x)
                if (const auto [other, placed] = taken.emplace(std::pair{x, y}, marker.letter); !placed)
                    refuse(std::size_t(marker.y), "unit " + quoted(marker.letter) + " stands on a cell of unit "
                                                      + quoted(other->second));
        system.units[std::uint32_t(unit->unit_id)] = unit;
        floor.units.emplace(marker.letter, std::move(unit));
    }
    for (const marker_t& marker : markers) {
        const auto lower_entry = legend.lowers.find(marker.letter);
        if (lower_entry == legend.lowers.end())
            continue;
        std::shared_ptr<battle::unit::lower_t> lower = make_lower(system, lower_entry->second, marker);
        system.lowers.add(lower);
        floor.lowers.emplace(marker.letter, std::move(lower));
    }
    return floor;
}

std::vector<std::string> draw_fixture_map(const battle::system_t& system, const legend_t& legend)
{
    const stratum::stratum_t* floor = system.stratum_holder->floor();
    if (!floor)
        return {};
    const ROGUE::CRogueMap& map = *floor->map;
    std::vector<std::string> rows(std::size_t(map.floor_height), std::string(std::size_t(map.floor_width), wall));
    for (std::int32_t y = 0; y < map.floor_height; ++y)
        for (std::int32_t x = 0; x < map.floor_width; ++x) {
            const ROGUE::Cell& cell = map.cells[std::size_t(y) * std::size_t(map.floor_width) + std::size_t(x)];
            rows[std::size_t(y)][std::size_t(x)] = cell.is_rock() ? wall
                                                   : cell.kind() == ROGUE::Cell::kind_passage ? corridor
                                                                                              : room;
        }
    const auto put = [&rows](std::int32_t x, std::int32_t y, char letter) {
        if (y >= 0 && x >= 0 && std::size_t(y) < rows.size() && std::size_t(x) < rows[std::size_t(y)].size())
            rows[std::size_t(y)][std::size_t(x)] = letter;
    };
    for (const auto& [id, object] : system.units) {
        const auto* unit = dynamic_cast<const battle::unit::unit_t*>(object.get());
        if (!unit)
            continue;
        char letter = '?';
        for (const auto& [candidate, entry] : legend.units)
            if (entry.race == unit->base_race->id && entry.side == unit->side_flags && entry.facing == unit->dir
                && (entry.size == 0 || entry.size == unit->size) && (std::isnan(entry.hp) || entry.hp == unit->get_hp())
                && (entry.seed == 0 || entry.seed == (std::uint64_t(unit->seed_hi()) << 32 | unit->seed_lo()))) {
                letter = candidate;
                break;
            }
        put(unit->area.x0, unit->area.y0, letter);
    }
    for (const battle::lower_map_t::entry_t& entry : system.lowers.entries) {
        char letter = '?';
        for (const auto& [candidate, legend_entry] : legend.lowers)
            if (legend_entry.race == entry.lower->base_race->id) {
                letter = candidate;
                break;
            }
        put(entry.lower->x, entry.lower->z, letter);
    }
    return rows;
}

} // namespace orvane::test
