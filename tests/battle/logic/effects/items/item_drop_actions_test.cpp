#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/passive_giving.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/effects/items/item_drop_actions.h"
#include "battle/logic/action_test.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/log/log.h"
#include "foundation/runtime/random.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace item_drop_test {

constexpr std::int32_t member = 10; // the player's row id, which its equipment names as owner
constexpr std::int32_t weapon = 700;
constexpr std::int32_t shield = 800;
constexpr std::int32_t ring = 900;
constexpr std::int32_t breakable = 311;
constexpr std::int32_t protection = 0x2C000F68; // passive kind 12

data::item_list_t& inventory()
{
    return data::item_list_t::change(data::item_list_id::inventory);
}

data::item_t carried(std::int32_t id, std::int32_t count = 1)
{
    data::item_t item(info::find_unitinf(id), 2);
    item.id = id;
    item.owner_or_count = count;
    return item;
}

data::item_t worn(std::int32_t id, bool cursed = false)
{
    data::item_t item(info::find_unitinf(id), 2);
    item.id = id;
    item.owner_or_count = member;
    if (cursed)
        item.flags |= data::item_cursed;
    return item;
}

std::vector<std::int32_t> sorted(std::vector<std::int32_t> ids)
{
    std::ranges::sort(ids);
    return ids;
}

// 'a' (a foe) acts on the player 'p' beside a companion 'q' in a room of ten cells; the
// items have no names here, so their lines show the text alone.
class ItemDrops : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        use_floor({"#######", "#a..qp#", "#.....#", "#######"});
        set_log_texts({{138, "138"}, {277, "277 <item>"}, {284, "284 <item>"}, {303, "303 <item>"},
                       {304, "304 <item> <num>"}});
        skill_row.values[1] = 1; // quiet unless a test says otherwise
    }
    void TearDown() override
    {
        if (config_written)
            restore_fixture_config();
        ActionTest::TearDown();
    }

    void use_floor(const std::vector<std::string>& rows)
    {
        legend_t legend = enemies("a");
        legend.units['p'] = {.race = member, .side = 0x01};
        legend.units['q'] = {.race = 20, .side = 0x02};
        legend.units['i'] = {.race = 2005, .side = 0x01, .size = 1};
        build(rows, legend);
    }

    void set_config(const std::map<std::int32_t, std::string>& entries)
    {
        write_config_entries(entries);
        config_written = true;
    }

    static void fill(const std::vector<data::item_t>& items)
    {
        for (const data::item_t& item : items)
            inventory().insert(item);
    }

    static std::vector<std::int32_t> inventory_ids()
    {
        std::vector<std::int32_t> ids;
        for (const data::item_t& item : inventory().slots)
            ids.push_back(item.id);
        return ids;
    }

    std::vector<battle::unit::litem_t*> floor_items() const
    {
        std::vector<battle::unit::litem_t*> items;
        for (const auto& entry : system().lowers.entries)
            if (auto* item = dynamic_cast<battle::unit::litem_t*>(entry.lower.get()))
                items.push_back(item);
        return items;
    }

    std::vector<std::int32_t> floor_ids() const
    {
        std::vector<std::int32_t> ids;
        for (const auto* item : floor_items())
            ids.push_back(item->item.id);
        return ids;
    }


    // The drop row over the whole field, as the resolver runs it.
    bool drop_equipment()
    {
        logic::drop_equip_t action(context(), skill_row);
        logic::unit_states_t targets;
        targets.push_back(state_of('a'));
        targets.push_back(state_of('p'));
        return action.global_before_compute(targets);
    }


    bool config_written = false;
};

