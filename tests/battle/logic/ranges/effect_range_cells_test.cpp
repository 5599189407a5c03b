// The cells an effect aimed at a range plays on: the range's shape for the facing, laid from the
// box, nearest first.
#include "battle/logic/range_fixture.h"

#include "battle/act/playback/range_cells_port.h"
#include "battle/act/playback/views.h"
#include "battle/kit/fixture_floor.h"
#include "battle/logic/ranges/effect_range_cells.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/rules/passives.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::effect_range_cells;
using stratum::cell_box;

constexpr std::int32_t unset = std::int32_t(0x80000000u);
constexpr std::int32_t steps_by_two = 0x2C0000C7; // kind 86, first parameter 2

// 30 turns with the facing and has its own row for two-cell users; 31 has an element that is no
// number; 40 is stepped by the user's kind-86 passives to 42.
constexpr std::string_view effect_ranges = R"({
  "30": {"1": [0, [0,-1, 0,-2, 1,-1], [1,-1, 2,-2]], "2": [0, [0,-3, 0,-1]]},
  "31": {"1": [0, [0,0, "x",1]]},
  "40": {"1": [4096, [0,-1]]},
  "42": {"1": [0, [0,-3]]}
})";

class EffectRangeCells : public RangeTest {
protected:
    void SetUp() override
    {
        RangeTest::SetUp();
        use_ranges(effect_ranges);
    }
    void TearDown() override
    {
        battle::act::install_range_cells({});
        RangeTest::TearDown();
    }
};

TEST_F(EffectRangeCells, TheShapeForTheFacingIsLaidFromTheBoxNearestFirst)
{
    const cell_box one{5, 5, 6, 6};
    const cell_box two{5, 5, 7, 7};
    const std::string unread = std::to_string(unset);
    const struct {
        const char* name;
        std::int32_t range_id;
        std::int32_t facing;
        cell_box box;
        std::string cells;
    } cases[] = {
        {"north: ties in row order, the far cell last", 30, 0, one, "5,4 6,4 5,3"},
        {"south: the north list turned half round", 30, 4, one, "5,6 4,6 5,7"},
        {"north-east: its own list", 30, 1, one, "6,4 7,3"},
        {"no facing reads as north", 30, 8, one, "5,4 6,4 5,3"},
        {"a facing outside 0-8: none", 30, -1, one, ""},
        {"a two-cell box: the row for its width", 30, 0, two, "5,4 5,2"},
        {"an element that is no number stays unset", 31, 0, one, "5,5 " + unread + ",6"},
        {"no passives: the row itself", 40, 0, one, "5,4"},
        {"an id without a row: none", 99, 0, one, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cells_text(effect_range_cells({}, c.range_id, c.facing, c.box)), c.cells) << c.name;
}

TEST_F(EffectRangeCells, TheInstalledComputationAnswersForTheActingUnitsPassives)
{
    const fixture_floor_t floor =
        build_fixture_floor(system(), {"#######", "#.....#", "#.....#", "#.....#", "#..u..#", "#######"},
                            {{{'u', {.race = 20, .side = 0x01}}}, {}});
    battle::unit::unit_t& unit = floor.unit('u');
    unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{steps_by_two}), 1.0);
    const battle::act::user_t user(unit, false, false);
    const battle::cell_area_t area = battle::act::area_of(unit.area);
    EXPECT_TRUE(battle::act::range_cells(user, 40, 0, area).empty()) << "nothing installed";

    battle::logic::install_effect_range_cells();
    using cells_t = std::vector<std::array<std::int32_t, 2>>;
    EXPECT_EQ(battle::act::range_cells(user, 40, 0, area), (cells_t{{unit.area.x0, unit.area.y0 - 3}}))
        << "stepped to range 42 by the unit's kind-86 passive";
    EXPECT_EQ(battle::act::range_cells(user, 30, 2, area),
              (cells_t{{unit.area.x0 + 1, unit.area.y0}, {unit.area.x0 + 1, unit.area.y0 + 1},
                       {unit.area.x0 + 2, unit.area.y0}}))
        << "east: the north list a quarter turn round";

    battle::act::install_range_cells({});
    EXPECT_TRUE(battle::act::range_cells(user, 40, 0, area).empty());
}

} // namespace
} // namespace orvane::test
