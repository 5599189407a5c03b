// The unit map's units by cell against a walk over the whole map, while units move, leave, come
// back and change places in their slots.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/system/world/system.h"
#include "battle/system/floors/unit_cells.h"
#include "battle/unit/unit.h"

#include <climits>
#include <random>
#include <vector>

using namespace orvane;

namespace {

class UnitCells : public test::RuleTest {
protected:
    // The units whose boxes meet the cells, as the index answers and as a walk over the map does.
    static std::vector<battle::unit::unit_t*> near(battle::system_t& system, const stratum::cell_box& asked)
    {
        std::vector<battle::unit::unit_t*> found;
        battle::unit_cells(system).visit_near(asked.x0, asked.y0, asked.x1, asked.y1, [&](battle::unit::unit_t& unit) {
            if (meets(unit.area, asked))
                found.push_back(&unit);
        });
        return found;
    }
    static std::vector<battle::unit::unit_t*> walked(battle::system_t& system, const stratum::cell_box& asked)
    {
        std::vector<battle::unit::unit_t*> found;
        for (const auto& [id, object] : system.units)
            if (object && object->is_unit() && meets(static_cast<battle::unit::unit_t&>(*object).area, asked))
                found.push_back(static_cast<battle::unit::unit_t*>(object.get()));
        return found;
    }
    // The units' test of the range targets: the cells from (x0, y0) to (x1, y1), both included.
    static bool meets(const stratum::cell_box& box, const stratum::cell_box& asked)
    {
        return !(box.x1 <= asked.x0 || asked.x1 < box.x0 || box.y1 <= asked.y0 || asked.y1 < box.y0);
    }
};

TEST_F(UnitCells, TheUnitsNearAreThoseAWalkFindsInTheMapsOrder)
{
    const std::string wall(40, '#');
    const std::string row = "#" + std::string(38, '.') + "#";
    std::vector<std::string> rows{wall};
    for (int y = 0; y < 30; ++y)
        rows.push_back(row);
    rows.push_back(wall);
    // More units than are all visited without the buckets.
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
    test::legend_t legend;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        rows[1 + (i * 7) % 30][1 + (i * 13) % 38] = letters[i];
        legend.units[letters[i]] = {.race = i % 5 == 0 ? 190 : 20, .side = 0x0100};
    }
    const test::fixture_floor_t floor = test::build_fixture_floor(system(), rows, legend);
    struct change_t {
        const char* what;
        std::function<void(battle::unit::unit_t&, std::mt19937&)> apply;
    };
    const auto draw = [](std::mt19937& random, std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    const change_t changes[] = {
        {"a step", [&](battle::unit::unit_t& u, std::mt19937& r) {
             const std::int32_t x = u.area.x0 + draw(r, -1, 1), y = u.area.y0 + draw(r, -1, 1);
             u.area = {x, y, x + u.size, y + u.size};
         }},
        {"a jump across the floor", [&](battle::unit::unit_t& u, std::mt19937& r) {
             const std::int32_t x = draw(r, 1, 38), y = draw(r, 1, 30);
             u.area = {x, y, x + u.size, y + u.size};
         }},
        {"off the floor", [](battle::unit::unit_t& u, std::mt19937&) {
             u.area = {INT_MIN, INT_MIN, INT_MIN + u.size, INT_MIN + u.size};
         }},
        {"an empty box", [&](battle::unit::unit_t& u, std::mt19937& r) {
             const std::int32_t x = draw(r, 1, 38), y = draw(r, 1, 30);
             u.area = {x, y, x, y + 1};
         }},
        {"a box over the whole floor", [](battle::unit::unit_t& u, std::mt19937&) { u.area = {-500, -500, 500, 500}; }},
        {"another unit's box", [&](battle::unit::unit_t& u, std::mt19937& r) {
             u.area = floor.unit(letters[std::size_t(draw(r, 0, std::int32_t(letters.size()) - 1))]).area;
         }},
        {"out of the map and back", [this](battle::unit::unit_t& u, std::mt19937&) {
             const auto kept = u.shared_from_this();
             system().units.erase(std::uint32_t(u.unit_id));
             system().units[std::uint32_t(u.unit_id)] = kept;
         }},
        {"its slot given to another unit", [&](battle::unit::unit_t& u, std::mt19937& r) {
             const auto& other = floor.shared_unit(letters[std::size_t(draw(r, 0, std::int32_t(letters.size()) - 1))]);
             system().units[std::uint32_t(u.unit_id)] = other;
         }},
    };
    std::mt19937 random(122);
    for (const change_t& change : changes) {
        SCOPED_TRACE(change.what);
        for (std::int32_t trial = 0; trial < 60; ++trial) {
            battle::unit::unit_t& moved = floor.unit(letters[std::size_t(draw(random, 0, std::int32_t(letters.size()) - 1))]);
            // The index is taken before the change, so that the change must be seen.
            near(system(), {0, 0, 0, 0});
            change.apply(moved, random);
            for (std::int32_t question = 0; question < 8; ++question) {
                const std::int32_t x = draw(random, -2, 40), y = draw(random, -2, 32);
                const stratum::cell_box asked{x, y, x + draw(random, 0, 12), y + draw(random, 0, 12)};
                EXPECT_EQ(near(system(), asked), walked(system(), asked))
                    << "trial " << trial << ", cells " << asked.x0 << "," << asked.y0 << " to " << asked.x1 << ","
                    << asked.y1;
            }
        }
        // Every unit goes back to its own slot and cell for the next change.
        for (const auto& [letter, unit] : floor.units) {
            system().units[std::uint32_t(unit->unit_id)] = unit;
            const std::int32_t x = draw(random, 1, 38), y = draw(random, 1, 30);
            unit->area = {x, y, x + unit->size, y + unit->size};
        }
    }
}

} // namespace
