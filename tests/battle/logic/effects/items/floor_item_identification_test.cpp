// Floor items identified by a test over their ids: which are tested, reported and marked, their
// footer suborders, and the items enemies carry.
#include "battle/act/action/action.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/effects/items/floor_item_identification.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "data/items/item_slot.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;

constexpr std::int32_t known_row = 600, unknown_row = 601; // row 600 is always identified

class FloorItemIdentification : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        legend.lowers['i'] = {.race = unknown_row};
        floor = build_fixture_floor(system(), {"######", "#p.ie#", "######"}, legend);
    }
    battle::unit::litem_t& floor_item() const
    {
        return dynamic_cast<battle::unit::litem_t&>(*floor.lowers.find('i')->second);
    }
    void set_item(std::int32_t id, std::int32_t row, std::uint32_t flags) const
    {
        data::item_t& item = floor_item().item;
        item.id = id;
        item.row = row ? info::find_unitinf(row) : nullptr;
        item.flags = flags;
    }

    fixture_floor_t floor;
};

TEST_F(FloorItemIdentification, OnlyUnidentifiedItemsAreTestedAndOnlyNonEmptyOnesMarked)
{
    struct case_t {
        const char* name;
        std::int32_t id, row;
        std::uint32_t flags;
        bool accept;
        std::vector<std::int32_t> tested, reported;
        std::uint32_t flags_after;
    };
    const case_t cases[] = {
        {"always identified by its row", known_row, known_row, 0, true, {}, {}, 0},
        {"marked identified", unknown_row, unknown_row, data::item_identified, true, {}, {}, data::item_identified},
        {"unknown by its row, accepted", unknown_row, unknown_row, 0, true, {unknown_row}, {unknown_row},
         data::item_identified},
        {"marked unidentified, refused", unknown_row, unknown_row, data::item_unidentified, false, {unknown_row}, {},
         data::item_unidentified},
        {"marked unidentified over a knowing row", known_row, known_row, data::item_unidentified, true, {known_row},
         {known_row}, data::item_identified},
        {"id 0", 0, 0, data::item_unidentified, true, {0}, {0}, data::item_unidentified},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_item(c.id, c.row, c.flags);
        std::vector<std::int32_t> tested, reported;
        collect_floor_items(
            system(),
            [&](battle::unit::litem_t& item, std::int32_t& id) {
                EXPECT_EQ(&item, &floor_item());
                reported.push_back(id);
            },
            [&](std::int32_t& id) {
                tested.push_back(id);
                return c.accept;
            });
        EXPECT_EQ(tested, c.tested);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(floor_item().item.flags, c.flags_after);
    }
}

TEST_F(FloorItemIdentification, AnIdentifiedItemGetsItsNewLabelAsAFooterSuborder)
{
    set_item(unknown_row, unknown_row, data::item_unidentified);
    battle::act::action_t action(battle::act::user_t(floor.unit('p'), false, false), info::skillinf_t{}, nullptr, 0,
                                 nullptr);
    const std::size_t before = action.suborders.size();
    make_footer_so(system(), action, [](std::int32_t& id) { return id == unknown_row; });

    ASSERT_EQ(action.suborders.size(), before + 1);
    const auto* footer = dynamic_cast<const battle::act::footer_so*>(action.suborders.back().get());
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->unit, floor_item().unit_id);
    EXPECT_EQ(footer->text, floor_item().floor_label());
    EXPECT_TRUE(floor_item().item.flags & data::item_identified);

    // Nothing is left to identify: the plain list form appends nothing more.
    std::vector<std::unique_ptr<battle::act::suborder_t>> suborders;
    make_footer_so(system(), suborders, [](std::int32_t&) { return true; });
    EXPECT_TRUE(suborders.empty());
}

TEST_F(FloorItemIdentification, ItemsAnEnemyCarriesAreIdentifiedWithoutAReport)
{
    set_item(known_row, known_row, 0);
    auto& enemy = dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit('e'));
    data::item_t carried;
    carried.id = unknown_row;
    carried.row = info::find_unitinf(unknown_row);
    carried.owner_or_count = 1;
    enemy.add_carried(carried);
    std::size_t reports = 0;
    collect_floor_items(
        system(), [&](battle::unit::litem_t&, std::int32_t&) { ++reports; },
        [](std::int32_t& id) { return id == unknown_row; });
    EXPECT_EQ(reports, 0u);
    EXPECT_TRUE(enemy.for_each_carried([](const data::item_t& item) {
        return item.id == unknown_row && (item.flags & data::item_identified);
    }));
}

} // namespace
} // namespace orvane::test
