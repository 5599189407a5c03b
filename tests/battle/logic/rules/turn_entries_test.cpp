#include "battle/act/action/action.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/logic/effects/items/break_roll.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/rules/camp_item_port.h"
#include "battle/logic/rules/item_use.h"
#include "battle/logic/rules/round_start.h"
#include "battle/logic/steps/placement_callbacks.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/object_init.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t sure_use = 0x2C000F66;   // kind 102: 1.0
constexpr std::int32_t two_draws = 0x2C000F67;  // kind 102: 0.5, then 0.25
constexpr std::int32_t no_item_use = 0x2C000F68; // kind 12
constexpr std::int32_t worn_item = 700;         // equipment kind 7

void give(battle::unit::unit_t& unit, std::int32_t passive_id)
{
    unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{passive_id}), 1.0);
}

// The camp interface as the item use sees it: what it was asked, with the unit's facing then.
class camp_items_t : public logic::camp_item_port_t {
public:
    std::optional<logic::item_use_record_t> prepare_item_use(battle::system_t&, std::size_t index,
                                                             std::int32_t flag) override
    {
        asked.push_back({index, flag, facing_of ? facing_of->dir : -1});
        return use;
    }
    bool operate_slot(battle::system_t&, std::size_t index, std::int32_t flag) override
    {
        operated.push_back({index, flag, -1});
        return slot_answer;
    }

    struct call_t {
        std::size_t index;
        std::int32_t flag;
        std::int32_t facing;
        bool operator==(const call_t&) const = default;
    };
    std::optional<logic::item_use_record_t> use;
    bool slot_answer = true;
    const battle::unit::unit_t* facing_of = nullptr;
    std::vector<call_t> asked, operated;
};

class TurnEntries : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend.units['p'] = {.race = 10, .side = 0x01, .facing = 6};
        legend.units['c'] = {.race = 20, .side = 0x02};
        legend.units['e'] = {.race = 20, .side = 0x100};
        floor = build_fixture_floor(system(), {"#######", "#.p.e.#", "#..c..#", "#######"}, legend);
        logic::install_camp_item_port(&camp);
        camp.facing_of = &floor.unit('p');
        row.id = 0x13990060;
        row.effect_kind = 10; // shows only
        row.flags[83 - 80] = 0x02;
    }

    void TearDown() override
    {
        restore_fixture_config();
        RuleTest::TearDown();
    }

    static void wear_item(std::int32_t owner)
    {
        data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
        inventory.slots.clear();
        inventory.slots.emplace_back(info::find_unitinf(600));
        data::item_t worn(info::find_unitinf(worn_item));
        worn.owner_or_count = owner;
        inventory.slots.push_back(worn);
    }

    std::int32_t hook(char user, std::vector<char> remarking)
    {
        const battle::turn_command_t command(&row, 0, {}, 0);
        const logic::unit_state_t user_state(floor.shared_unit(user));
        logic::unit_states_t targets;
        for (const char letter : remarking) {
            targets.push_back(std::make_unique<logic::unit_state_t>(floor.shared_unit(letter)));
            targets.back()->remarks = 0x01;
        }
        const auto order = logic::make_action_order(act::user_t(floor.unit(user), false, false), row, nullptr, 0, nullptr);
        return logic::item_use_hook(*order, command, user_state, targets);
    }

    legend_t legend;
    fixture_floor_t floor;
    camp_items_t camp;
    info::skillinf_t row{};
};

TEST_F(TurnEntries, ARoundMovesBothCaptureStampsOnAndForgetsTheLastRoundsMarks)
{
    data::capture_record_t& record = data::change_capture_record();
    record.own.stamp = 4;
    record.races_stamp = -1;
    record.catch_up = true;
    record.first_captures = {{30, 7}};
    system().begin_player_round();
    logic::begin_round(nullptr);
    EXPECT_EQ(data::capture_record().own.stamp, 6);
    EXPECT_EQ(data::capture_record().races_stamp, 1);
    EXPECT_FALSE(data::capture_record().catch_up);
    EXPECT_TRUE(data::capture_record().first_captures.empty());
}

