#include "battle/logic/range_fixture.h"
#include "battle/logic/ranges/target_filters.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/numeric.h"

#include <cmath>
#include <string>

namespace orvane::test {
namespace {

using battle::logic::cell_list_t;
using battle::logic::shared_units_t;
using battle::logic::weighted_target_t;
using battle::unit::unit_t;
using stratum::cell_box;
using stratum::cell_pos;

// The sector as the rule computes it, step by step in floats.
std::int32_t sector_by_the_rule(float dx, float dy)
{
    if (dx == 0.0f && dy == 0.0f)
        return -1;
    const float full_turn = 6.2831855f;
    float angle = std::atan2(dy, dx) + 1.5707964f;
    if (angle < 0.0f)
        angle = angle + full_turn * float(std::floor(double(-angle / full_turn)) + 1.0);
    angle = float(std::fmod(double(angle), double(full_turn)));
    const float s = angle * 8.0f / full_turn;
    return std::int32_t(round_half_even(s)) % 8;
}

TEST(DirectionSector, FollowsTheRuleAtTheEdges)
{
    // On the reference point there is no direction.
    EXPECT_EQ(battle::logic::direction_sector(cell_box::single({3, 4}), {3.0f, 4.0f}), -1);
    // Just west of north wraps to just below a whole turn: sector 0.
    EXPECT_EQ(battle::logic::direction_sector(cell_box::single({5, 0}), {5.001f, 10.0f}), 0);
    // The centre of a larger box counts.
    EXPECT_EQ(battle::logic::direction_sector({4, 0, 6, 2}, {4.5f, 6.0f}), 0);
    EXPECT_EQ(battle::logic::direction_sector({4, 0, 6, 2}, {0.5f, 0.5f}), 2);
    // Every half-cell offset around the point agrees with the rule computed here; those that land
    // exactly halfway between two sectors go to the even one.
    for (std::int32_t ix = -12; ix <= 12; ++ix)
        for (std::int32_t iy = -12; iy <= 12; ++iy) {
            const float dx = float(ix) * 0.5f;
            const float dy = float(iy) * 0.5f;
            const std::int32_t expected = sector_by_the_rule(dx, dy);
            EXPECT_EQ(battle::logic::direction_sector(cell_box::single({10, 10}), {10.0f - dx, 10.0f - dy}), expected)
                << dx << "," << dy;
            const float angle = std::atan2(dy, dx) + 1.5707964f;
            const float s = wrap_to_period(angle, 6.2831855f) * 8.0f / 6.2831855f;
            if (s - std::floor(s) == 0.5f) {
                EXPECT_EQ(expected % 2, 0) << dx << "," << dy;
            }
        }
    // The rule's own examples of rounding.
    EXPECT_EQ(round_half_even(0.5f), 0.0f);
    EXPECT_EQ(round_half_even(1.5f), 2.0f);
    EXPECT_EQ(round_half_even(2.5f), 2.0f);
}

TEST(AreaDistance, MeasuresBetweenCornerCells)
{
    EXPECT_EQ(battle::logic::area_distance({0, 0, 3, 3}, cell_box::single({1, 1})), 1);
    EXPECT_EQ(battle::logic::area_distance(cell_box::single({1, 1}), {0, 0, 3, 3}), 1);
    EXPECT_EQ(battle::logic::area_distance(cell_box::single({2, 5}), cell_box::single({6, 3})), 4);
    EXPECT_EQ(battle::logic::area_distance({0, 0, 2, 2}, {5, 1, 7, 3}), 4);
    EXPECT_EQ(battle::logic::area_distance({0, 0, 2, 2}, {1, 1, 3, 3}), 0);
}

TEST(CellFilters, BoxesAndDistances)
{
    const cell_list_t cells = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {1, 2}};
    cell_list_t removed = cells;
    battle::logic::remove_box(removed, {1, 1, 3, 3});
    EXPECT_EQ(removed, (cell_list_t{{0, 0}, {3, 3}}));
    cell_list_t kept = cells;
    battle::logic::keep_box(kept, {1, 1, 3, 3});
    EXPECT_EQ(kept, (cell_list_t{{1, 1}, {2, 1}, {1, 2}}));
    cell_list_t sorted = cells;
    battle::logic::sort_by_distance_to(sorted, {3.0f, 2.5f});
    EXPECT_EQ(sorted.front(), (cell_pos{3, 3}));
    EXPECT_EQ(sorted.back(), (cell_pos{0, 0}));
}

TEST(WeightedTargets, KeepAndDropByKeyWeightAndUnits)
{
    const auto unit = std::shared_ptr<unit_t>();
    battle::logic::weighted_targets_t targets = {{1, 5, {}}, {2, 0, {unit}}, {1, -1, {unit, unit}}, {3, 2, {unit}}};
    battle::logic::weighted_targets_t copy = targets;
    battle::logic::keep_one_key(copy, 1);
    EXPECT_EQ(copy.size(), 2u);
    copy = targets;
    battle::logic::keep_weighted(copy);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1].key, 3);
    EXPECT_EQ(battle::logic::first_with_units(targets), &targets[1]);
    copy = targets;
    battle::logic::drop_unitless(copy);
    EXPECT_EQ(copy.front().key, 2);
    copy = targets;
    battle::logic::keep_crowded(copy, 2);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.front().weight, -1);
    EXPECT_EQ(battle::logic::first_with_units({}), nullptr);
}

