// The warp locator of the skill choice and the warp that places a unit when it is finished.
#include "battle/logic/placement_rows.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/choices/warpable.h"
#include "battle/logic/choices/warping.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace orvane::test {
namespace {

using battle::logic::horizontal_t;
using battle::logic::warpable_t;
using battle::logic::warping_t;

class Warp : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = plain_foe, .side = 0x001};
        legend.units['c'] = {.race = plain_foe, .side = 0x002};
        legend.units['f'] = {.race = plain_foe, .side = 0x100};
        floor = build_fixture_floor(system(), {"#########", "#p......#", "#..c....#", "#......f#", "#########"},
                                    legend);
    }
    const std::shared_ptr<battle::unit::unit_t>& player() { return floor.shared_unit('p'); }
    const std::shared_ptr<battle::unit::unit_t>& companion() { return floor.shared_unit('c'); }
    battle::unit::unit_t& foe() { return floor.unit('f'); }
    // The player's own point moved since the companion last looked.
    void move_own_point(stratum::cell_pos cell)
    {
        data::capture_record_t& record = data::change_capture_record();
        record.own = {stratum::to_grid_no(cell), 2, record.own.stamp + 1};
    }
    static stratum::cell_pos at(const battle::unit::unit_t& unit) { return {unit.area.x0, unit.area.y0}; }

    fixture_floor_t floor;
};

info::skillinf_t row_with(bool warp_bit, bool no_warp_bit)
{
    info::skillinf_t row{};
    row.flags[0x54 - 80] = warp_bit ? 0x20 : 0;
    row.flags[0x51 - 80] = no_warp_bit ? 0x02 : 0;
    return row;
}

TEST_F(Warp, TheDefaultLocatorAcceptsEverythingAndMakesNoRecord)
{
    warpable_t locator;
    EXPECT_TRUE(locator.check_flag());
    EXPECT_FALSE(locator.restrict_flag());
    for (const auto& [warp_bit, no_warp_bit] : {std::pair{false, false}, {true, true}, {false, true}})
        EXPECT_TRUE(locator.accepts_row(row_with(warp_bit, no_warp_bit)));
    EXPECT_EQ(locator.warping(), nullptr);
    EXPECT_EQ(locator.unit_if_same(*companion()), nullptr);
}

TEST_F(Warp, ARestrictingLocatorKeepsOnlyWarpRows)
{
    warpable_t locator(warpable_t::own_point_t{}, player(), companion());
    EXPECT_FALSE(locator.check_flag());
    EXPECT_TRUE(locator.restrict_flag());
    struct case_t {
        bool warp_bit;
        bool no_warp_bit;
        bool accepted;
    };
    for (const case_t c : {case_t{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}})
        EXPECT_EQ(locator.accepts_row(row_with(c.warp_bit, c.no_warp_bit)), c.accepted)
            << c.warp_bit << c.no_warp_bit;
}

TEST_F(Warp, TheDestinationIsTheRememberedPointElseWhereTheTargetStands)
{
    const warpable_t toward_player(player(), companion());
    EXPECT_EQ(toward_player.origin.x, 3);
    EXPECT_EQ(toward_player.origin.y, 2);
    EXPECT_EQ(toward_player.destination.x, 1);
    EXPECT_EQ(toward_player.destination.y, 1);
    EXPECT_EQ(toward_player.direction(), 7); // north-west

    move_own_point({6, 2});
    const warpable_t toward_own(warpable_t::own_point_t{}, player(), companion());
    EXPECT_EQ(toward_own.destination.x, 6);
    EXPECT_EQ(toward_own.destination.y, 2);
    EXPECT_EQ(toward_own.destination.facing, 2);
    // A remembered number off the floor leaves the cell unset.
    data::change_capture_record().own.cell = 9 * 5;
    const warpable_t off(warpable_t::own_point_t{}, player(), companion());
    EXPECT_EQ(off.destination.x, stratum::unset_coord);
    EXPECT_EQ(off.destination.y, stratum::unset_coord);
    EXPECT_EQ(off.direction(), off.origin.facing) << "no direction toward a point off the floor";
}