// The break roll's rule, on a copy of the chance stream as it stood.
std::int32_t expected_breaks(std::int32_t count, double chance, std::array<double, 3> weights)
{
    auto draws = data::dungeon_record().streams[std::size_t(data::stream_t::chance)];
    if (count == 0 || !random_chance(draws, chance))
        return 0;
    if (count == 1)
        return 1;
    std::vector<weighted_entry_t<std::int32_t>> entries;
    double total = 0.0;
    for (std::int32_t broken = 1; broken <= 3; ++broken)
        if (weights[std::size_t(broken - 1)] != 0.0) {
            entries.push_back({weights[std::size_t(broken - 1)], broken});
            total += weights[std::size_t(broken - 1)];
        }
    if (entries.empty())
        return 1;
    return std::min(random_weighted_index<std::int32_t>(draws, entries, total), count);
}

TEST_F(TurnEntries, TheBreakRollFollowsItsChanceAndWeightsAndMovesTheChanceStreamByOneStep)
{
    const struct {
        const char* name;
        std::map<std::int32_t, std::string> config;
        std::int32_t count;
        double chance;
        std::array<double, 3> weights;
        std::int32_t fixed; // -1: whatever the draws give
    } cases[] = {
        {"absent entries never break", {}, 1, 0.0, {0, 0, 0}, 0},
        {"no chance", {{220, "0.0"}}, 1, 0.0, {0, 0, 0}, 0},
        {"a sure chance breaks the one item", {{220, "1.0"}}, 1, 1.0, {0, 0, 0}, 1},
        {"nothing to break", {{220, "1.0"}}, 0, 1.0, {0, 0, 0}, 0},
        {"only three", {{220, "1.0"}, {221, "0"}, {222, "0"}, {223, "1"}}, 5, 1.0, {0, 0, 1}, 3},
        {"three but two dropped", {{220, "1.0"}, {221, "0"}, {222, "0"}, {223, "1"}}, 2, 1.0, {0, 0, 1}, 2},
        {"all weights zero", {{220, "1.0"}, {221, "0"}, {222, "0"}, {223, "0"}}, 4, 1.0, {0, 0, 0}, 1},
        {"weights with a zero", {{220, "0.5"}, {221, "2"}, {222, "0"}, {223, "1"}}, 3, 0.5, {2, 0, 1}, -1},
        {"every weight", {{220, "0.75"}, {221, "1"}, {222, "1"}, {223, "1"}}, 2, 0.75, {1, 1, 1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_config_entries(c.config);
        for (int round = 0; round < 8; ++round) {
            const std::int32_t expected = expected_breaks(c.count, c.chance, c.weights);
            if (c.fixed >= 0) {
                EXPECT_EQ(expected, c.fixed);
            }
            std::int32_t broken = -1;
            const stream_steps_t drawn = streams_drawn_by([&] { broken = logic::break_count(c.count); });
            EXPECT_EQ(broken, expected);
            EXPECT_EQ(drawn, (c.count == 0 ? stream_steps_t{} : stream_steps_t{{"chance", 1}})) << "exactly one step";
        }
    }
}

TEST_F(TurnEntries, TheEquipmentCheckIsThePlayersOwnActionsOnly)
{
    wear_item(10);
    give(floor.unit('e'), sure_use);
    EXPECT_EQ(hook('p', {'e'}), 1);
    EXPECT_EQ(camp.operated, (std::vector<camp_items_t::call_t>{{1, 1, -1}})) << "the worn item, flag 1";

    camp.operated.clear();
    EXPECT_EQ(hook('c', {'e'}), 0) << "a companion";
    EXPECT_EQ(hook('e', {'c'}), 0) << "an enemy";
    EXPECT_TRUE(camp.operated.empty());

    row.flags[83 - 80] = 0;
    EXPECT_EQ(hook('p', {'e'}), 0) << "a row without byte 83 bit 1";
    row.flags[83 - 80] = 0x02;
    EXPECT_EQ(hook('p', {}), 0) << "no target remarked it";
    camp.slot_answer = false;
    EXPECT_EQ(hook('p', {'e'}), 0) << "the slot operation refused";
    camp.slot_answer = true;
    give(floor.unit('p'), no_item_use);
    EXPECT_EQ(hook('p', {'e'}), 0) << "a kind-12 passive";
}

TEST_F(TurnEntries, AValueBelowOneWinsOnlyItsDrawOnTheChanceStream)
{
    wear_item(10);
    give(floor.unit('e'), two_draws);
    for (int round = 0; round < 6; ++round) {
        auto draws = data::dungeon_record().streams[std::size_t(data::stream_t::chance)];
        const double first = canonical_double(draws);
        const bool wins = 0.5 > first || 0.25 > canonical_double(draws);
        std::int32_t answer = -1;
        const stream_steps_t drawn = streams_drawn_by([&] { answer = hook('p', {'e'}); });
        EXPECT_EQ(answer, wins ? 1 : 0);
        EXPECT_EQ(drawn, (stream_steps_t{{"chance", 0.5 > first ? 2 : 4}}));
    }
}

TEST_F(TurnEntries, AnItemIsUsedTurnedAboutAndTheFacingComesBack)
{
    wear_item(10);
    battle::unit::unit_t& player = floor.unit('p');
    logic::order_list_t orders;
    EXPECT_FALSE(logic::use_item(orders, player)) << "the camp interface says it cannot be used";
    EXPECT_EQ(camp.asked, (std::vector<camp_items_t::call_t>{{1, -1, 2}}));
    EXPECT_EQ(player.dir, 6);

    camp.use = logic::item_use_record_t{floor.shared_unit('p'), &row, nullptr, 0, {}, {}};
    EXPECT_TRUE(logic::use_item(orders, player));
    EXPECT_EQ(player.dir, 6);
    ASSERT_EQ(orders.size(), 1u);
    const auto* order = dynamic_cast<act::action_t*>(orders.front().get());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->user.serial, player.unit_id);
}

// A player whose snapshot the resolver cannot take.
class failing_player_t : public battle::unit::player_unit_t {
public:
    using player_unit_t::player_unit_t;
    double get_max_hp() const override { throw std::runtime_error("no snapshot"); }
};

TEST_F(TurnEntries, AUseThatThrowsStillLeavesTheUnitFacingAsBefore)
{
    battle::unit::unit_t& player = floor.unit('p');
    battle::system_t& battle = system();
    const battle::unit::seed_source_t source{battle.seeds.x, battle.seeds.y, battle.seeds.z, battle.seeds.w};
    const auto failing = std::make_shared<failing_player_t>(battle::unit::make_unit_init(
        &battle, *battle.serial_counter, *info::find_unitinf(10), 1, 2, 0, battle::unit::side_player, source));
    battle.units[std::uint32_t(failing->unit_id)] = failing;
    camp.use = logic::item_use_record_t{failing, &row, nullptr, 0, {}, {}};
    logic::order_list_t orders;
    EXPECT_THROW(logic::use_item(orders, player), std::runtime_error);
    EXPECT_EQ(camp.asked.size(), 1u);
    EXPECT_EQ(player.dir, 6);
    EXPECT_TRUE(orders.empty());
}

TEST_F(TurnEntries, OnlyUnknownItemsTheFilterNamesBecomeKnown)
{
    const auto slot_of = [](std::int32_t id, std::uint32_t flags) {
        data::item_t slot(id ? info::find_unitinf(id) : nullptr);
        slot.id = id;
        slot.flags = flags;
        return slot;
    };
    const struct {
        const char* name;
        data::item_t slot;
        bool filter;
        bool asked;
        bool identified;
    } cases[] = {
        {"an empty slot", slot_of(0, data::item_unidentified), true, false, false},
        {"unknown and named", slot_of(600, data::item_unidentified), true, true, true},
        {"unknown, not named", slot_of(600, data::item_unidentified), false, true, false},
        {"known by its bits", slot_of(600, data::item_identified), true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::item_t slot = c.slot;
        bool asked = false;
        const auto visit = logic::identify_matching_items([&](std::int32_t) {
            asked = true;
            return c.filter;
        });
        EXPECT_FALSE(visit(slot)) << "the visit goes on";
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ((slot.flags & data::item_identified) != 0, c.identified);
        EXPECT_EQ((slot.flags & data::item_unidentified) != 0, !c.identified);
    }
}

TEST_F(TurnEntries, OnlyTheOwnersOwnItemsLetAUnitBePlacedOnThem)
{
    legend_t lowers;
    lowers.lowers['i'] = {.race = 600};      // kind 6
    lowers.lowers['w'] = {.race = worn_item}; // kind 7
    lowers.lowers['t'] = {.race = 2010};     // a trap, kind 3
    const fixture_floor_t objects = build_fixture_floor(system(), {"#####", "#iwt#", "#####"}, lowers);
    const auto lower = [&](char letter) -> const battle::unit::object_t& { return *objects.lowers.find(letter)->second; };
    const struct {
        char letter;
        std::int32_t owner;
        bool blocks;
    } cases[] = {{'i', 600, false}, {'w', worn_item, false}, {'i', 601, true}, {'w', 600, true}, {'t', 2010, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " owned by " + std::to_string(c.owner));
        EXPECT_EQ(logic::object_blocks_placement(c.owner)(lower(c.letter)), c.blocks);
    }
}

} // namespace