class TargetFilters : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 20, .side = 0x100};
        legend.units['b'] = {.race = 1011, .side = 0x100};
        legend.units['c'] = {.race = 20, .side = 0x100};
        legend.units['w'] = {.race = 190, .side = 0x100};
        floor_ = build_fixture_floor(system(), {"########", "#a.b...#", "#....w.#", "#c.....#", "########"}, legend);
        units_ = {floor_.shared_unit('a'), nullptr, floor_.shared_unit('b'), floor_.shared_unit('c'),
                  floor_.shared_unit('w'), floor_.shared_unit('a')};
    }
    std::string letters(const shared_units_t& units) const { return letters_of(floor_, units); }
    char letter(const std::shared_ptr<unit_t>& unit) const { return letter_of(floor_, unit.get()); }

    fixture_floor_t floor_;
    shared_units_t units_;
};

TEST_F(TargetFilters, UnitListsKeepTheirOrder)
{
    shared_units_t units = units_;
    battle::logic::remove_unit(units, floor_.unit('a'));
    EXPECT_EQ(letters(units), "bcw");
    units = units_;
    battle::logic::keep_unit(units, floor_.unit('a'));
    EXPECT_EQ(letters(units), "aa");
    EXPECT_EQ(letter(battle::logic::first_other_unit(units_, floor_.unit('a'))), 'b');
    EXPECT_EQ(letter(battle::logic::first_same_unit(units_, floor_.unit('c'))), 'c');
    EXPECT_EQ(battle::logic::first_same_unit({nullptr}, floor_.unit('c')), nullptr);
    // a holds b: the first unit in no hug is c.
    battle::unit::begin_hug(floor_.unit('b'), floor_.unit('a'));
    EXPECT_EQ(letter(battle::logic::first_free_unit(units_)), 'c');

    // Seen from the centre of the floor's middle row.
    units = units_;
    battle::logic::keep_one_direction(units, {3.0f, 2.0f}, 7);
    EXPECT_EQ(letters(units), "aa");
    units = units_;
    battle::logic::keep_one_direction(units, {1.0f, 1.0f}, 0);
    EXPECT_EQ(letters(units), "") << "a unit on the reference point has no direction";

    // Ranks by data row; a row without a rank goes last, equal ranks keep their order.
    units = {floor_.shared_unit('w'), floor_.shared_unit('a'), floor_.shared_unit('b'), floor_.shared_unit('c')};
    battle::logic::order_by_warp_rank(units, {{20, 1}, {1011, 0}});
    EXPECT_EQ(letters(units), "bacw");
}

TEST_F(TargetFilters, Kind121UnitsGoAndLeaveTheirCells)
{
    floor_.unit('w').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000E03}),
                                 1.0);
    shared_units_t units = units_;
    cell_list_t cells = {{1, 1}};
    battle::logic::drop_kind121_units(units, 7, 41, cells);
    EXPECT_EQ(letters(units), "a-bcwa") << "another value";
    battle::logic::drop_kind121_units(units, 7, 42, cells);
    EXPECT_EQ(letters(units), "a-bca");
    // The box's own cells (w stands on 5,2 and is two cells wide), sorted with the cells before.
    EXPECT_EQ(cells, (cell_list_t{{1, 1}, {5, 2}, {6, 2}, {5, 3}, {6, 3}}));
}

TEST_F(TargetFilters, ThePreferredUnitIsApplicableThenInTheSectorThenNear)
{
    const cell_box from = floor_.unit('c').area;
    battle::logic::unit_preference_t preference{{}, stratum::cell_center(from), 0, from};
    // Nothing applies; a stands north of c.
    EXPECT_EQ(letter(battle::logic::preferred_unit(units_, preference)), 'a');
    preference.applicable = [](const unit_t& unit) { return unit.race->id == 190; };
    EXPECT_EQ(letter(battle::logic::preferred_unit(units_, preference)), 'w');
    preference.applicable = {};
    preference.sector = 1; // north-east of c: b
    EXPECT_EQ(letter(battle::logic::preferred_unit(units_, preference)), 'b');
    // No unit west of c: the nearest by area distance, c itself.
    preference.sector = 6;
    EXPECT_EQ(letter(battle::logic::preferred_unit(units_, preference)), 'c');
    // A complete tie keeps the first.
    const shared_units_t twice = {floor_.shared_unit('c'), floor_.shared_unit('c')};
    EXPECT_EQ(battle::logic::preferred_unit(twice, preference), twice.front());
    EXPECT_EQ(battle::logic::preferred_unit({nullptr}, preference), nullptr);
}

TEST_F(TargetFilters, TheFirstUsableSkill)
{
    const std::int32_t ids[] = {0, 0x13999999, 0x13000107, 0x13000108, 0x13000106};
    const info::skillinf_t* row = battle::logic::first_usable_skill(ids);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 0x13000108);
    EXPECT_EQ(battle::logic::first_usable_skill(std::span(ids).first(3)), nullptr);
}

} // namespace
} // namespace orvane::test