TEST_F(ItemDrops, TheLimitDropsTheItemsTheShuffledPositionsName)
{
    struct case_t {
        const char* name;
        std::int32_t a, b;
        std::size_t dropped;
    };
    for (const case_t c : {case_t{"two of five", 2, 0, 2}, {"one", 1, 0, 1}, {"no limit", 0, 0, 5},
                           {"below one", -3, 0, 5}, {"more than there are", 9, 0, 5}}) {
        SCOPED_TRACE(c.name);
        data::item_list_t::reset(data::item_list_id::inventory);
        for (auto* item : floor_items())
            system().lowers.erase_by_serial(item->unit_id);
        const std::vector<data::item_t> items{carried(600), carried(601), worn(weapon), carried(610), carried(300),
                                              carried(breakable)};
        fill(items);
        skill_row.param = c.a;
        skill_row.values[0] = c.b;

        // The positions as the drop stream will order them; the worn weapon is passed over.
        Xorshift::xorshift_t<32> stream = data::change_dungeon_record().stream(data::stream_t::drop);
        std::vector<std::size_t> positions(items.size());
        std::iota(positions.begin(), positions.end(), std::size_t(0));
        shuffle_forward(stream, std::span(positions));
        std::vector<std::int32_t> expected;
        for (const std::size_t position : positions)
            if (!items[position].is_worn() && expected.size() < c.dropped)
                expected.push_back(items[position].id);

        EXPECT_TRUE(run_hit<logic::drop_items_t>('p'));
        EXPECT_EQ(sorted(floor_ids()), sorted(expected));
        std::vector<std::int32_t> kept;
        for (const data::item_t& item : items)
            if (std::ranges::find(expected, item.id) == expected.end())
                kept.push_back(item.id);
        EXPECT_EQ(inventory_ids(), kept) << "the rest keep their order";
        EXPECT_EQ(data::change_dungeon_record().stream(data::stream_t::drop).x, stream.x);
        ASSERT_TRUE(order->scatter);
        for (const act::scatter_t& entry : order->scatter->entries)
            EXPECT_EQ(entry.landing_mode, 0) << "nothing breaks without the break chance";
    }
}

TEST_F(ItemDrops, ADrawnLimitLiesBetweenItsBounds)
{
    fill({carried(600), carried(601), carried(610), carried(300), carried(breakable)});
    skill_row.param = 2;
    skill_row.values[0] = 3;
    EXPECT_TRUE(run_hit<logic::drop_items_t>('p'));
    EXPECT_GE(floor_items().size(), 2u);
    EXPECT_LE(floor_items().size(), 3u);
    EXPECT_EQ(floor_items().size() + inventory().size(), 5u);
}

TEST_F(ItemDrops, ItemsWithoutARoomOnACrowdedFloorStayInTheInventory)
{
    // Two cells besides the player's own: the rest stays carried, nothing is lost.
    use_floor({"#######", "#a#.p##", "#######"});
    fill({carried(600), carried(601), carried(610), carried(300)});
    EXPECT_TRUE(run_hit<logic::drop_items_t>('p'));
    EXPECT_EQ(floor_items().size(), 2u);
    std::vector<std::int32_t> all = inventory_ids();
    for (const std::int32_t id : floor_ids())
        all.push_back(id);
    EXPECT_EQ(sorted(all), (std::vector<std::int32_t>{300, 600, 601, 610}));
    for (const auto* item : floor_items())
        EXPECT_NE(item->x, 4) << "the target's own cell is not tried";

    // A floor with no room left drops nothing and still tells nothing.
    order->suborders.clear();
    EXPECT_TRUE(run_hit<logic::drop_items_t>('p'));
    EXPECT_EQ(inventory().size(), 2u);
    EXPECT_TRUE(lines().empty());
}

TEST_F(ItemDrops, AnItemThatCannotLieOnTheFloorStaysCarriedWithOneLine)
{
    log_start();
    // A slot whose row is a unit's: no floor item can be made of it.
    data::item_t odd = carried(600);
    odd.id = 0x7A;
    odd.row = info::find_unitinf(20);
    fill({odd, carried(601)});
    EXPECT_TRUE(run_hit<logic::drop_items_t>('p'));
    EXPECT_EQ(floor_ids(), std::vector<std::int32_t>{601});
    EXPECT_EQ(inventory_ids(), std::vector<std::int32_t>{0x7A});
    const std::string logged =
        lines_starting_with(read_file_bytes(log_file_path()), "battle\\btLogic: error: item 7a cannot be put");
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
}

