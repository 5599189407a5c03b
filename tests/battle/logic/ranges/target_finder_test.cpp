// The target finder against the unit search it stands in for: the same units on any cells, and a
// centre map that never passes over a centre whose area finds units.
#include "battle/logic/range_fixture.h"

#include "battle/logic/ranges/target_finder.h"
#include "battle/unit/unit.h"

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::cell_bounds_t;
using battle::logic::cell_list_t;
using battle::logic::target_finder_t;
using stratum::cell_pos;

class TargetFinder : public RangeTest {
protected:
    // A 30 x 20 room with 40 units: the player, allies, foes, inert units and dead foes.
    void SetUp() override
    {
        RangeTest::SetUp();
        std::vector<std::string> rows(20, "#" + std::string(28, '.') + "#");
        rows.front() = rows.back() = std::string(30, '#');
        legend_t legend;
        const std::string letters = "pabcdefghijklmnoqrstuvwxyzABCDEFGHIJKLMN";
        for (std::size_t i = 0; i < letters.size(); ++i) {
            rows[1 + (i * 7) % 18][1 + (i * 11) % 28] = letters[i];
            const std::uint32_t side = i == 0 ? 0x01 : i % 3 == 0 ? 0x02 : 0x100;
            const double hp = i % 9 == 4 ? 0.0 : std::nan("");
            legend.units[letters[i]] = {.race = i % 7 == 3 ? 1011 : 20, .side = side, .hp = hp};
        }
        floor_ = build_fixture_floor(system(), rows, legend);
        // A unit with an empty box: it stands on no cell, yet its box can meet a question's bounds.
        floor_.unit('N').area = {12, 9, 12, 10};
    }

    static cell_list_t sorted_cells(cell_list_t cells)
    {
        battle::logic::sort_offsets(cells);
        return cells;
    }

    fixture_floor_t floor_;
};

// Every context the searches are asked with: the rule, any unit, every side.
struct search_case_t {
    const char* name;
    std::int32_t selector;
    bool any_unit;
    bool every_side;
};
constexpr search_case_t search_cases[] = {
    {"foes", 2, false, false},         {"allies", 1, false, false},           {"every side", 1, false, true},
    {"any unit for foes", 2, true, false}, {"every unit", 3, false, false}, {"nobody", 0, false, true},
};

TEST_F(TargetFinder, FindsOnAnyCellsWhatTheUnitSearchFinds)
{
    std::mt19937 random(122);
    const auto draw = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    for (const search_case_t& c : search_cases) {
        SCOPED_TRACE(c.name);
        info::skillinf_t skill{};
        skill.target_byte = std::uint8_t(c.selector << 4);
        const battle::logic::target_context_t context{floor_.unit('p'), skill, c.any_unit, false};
        for (std::int32_t trial = 0; trial < 40; ++trial) {
            const std::int32_t x = draw(-2, 26), y = draw(-2, 16);
            const cell_bounds_t region{x, y, x + draw(0, 12), y + draw(0, 12)};
            // Some questions hold a wider region than the finder gathered for: only cells inside count.
            target_finder_t finder(context, c.every_side, trial % 5 == 0 ? std::nullopt : std::optional(region));
            for (std::int32_t question = 0; question < 6; ++question) {
                cell_list_t cells;
                for (std::int32_t n = draw(0, 12); n > 0; --n)
                    cells.push_back({std::int32_t(draw(std::int32_t(region.x0), std::int32_t(region.x1))),
                                     std::int32_t(draw(std::int32_t(region.y0), std::int32_t(region.y1)))});
                cells = sorted_cells(cells);
                EXPECT_EQ(letters_of(floor_, finder.on_cells(cells)),
                          letters_of(floor_, battle::logic::units_on_cells(context, cells, c.every_side)))
                    << "trial " << trial << ", cells " << cells_text(cells);
            }
        }
    }
}

TEST_F(TargetFinder, TheCentreMapPassesOverOnlyCentresWhoseAreaFindsNobodyOrNobodyOnTheCentre)
{
    const struct {
        const char* name;
        cell_list_t offsets;
    } shapes[] = {
        {"3 x 3 around", {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
        {"a line ahead, without the centre", {{0, -1}, {0, -2}, {0, -3}}},
        {"one far cell", {{5, 4}}},
    };
    std::mt19937 random(59);
    const auto draw = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    for (const search_case_t& c : search_cases)
        for (const auto& shape : shapes) {
            SCOPED_TRACE(std::string(c.name) + ", " + shape.name);
            info::skillinf_t skill{};
            skill.target_byte = std::uint8_t(c.selector << 4);
            const battle::logic::target_context_t context{floor_.unit('p'), skill, c.any_unit, false};
            const cell_list_t offsets = sorted_cells(shape.offsets);
            for (std::int32_t trial = 0; trial < 20; ++trial) {
                cell_list_t centres;
                for (std::int32_t n = draw(1, 40); n > 0; --n)
                    centres.push_back({draw(-1, 30), draw(-1, 20)});
                target_finder_t finder(context, c.every_side, std::nullopt);
                finder.map_centres(centres, battle::logic::cell_bounds(centres), battle::logic::cell_bounds(offsets));
                std::int32_t passed_over = 0;
                for (cell_pos centre : centres) {
                    cell_list_t area;
                    for (cell_pos offset : offsets)
                        area.push_back({centre.x + offset.x, centre.y + offset.y});
                    const battle::logic::shared_units_t found =
                        battle::logic::units_on_cells(context, area, c.every_side);
                    const bool on_centre = std::ranges::any_of(found, [&](const auto& unit) {
                        return battle::logic::box_holds(unit->area, centre);
                    });
                    if (!finder.may_find_at(centre)) {
                        EXPECT_TRUE(found.empty()) << centre.x << "," << centre.y;
                        ++passed_over;
                    }
                    if (!finder.may_stand_on(centre)) {
                        EXPECT_FALSE(on_centre) << centre.x << "," << centre.y;
                    }
                    EXPECT_EQ(letters_of(floor_, finder.on_cells(area)), letters_of(floor_, found));
                }
                // The map is of use: with 40 units in 540 cells most centres of a small area find nobody.
                if (c.selector != 0 && centres.size() > 20 && shape.offsets.size() < 9) {
                    EXPECT_GT(passed_over, 0) << "trial " << trial;
                }
            }
        }
}

TEST_F(TargetFinder, CentresSpreadFarApartAreNotMapped)
{
    info::skillinf_t skill{};
    skill.target_byte = 3 << 4;
    const battle::logic::target_context_t context{floor_.unit('p'), skill, false, false};
    const cell_list_t centres{{1, 1}, {1 << 20, 1 << 20}};
    target_finder_t finder(context, false, std::nullopt);
    finder.map_centres(centres, battle::logic::cell_bounds(centres), cell_bounds_t::single({0, 0}));
    // Nobody stands near either centre, but neither is passed over unmapped.
    EXPECT_TRUE(finder.may_find_at({1, 1}));
    EXPECT_TRUE(finder.may_stand_on({1 << 20, 1 << 20}));
    EXPECT_TRUE(finder.may_find_at({INT_MIN, INT_MIN}));
}

} // namespace
} // namespace orvane::test
