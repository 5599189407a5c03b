// Where a thrown floor item comes down at the end of its action, and what the throw says.
#include "battle/logic/placement_rows.h"
#include "battle/logic/resolver/resolver_fixture.h"

#include "battle/act/playback/reaction_records.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/resolver/resolver_seams.h"
#include "battle/logic/resolver/resolver_throw.h"
#include "battle/logic/resolver/resolver_closing.h"
#include "battle/unit/lower.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

using orvane::test::potion;
constexpr std::int32_t shield = 800;
constexpr std::int32_t breakable = 311;

// A short passage with room for two items, the user far away behind rock.
const std::vector<std::string> passage = {"########################", "#.o###################u#",
                                          "########################"};
const std::vector<std::string> passage_full = {"########################", "#po###################u#",
                                               "########################"};

class ResolverThrow : public Resolver {
protected:
    void SetUp() override
    {
        Resolver::SetUp();
        legend.lowers['t'] = {.race = potion};
        legend.lowers['b'] = {.race = breakable};
        legend.lowers['o'] = {.race = shield};
        legend.lowers['p'] = {.race = shield};
    }
    void TearDown() override
    {
        logic::resolver_seams() = {};
        Resolver::TearDown();
    }

    // Builds the map with the thrown item (of the row) put down at the cell afterwards.
    std::shared_ptr<battle::unit::litem_t> build_with_thrown(std::vector<std::string> map, char letter,
                                                             stratum::cell_pos at)
    {
        map[1][21] = letter; // made beside the user, far from the passage, then moved
        build(map);
        auto item = std::dynamic_pointer_cast<battle::unit::litem_t>(floor.lowers.find(letter)->second);
        system().lowers.erase_by_serial(item->unit_id);
        item->x = at.x;
        item->z = at.y;
        system().lowers.add(item);
        return item;
    }

    bool on_floor(const battle::unit::litem_t& item)
    {
        return std::ranges::any_of(system().lowers.entries,
                                   [&](const auto& entry) { return entry.lower.get() == &item; });
    }
};

TEST_F(ResolverThrow, AThrownItemLandsWhereItFitsOrLeavesTheFloor)
{
    const stratum::cell_box user_far = stratum::cell_box::single({22, 1});
    const stratum::cell_box taken = stratum::cell_box::single({2, 1});
    const struct {
        const char* name;
        const std::vector<std::string>* map;
        char letter;
        stratum::cell_pos lying;
        stratum::cell_box start;
        stratum::cell_box aimed;
        bool tested;
        std::int32_t breaks; // the break roll's answer
        std::int32_t mode;   // landing mode; 0 landed
        stratum::cell_pos landing;
    } cases[] = {
        {"lying on the aimed cell", &passage, 't', {1, 1}, user_far, stratum::cell_box::single({1, 1}), false, 0, 0,
         {1, 1}},
        {"the aimed cell taken: the nearest free", &passage, 't', {21, 1}, user_far, taken, false, 0, 0, {1, 1}},
        {"nothing free near: the start cell", &passage_full, 't', {21, 1}, user_far, taken, false, 0, 0, {22, 1}},
        {"nothing free at all: gone", &passage_full, 't', {21, 1}, taken, taken, false, 0,
         logic::throw_removal::no_place, {2, 1}},
        {"spent on a target", &passage, 't', {1, 1}, user_far, stratum::cell_box::single({1, 1}), true, 0,
         logic::throw_removal::spent, {1, 1}},
        {"a breakable item breaks", &passage, 'b', {1, 1}, user_far, stratum::cell_box::single({1, 1}), false, 1,
         logic::throw_removal::broken, {1, 1}},
        {"a breakable item that holds", &passage, 'b', {1, 1}, user_far, stratum::cell_box::single({1, 1}), false, 0,
         0, {1, 1}},
    };
    for (const auto& c : cases) {
        orders.clear();
        const auto item = build_with_thrown(*c.map, c.letter, c.lying);
        std::int32_t rolls = 0;
        logic::resolver_seams().break_count = [&](std::int32_t count) {
            ++rolls;
            EXPECT_EQ(count, 1);
            return c.breaks;
        };
        auto action = logic::make_action_order(act::user_t(unit('u'), false, false), row, nullptr, 0, nullptr);
        logic::land_thrown_item(*action, unit('u'), row, item, {c.start, c.aimed, c.tested});
        ASSERT_TRUE(action->throw_record) << c.name;
        const act::throw_t& flight = *action->throw_record;
        EXPECT_EQ(flight.landing_mode, c.mode) << c.name;
        EXPECT_EQ(flight.landing, (std::array<std::int32_t, 2>{c.landing.x, c.landing.y})) << c.name;
        EXPECT_EQ(flight.object_id, item->unit_id);
        EXPECT_EQ(on_floor(*item), c.mode == 0) << c.name;
        if (c.mode == 0) {
            EXPECT_EQ((stratum::cell_pos{item->x, item->z}), c.landing) << c.name;
        }
        EXPECT_EQ(rolls, c.letter == 'b' ? 1 : 0) << c.name << ": only a placed breakable item rolls";
        if (c.mode != logic::throw_removal::broken) {
            EXPECT_TRUE(flight.message.empty()) << c.name << ": only a broken item has a line";
        }
    }
}

TEST_F(ResolverThrow, AThrowIsAnnouncedWithItsItemAndFliesAsItsRowSays)
{
    legend.lowers['t'] = {.race = potion, .count = 3};
    build({"#######", "#u.t..#", "#######"});
    const auto item = std::dynamic_pointer_cast<battle::unit::litem_t>(floor.lowers.find('t')->second);
    info::skillinf_t thrown = row;
    thrown.effect_kind = 1;
    thrown.values[0] = 152; // the throw's line
    thrown.param = 4;       // flight divisor
    thrown.reals[0] = 0.5f; // arc
    thrown.reals[1] = 2.0f;
    battle::turn_command_t command(std::shared_ptr<data::item_t>(item, &item->item), &thrown, 0);
    resolve(command, 1);
    ASSERT_TRUE(order->throw_record);
    const act::throw_t& flight = *order->throw_record;
    EXPECT_FLOAT_EQ(flight.arc_height, 0.5f);
    EXPECT_FLOAT_EQ(flight.speed, 2.0f);
    const double across = std::abs(order->target_box[0] + 0.5 - 1.5);
    EXPECT_DOUBLE_EQ(flight.flown_share, std::min(1.0, across / 4.0));
    EXPECT_TRUE(std::ranges::any_of(order->suborders, [](const auto& suborder) {
        return dynamic_cast<act::show_log_t<0>*>(suborder.get()) != nullptr;
    })) << "the throw's line";
    EXPECT_FALSE(order->consumed_items && !order->consumed_items->empty()) << "a thrown item flies, it is not used up";
}

} // namespace