TEST_F(ItemDrops, DroppedItemsAreRecordedHiddenUntilTheirTokensGo)
{
    fill({carried(600), carried(601)});
    EXPECT_TRUE(run_hit<logic::drop_items_t>('p'));
    ASSERT_TRUE(order->scatter);
    const act::scatter_list_t& record = *order->scatter;
    EXPECT_EQ(record.origin, (std::array<float, 2>{5.0f, 1.0f}));
    ASSERT_EQ(record.entries.size(), 2u);
    const std::vector<battle::unit::litem_t*> items = floor_items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(record.entries[i].item, items[i]->unit_id);
        EXPECT_EQ(record.entries[i].cell, (std::array<std::int32_t, 2>{items[i]->x, items[i]->z}));
        EXPECT_TRUE(record.entries[i].token);
        EXPECT_TRUE(record.entries[i].message.empty());
    }
    EXPECT_NE(record.entries[0].token, record.entries[1].token) << "a token per item";
    EXPECT_EQ(lines(), std::vector<std::string>{"138"});
}

TEST_F(ItemDrops, BreakableItemsBreakByTheRollAndAreTold)
{
    struct case_t {
        const char* name;
        std::int32_t count;
        std::map<std::int32_t, std::string> config;
        std::int32_t left;  // on the floor; 0 gone
        std::int32_t mode;
        const char* line;
    };
    for (const case_t& c : {
             case_t{"a single item broken once", 1, {{220, "1.0"}, {221, "1"}}, 0, 1, "303 <item>"},
             case_t{"a stack of three hit twice", 3, {{220, "1.0"}, {221, "0"}, {222, "1"}}, 1, 2, "304 <item> 2"},
             case_t{"a stack of two hit three times", 2, {{220, "1.0"}, {221, "0"}, {222, "0"}, {223, "1"}}, 0, 1,
                    "304 <item> 2"},
             case_t{"no break chance", 3, {{220, "0.0"}, {221, "1"}}, 3, 0, ""},
         }) {
        SCOPED_TRACE(c.name);
        set_config(c.config);
        data::item_list_t::reset(data::item_list_id::inventory);
        order->suborders.clear();
        order->scatter.reset();
        fill({carried(breakable, c.count)});
        EXPECT_TRUE(run_hit<logic::drop_items_t>('p'));
        const std::vector<battle::unit::litem_t*> items = floor_items();
        if (c.left == 0) {
            EXPECT_TRUE(items.empty());
        } else {
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0]->item.count(), c.left);
            system().lowers.erase_by_serial(items[0]->unit_id);
        }
        ASSERT_TRUE(order->scatter);
        ASSERT_EQ(order->scatter->entries.size(), 1u);
        EXPECT_EQ(order->scatter->entries[0].landing_mode, c.mode);
        EXPECT_EQ(std::string(order->scatter->entries[0].message.c_str()), c.line);
        EXPECT_TRUE(inventory().slots.empty());
    }
}

TEST_F(ItemDrops, AProtectedTargetKeepsItsItems)
{
    fill({carried(600)});
    give_passive(floor.unit('p'), protection);
    for (const auto& [quiet, level] : {std::pair{1, 2}, std::pair{0, 1}}) {
        skill_row.values[1] = quiet;
        EXPECT_FALSE(run_hit<logic::drop_items_t>('p'));
        EXPECT_EQ(hit_subject->hit_level, level) << quiet;
    }
    EXPECT_EQ(inventory().size(), 1u);
    EXPECT_TRUE(floor_items().empty());
}

TEST_F(ItemDrops, OnlyLivingPlayerSideTargetsLoseItems)
{
    fill({carried(600)});
    EXPECT_FALSE(run_hit<logic::drop_items_t>('a'));
    EXPECT_FALSE(run_hit<logic::drop_items_t>('q')) << "a companion carries nothing of the party's";
    EXPECT_EQ(inventory().size(), 1u);
}

TEST_F(ItemDrops, TheComputerDropsItemsOnlyFromAPartyThatCarriesSome)
{
    skill_row.effect_kind = 32;
    const battle::unit::unit_t& user = floor.unit('a');
    EXPECT_EQ(logic::judge_drop_items(user, floor.unit('p'), skill_row), 2) << "nothing carried";
    fill({worn(weapon)});
    EXPECT_EQ(logic::judge_drop_items(user, floor.unit('p'), skill_row), 2) << "only worn items";
    fill({carried(600)});
    EXPECT_EQ(logic::judge_drop_items(user, floor.unit('p'), skill_row), 0);
    EXPECT_EQ(logic::judge_drop_items(user, floor.unit('q'), skill_row), 2);
    EXPECT_EQ(logic::judge_drop_items(user, floor.unit('a'), skill_row), 2);
    ASSERT_TRUE(logic::class_test(32));
}