TEST_F(Warp, AUnitWarpsOnlyWhenThePointMovedItIsNearAndItIsFree)
{
    warpable_t locator(warpable_t::own_point_t{}, player(), companion());
    companion()->ai().capture_mark_1 = data::capture_record().own.stamp;
    EXPECT_FALSE(locator.can_warp(*companion())) << "the point has not moved since the companion looked";
    move_own_point({2, 1});
    EXPECT_TRUE(locator.can_warp(*companion()));
    EXPECT_TRUE(locator.accepts(*companion()));
    EXPECT_FALSE(locator.can_warp(foe())) << "only the warping unit";
    companion()->ai().capture_mark_1 = data::capture_record().own.stamp;
    EXPECT_FALSE(locator.can_warp(*companion())) << "taken already";
    companion()->ai().capture_mark_1 = -1;
    for (const std::int32_t number : {3, 6, 7}) {
        warpable_t fresh(warpable_t::own_point_t{}, player(), companion());
        give_passive(*companion(), battle::logic::condition::id_of(number));
        EXPECT_FALSE(fresh.can_warp(*companion())) << number;
        companion()->remove_passive(battle::logic::condition::id_of(number));
        EXPECT_TRUE(fresh.can_warp(*companion())) << number;
    }
    companion()->area = stratum::cell_box::single({6, 3});
    EXPECT_FALSE(locator.can_warp(*companion())) << "beyond the companion's sight";
    companion()->area = stratum::cell_box::single({3, 2});
    player()->set_hp(0.0, false);
    EXPECT_FALSE(locator.can_warp(*companion())) << "a dead target";
}

TEST_F(Warp, AnotherCompanionsPointIsTheEntryOfItsRace)
{
    // The foe stands in for a companion ahead: its race's entry is what moved.
    data::capture_record_t& record = data::change_capture_record();
    const std::int32_t race = foe().race->id;
    record.races[race] = {stratum::to_grid_no({5, 1}), 6, ++record.races_stamp};
    foe().area = stratum::cell_box::single({4, 1});
    warpable_t locator(floor.shared_unit('f'), companion());
    EXPECT_EQ(locator.destination.x, 5);
    EXPECT_EQ(locator.destination.facing, 6);
    companion()->ai().capture_mark_2 = record.races_stamp;
    EXPECT_FALSE(locator.can_warp(*companion()));
    companion()->ai().capture_mark_2 = record.races_stamp - 1;
    EXPECT_TRUE(locator.can_warp(*companion()));
    record.races.erase(race);
    EXPECT_FALSE(locator.can_warp(*companion())) << "no entry: nothing moved";
}

TEST_F(Warp, TheWarpRecordIsMadeOnceWhileItLivesAndAnchorsTheUnit)
{
    warpable_t locator(player(), companion());
    const std::shared_ptr<warping_t> first = locator.warping();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(locator.make_warping(), first);
    ASSERT_EQ(companion()->anchors.size(), 1u);
    EXPECT_EQ(companion()->anchor_area(), (stratum::cell_box{1, 1, 2, 2}));
    const stratum::cell_pos before = at(*companion());
    first->finish();
    EXPECT_EQ(at(*companion()), (stratum::cell_pos{1, 1}));
    EXPECT_NE(at(*companion()), before);
    EXPECT_EQ(first->user(), player());
}

TEST_F(Warp, AFinishedWarpDoesNotMoveTheUnitAgainWhenItGoes)
{
    auto warp = std::make_shared<warping_t>(battle::logic::warp_locate_t{{4, 3, 4}, {6, 2, 2}}, player(), companion());
    warp->finish();
    EXPECT_EQ(at(*companion()), (stratum::cell_pos{6, 2}));
    EXPECT_EQ(companion()->dir, 2);
    companion()->area = stratum::cell_box::single({3, 3});
    warp.reset();
    EXPECT_EQ(at(*companion()), (stratum::cell_pos{3, 3}));
}

TEST_F(Warp, AWarpThatGoesUnfinishedPlacesTheUnitAndADeadUnitStays)
{
    {
        warping_t warp({{4, 3, 4}, {6, 2, 2}}, player(), companion());
    }
    EXPECT_EQ(at(*companion()), (stratum::cell_pos{6, 2}));
    companion()->set_hp(0.0, false);
    {
        warping_t warp({{6, 2, 2}, {2, 2, 0}}, player(), companion());
    }
    EXPECT_EQ(at(*companion()), (stratum::cell_pos{6, 2}));
}

TEST_F(Warp, AHeldUnitStaysOnItsHoldersCellFacingItsHolder)
{
    battle::unit::begin_hug(*companion(), foe());
    // The destination lies due north of the holder: the held unit faces south.
    warping_t warp({{4, 3, 4}, {7, 1, 2}}, player(), companion());
    warp.finish();
    EXPECT_EQ(at(*companion()), at(foe()));
    EXPECT_EQ(companion()->dir, 4);
}

TEST_F(Warp, AHolderGoesToItsHugsPlaceWithTheDestinationsFacing)
{
    const std::shared_ptr<battle::unit::hug_t> hug = battle::unit::begin_hug(*companion(), foe());
    hug->holder_now_x = 5;
    hug->holder_now_z = 2;
    warping_t warp({{7, 3, 4}, {1, 2, 6}}, player(), floor.shared_unit('f'));
    warp.finish();
    EXPECT_EQ(at(foe()), (stratum::cell_pos{5, 2}));
    EXPECT_EQ(foe().dir, 6);
}

} // namespace
} // namespace orvane::test
