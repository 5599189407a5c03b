#pragma once
// Battle floors for the rule tests, drawn as small text maps and built as the dungeon's own
// objects: the battle system's floor, its units and its floor objects.
//
//   "#####"    '#' wall (rock), '.' room cell, '+' corridor cell; any other character is a
//   "#a.^#"    letter of the legend: a unit (its near corner when it is larger than one cell)
//   "##+##"    or a trap or floor item. A letter stands in a corridor when a neighbour is a
//   "##b##"    corridor cell and none is a room cell, else in a room. Rooms are the connected
//              room areas, numbered in reading order (at most nine).
//
// Maps are refused with the map line named (fixture_map_error): an unknown letter, a unit
// reaching outside the floor, two units on one cell, more than nine rooms, rows of unequal
// length.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane::battle {
class system_t;
namespace unit {
class unit_t;
class lower_t;
} // namespace unit
} // namespace orvane::battle

namespace orvane::test {

struct legend_unit_t {
    std::int32_t race = 0;  // unit-table row
    std::uint32_t side = 0; // side bytes: the party bits (bit 0 the player), then the foe bits
    std::int32_t size = 0;  // 0: the row's size
    std::int32_t facing = 4;
    double hp = std::nan(""); // NaN: the unit's own
    std::uint64_t seed = 0;   // 0: derived from the unit id, as for any new unit
    bool valet = false;       // a companion unit of the party (its HP is its member's)
};

// A trap or floor item, by its row's kind.
struct legend_lower_t {
    std::int32_t race = 0;
    std::int32_t count = 1; // of a floor item
};

struct legend_t {
    std::map<char, legend_unit_t> units;
    std::map<char, legend_lower_t> lowers;
};

class fixture_map_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct fixture_floor_t {
    // Units and floor objects by letter, in reading order.
    std::multimap<char, std::shared_ptr<battle::unit::unit_t>> units;
    std::multimap<char, std::shared_ptr<battle::unit::lower_t>> lowers;

    // The one unit of a letter (throws when there is not exactly one).
    battle::unit::unit_t& unit(char letter) const;
    const std::shared_ptr<battle::unit::unit_t>& shared_unit(char letter) const;
};

// Builds the map as the system's floor (replacing the floor it had) with the legend's units and
// floor objects in it. Players are player units, valets companion units, every other unit a freshly
// spawned enemy.
fixture_floor_t build_fixture_floor(battle::system_t& system, const std::vector<std::string>& rows,
                                    const legend_t& legend);

// The system's floor drawn back as a map: cells from the floor, letters from the live units and
// floor objects whose rows (and the legend's other values, where given) match a legend entry;
// '?' for one that matches none.
std::vector<std::string> draw_fixture_map(const battle::system_t& system, const legend_t& legend);

} // namespace orvane::test