TEST_F(ItemDrops, KnockedOffEquipmentLiesAtTheTargetsCellWhileItIsFree)
{
    skill_row.param = 0x7;
    skill_row.values[0] = 0;
    skill_row.values[1] = 0;
    fill({carried(600), worn(weapon), worn(shield), worn(ring, true)});
    EXPECT_TRUE(drop_equipment());
    // From the last item: the cursed ring stays, the shield takes the one cell, the weapon finds
    // none.
    EXPECT_EQ(floor_ids(), std::vector<std::int32_t>{shield});
    EXPECT_EQ(floor_items()[0]->x, 5);
    EXPECT_EQ(floor_items()[0]->item.owner(), 0);
    EXPECT_EQ(inventory_ids(), (std::vector<std::int32_t>{600, weapon, ring}));
    EXPECT_TRUE(inventory().slots[1].is_worn());
    ASSERT_EQ(order->suborders.size(), 3u);
    const auto* dropped = dynamic_cast<const act::drop_items_t*>(order->suborders[0].get());
    ASSERT_TRUE(dropped);
    ASSERT_EQ(dropped->entries.size(), 1u);
    EXPECT_EQ(dropped->entries[0].item, floor_items()[0]->unit_id);
    EXPECT_EQ(lines(), std::vector<std::string>{"284 "});
    const auto* release = dynamic_cast<const act::discard_object_t<4>*>(order->suborders[2].get());
    ASSERT_TRUE(release);
    EXPECT_EQ(release->object, dropped->released);

    // The cell is taken now: the weapon stays on, nothing is told.
    order->suborders.clear();
    EXPECT_TRUE(drop_equipment());
    EXPECT_TRUE(inventory().slots[1].is_worn());
    EXPECT_TRUE(order->suborders.empty());
}

TEST_F(ItemDrops, ScatteredEquipmentLandsOnTheNearestFreeCells)
{
    skill_row.param = 0x3;
    skill_row.values[0] = 1;
    fill({worn(weapon), worn(shield), worn(ring)});
    EXPECT_TRUE(drop_equipment());
    EXPECT_EQ(sorted(floor_ids()), (std::vector<std::int32_t>{weapon, shield})) << "the ring's slot is not masked";
    const std::vector<battle::unit::litem_t*> items = floor_items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]->x == items[1]->x && items[0]->z == items[1]->z);
    for (const auto* item : items)
        EXPECT_EQ(std::max(std::abs(item->x - 5), std::abs(item->z - 1)), 1) << "the first ring around the target";
    EXPECT_EQ(lines(), (std::vector<std::string>{"277 ", "277 "}));
    EXPECT_EQ(inventory_ids(), std::vector<std::int32_t>{ring});
}

TEST_F(ItemDrops, TakingEquipmentOffRollsOncePerTarget)
{
    skill_row.effect_kind = 70;
    skill_row.param = 0x1;
    skill_row.reals[0] = 0.5f;
    fill({worn(weapon)});
    logic::unequip_t action(context(), skill_row);
    const auto target = state_of('p');
    const bool first = action.is_hit(*target);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(action.is_hit(*target), first);

    skill_row.reals[0] = std::nanf("");
    EXPECT_TRUE(run_hit<logic::unequip_t>('p'));
    EXPECT_FALSE(inventory().slots[0].is_worn());
    EXPECT_EQ(lines(), std::vector<std::string>{"284 "});
    EXPECT_FALSE(run_hit<logic::unequip_t>('p')) << "nothing left to take off";
}

TEST_F(ItemDrops, CursedEquipmentStaysOn)
{
    skill_row.param = 0x7;
    fill({worn(weapon, true)});
    EXPECT_FALSE(run_hit<logic::unequip_t>('p'));
    logic::unequip_t action(context(), skill_row);
    EXPECT_FALSE(action.is_hit(*state_of('p')));
    EXPECT_TRUE(inventory().slots[0].is_worn());
}

} // namespace item_drop_test
