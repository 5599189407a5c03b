#include "battle/act/orders/life_orders.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/logic/outcomes/defeat_settlement.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <string>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;
namespace act = orvane::battle::act;
using battle::unit::unit_t;

namespace {

constexpr std::int32_t foe_race = 2030; // not one of the player kinds 10, 20 and 30
constexpr std::int32_t item_row = 600; // a kind-6 item

// The settlement's callbacks, each writing what it saw into one transcript.
class Defeat : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        write_config_entries({});
        seen.clear();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = foe_race, .side = 0x0100};
        legend.units['b'] = {.race = foe_race, .side = 0x0300};
        legend.units['l'] = {.race = foe_race, .side = 0x0400}; // the lesser kind
        floor = build_fixture_floor(system(), {"#######", "#p..e.#", "#.l.b.#", "#######"}, legend);
        for (const char letter : {'e', 'b', 'l'})
            shape(letter, 10.0f, 0);
        system().rules.reference_level = 1; // 10 + 1 experience
        callbacks.experience = [this](unit_t& gainer, unit_t&, std::int32_t& amount) {
            seen += "exp " + letter_of(gainer) + " " + std::to_string(amount) + "; ";
        };
        callbacks.youriki = [this](std::int32_t id, unit_t&, std::int32_t& amount) {
            seen += "youriki " + std::to_string(id) + " " + std::to_string(amount) + "; ";
        };
        callbacks.money = [this](unit_t&, std::int32_t& amount) { seen += "money " + std::to_string(amount) + "; "; };
        callbacks.dp = [this](std::int32_t& amount) { seen += "dp " + std::to_string(amount) + "; "; };
        callbacks.level = [this](unit_t& unit, unit_t&, const data::level_result_t& result, std::int32_t&, bool&) {
            seen += "level " + letter_of(unit) + " " + std::to_string(result.code) + "; ";
        };
        callbacks.drop = [this](unit_t&, const std::shared_ptr<battle::unit::litem_t>& item,
                                const battle::command_chain_ptr&) {
            seen += "drop " + std::to_string(item->race->id) + " at " + std::to_string(item->x) + "," +
                    std::to_string(item->z) + "; ";
        };
        callbacks.conditions = [this](unit_t&, unit_t& target, std::vector<const info::conditioninf_t*>&&,
                                      const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) {
            seen += "conditions " + letter_of(target) + "; ";
        };
        callbacks.darkness = [this] { seen += "dark; "; };
    }
    void TearDown() override
    {
        restore_fixture_config();
        RuleTest::TearDown();
    }

    unit_t& unit(char letter) const { return floor.unit(letter); }
    battle::unit::enemy_unit_t& enemy(char letter) const
    {
        return dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit(letter));
    }
    std::string letter_of(const unit_t& target) const
    {
        for (const auto& [letter, held] : floor.units)
            if (held.get() == &target)
                return std::string(1, letter);
        return "?";
    }
    // The unit's row as a copy the test shapes (the fixture tables have no column for these).
    info::unitinf_t& shape(char letter, float experience, std::uint8_t place_flags)
    {
        rows.push_back(*info::find_unitinf(foe_race));
        rows.back().exp_value = experience;
        rows.back().place_flags = place_flags;
        unit(letter).race = &rows.back();
        return rows.back();
    }
    void carry(char letter, std::int32_t money, std::int32_t items)
    {
        battle::unit::unit_state_t& state = enemy(letter).change_state();
        state.stored_amount = money;
        state.stored_set = money > 0;
        for (std::int32_t i = 0; i < items; ++i) {
            data::item_t item(info::find_unitinf(item_row), 0);
            item.owner_or_count = 1;
            enemy(letter).add_carried(item);
        }
    }
    void defeat(char victim, char killer, std::int32_t cause)
    {
        logic::on_unit_defeated(killer ? &unit(killer) : nullptr, unit(victim), nullptr, cause, callbacks);
    }

    fixture_floor_t floor;
    std::deque<info::unitinf_t> rows;
    logic::defeat_callbacks_t callbacks;
    std::string seen;
};

TEST_F(Defeat, TheCauseDecidesWhichRewardsAndRecordsFollow)
{
    struct case_t {
        const char* what;
        std::int32_t cause;
        std::string seen;
        bool recorded;
    };
    const std::string dp = "dp " + std::to_string(battle::scaled_config(system(), 48)) + "; ";
    const case_t cases[] = {
        {"a plain defeat", 0, "exp p 5; money 7; " + dp, true},
        {"cause 4: no experience, youriki or money", 4, dp, true},
        {"cause 6: nothing but the death passives", 6, "", false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        carry('e', 7, 0);
        defeat('e', 'p', c.cause);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(system().defeat_recorded, c.recorded);
        EXPECT_EQ(data::defeated_races().contains(foe_race), c.recorded);
        EXPECT_EQ(enemy('e').state().stored_amount, c.cause < 3 ? 0 : 7);
    }
}

TEST_F(Defeat, ABossLikeVictimWritesItsPlaceBeforeAnyRewardAndIsNoDefeatedRace)
{
    unit('b').dir = 3;
    const auto experience = callbacks.experience;
    callbacks.experience = [&](unit_t& gainer, unit_t& victim, std::int32_t& amount) {
        EXPECT_EQ(data::get_variable(19), unit('b').area.x0 - 2);
        EXPECT_EQ(data::get_variable(20), unit('b').area.y0 - 2);
        EXPECT_EQ(data::get_variable(21), 3);
        experience(gainer, victim, amount);
    };
    defeat('b', 'p', 0);
    // Boss-like: the whole experience; the first defeat of its kind takes reward 50.
    EXPECT_EQ(seen, "exp p 11; level p 2; dp " + std::to_string(battle::scaled_config(system(), 50)) + "; ");
    EXPECT_FALSE(system().defeat_recorded);
    EXPECT_FALSE(data::defeated_races().contains(foe_race));
}

TEST_F(Defeat, NoDeviltryRewardForAKillByAFoeOrAVictimWithTheNoDropsFlag)
{
    defeat('e', 'b', 0);
    EXPECT_EQ(seen.find("dp"), std::string::npos) << seen;
    seen.clear();
    shape('l', 10.0f, 0).flags69 |= 0x40; // no drops
    defeat('l', 'p', 0);
    EXPECT_EQ(seen.find("dp"), std::string::npos) << seen;
}

TEST_F(Defeat, MoneyStopsAtTheCapButTheVictimsMoneyIsSpentEitherWay)
{
    struct case_t {
        std::int32_t before;
        std::string seen;
        std::int32_t after;
    };
    const case_t cases[] = {{99999990, "money 9; ", 99999999}, {99999999, "", 99999999}, {-5, "money 50; ", 50}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.before);
        seen.clear();
        carry('e', 50, 0);
        data::set_variable(3, c.before);
        logic::grant_money(unit('e'), callbacks.money);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(data::get_variable(3), c.after);
        EXPECT_EQ(enemy('e').state().stored_amount, 0);
        EXPECT_TRUE(enemy('e').state().stored_set);
    }
}

TEST_F(Defeat, CarriedItemsFallBesideTheVictimOnceAndTheHideOrderComesLast)
{
    carry('e', 0, 2);
    logic::order_list_t orders;
    logic::make_dead_to_hide_list(orders, unit('e'), &unit('p'), 4, 3, false);
    const auto items = system().lowers.entries.size();
    EXPECT_EQ(items, 2u);
    EXPECT_TRUE(enemy('e').state().carried.empty()) << "taken out by the first pass";
    ASSERT_FALSE(orders.empty());
    const auto& hide = dynamic_cast<const act::dead_to_hide_t&>(*orders.back());
    EXPECT_EQ(hide.serial, unit('e').unit_id);
    EXPECT_EQ(hide.removal_mode, 3);
    EXPECT_EQ(hide.unit, 0) << "no subject for a flag false and a cause other than 6";
    EXPECT_TRUE(hide.units.empty());
    EXPECT_FALSE(hide.side_chain);

    orders.clear();
    logic::make_dead_to_hide_list(orders, unit('l'), nullptr, 6, 0, false);
    EXPECT_EQ(dynamic_cast<const act::dead_to_hide_t&>(*orders.back()).unit, unit('l').unit_id) << "cause 6";
    EXPECT_TRUE(dynamic_cast<const act::dead_to_hide_t&>(*orders.back()).result_flag) << "the lesser kind";
}

TEST_F(Defeat, TheCarriedItemsReachTheCallbackAtFreeCellsNextToTheVictim)
{
    carry('e', 0, 2);
    defeat('e', 'p', 4);
    const std::string first = "drop " + std::to_string(item_row) + " at ";
    std::size_t drops = 0;
    for (std::size_t at = seen.find("drop "); at != std::string::npos; at = seen.find("drop ", at + 1))
        ++drops;
    EXPECT_EQ(drops, 2u) << seen;
    const std::string own = first + std::to_string(unit('e').area.x0) + "," + std::to_string(unit('e').area.y0) + ";";
    EXPECT_NE(seen.find(own), std::string::npos) << "the first where the victim fell: " << seen;
    EXPECT_EQ(seen.find(own), seen.rfind(own)) << "the second on a free cell beside it: " << seen;
}

TEST_F(Defeat, ACarriedItemNoTableHoldsFallsNotAndTheRestGoesOn)
{
    carry('e', 3, 1);
    data::item_t unknown;
    unknown.id = 0x0BADBAD;
    unknown.owner_or_count = 1;
    enemy('e').add_carried(unknown);
    defeat('e', 'p', 0);
    EXPECT_NE(seen.find("money 3; "), std::string::npos) << seen;
    EXPECT_EQ(system().lowers.entries.size(), 1u) << seen;
}

TEST_F(Defeat, AnObjectUnitGivesNothingButMayLeaveAFloorItem)
{
    struct case_t {
        const char* what;
        std::int32_t cause;
        bool no_drops;
        bool draws;
    };
    const case_t cases[] = {
        {"a plain defeat draws the drop chance", 0, false, true},
        {"cause 6", 6, false, false},
        {"the no-drops flag", 0, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        write_config_entries({{155, "0.5"}});
        info::unitinf_t& row = shape('e', 10.0f, 0x02);
        if (c.no_drops)
            row.flags69 |= 0x40;
        carry('e', 7, 0);
        const auto before = data::dungeon_record().streams[std::size_t(data::stream_t::chance)];
        defeat('e', 'p', c.cause);
        EXPECT_EQ(seen, "");
        EXPECT_FALSE(system().defeat_recorded);
        const auto after = data::dungeon_record().streams[std::size_t(data::stream_t::chance)];
        EXPECT_EQ(after.x != before.x, c.draws);
    }
}

TEST_F(Defeat, DeathPassivesGiveTheirConditionToTheUnitsOfTheirRaceEvenForCause6)
{
    constexpr std::int32_t spread_passive = 0x2C0000A2;
    constexpr std::int32_t condition = 0x24000006;
    // The fixture has no kind-125 row: one is made of another row for the test.
    auto& row = const_cast<info::passiveinf_t&>(info::passive_rows(spread_passive).front());
    row.kind = 125;
    row.param = condition;
    row.ivalue[0] = foe_race;
    unit('e').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{spread_passive}), 1.0);
    std::vector<std::int32_t> before_of_b;
    callbacks.conditions = [&](unit_t&, unit_t& target, std::vector<const info::conditioninf_t*>&& rows,
                               const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& now) {
        seen += "conditions " + letter_of(target) + " " + std::to_string(rows.size()) + "; ";
        EXPECT_EQ(rows.front()->id, condition);
        EXPECT_NE(before, now);
    };
    defeat('e', 'p', 6);
    // In unit id order: the units of the race, the victim among them while it is still in the map.
    std::string expected;
    std::vector<std::pair<std::int32_t, char>> targets;
    for (const char letter : {'e', 'b', 'l'})
        targets.emplace_back(unit(letter).unit_id, letter);
    std::sort(targets.begin(), targets.end());
    for (const auto& [id, letter] : targets)
        expected += std::string("conditions ") + letter + " 1; ";
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(unit('b').has_passive_id(condition));
    EXPECT_FALSE(unit('p').has_passive_id(condition));
}

TEST_F(Defeat, AFallenUnitWithASummonPassiveIsRememberedBeforeItsHideOrder)
{
    constexpr std::int32_t summon_passive = 0x2C000059; // kind 134
    auto& row = const_cast<info::passiveinf_t&>(info::passive_rows(summon_passive).front());
    row.param = 7;
    row.ivalue[0] = 0;
    row.ivalue[1] = 9;
    row.ivalue[2] = std::int32_t(0x80000000); // not set, yet inserted
    unit('e').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{summon_passive}), 1.0);
    unit('e').dir = 5;
    unit('e').general = 0x13000101;
    logic::order_list_t orders;
    logic::make_dead_to_hide(orders, unit('l'), 2, nullptr);
    EXPECT_TRUE(data::dungeon_record().fallen_units.empty()) << "no kind-134 passive";
    logic::make_dead_to_hide(orders, unit('e'), 2, nullptr);
    ASSERT_EQ(data::dungeon_record().fallen_units.size(), 1u);
    const data::fallen_unit_t& fallen = data::dungeon_record().fallen_units.front();
    EXPECT_EQ(fallen.x, unit('e').area.x0);
    EXPECT_EQ(fallen.y, unit('e').area.y0);
    EXPECT_EQ(fallen.direction, 5);
    EXPECT_EQ(fallen.race, foe_race);
    EXPECT_EQ(fallen.skill, 0x13000101);
    EXPECT_EQ(fallen.values, (data::id_set_t{std::int32_t(0x80000000), 7, 9}));
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(dynamic_cast<const act::dead_to_hide_t&>(*orders.back()).unit, unit('e').unit_id);
}

TEST_F(Defeat, OnlyThePlayersFirstDefeatIsTheLatestResult)
{
    struct case_t {
        const char* what;
        char killer;
        std::int32_t cause;
        std::uint32_t flags;
        std::int32_t value;
    };
    const case_t cases[] = {
        {"an enemy", 'e', 0, 0x04, foe_race},
        {"a boss-like enemy, cause 1", 'b', 1, 0x34, foe_race},
        {"the player itself, cause 5", 'p', 5, 0x101, 0},
        {"nobody, cause 3", 0, 3, 0x40, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::reset_battle_result();
        logic::record_player_defeat(c.killer ? &unit(c.killer) : nullptr, unit('p'), c.cause, std::nullopt);
        const data::latest_result_t& result = data::unpack_latest_result();
        EXPECT_EQ(result.kind, 3);
        EXPECT_EQ(result.flags, c.flags);
        EXPECT_EQ(result.value, c.value);
        EXPECT_EQ(result.word, 1u) << "the boss-like unit lives";
    }
    logic::record_player_defeat(&unit('e'), unit('p'), 0, std::nullopt);
    EXPECT_EQ(data::unpack_latest_result().value, 0) << "a second defeat leaves the first result";
    data::reset_battle_result();
    logic::record_player_defeat(nullptr, unit('p'), 0, logic::killer_description_t{30, 0, 0x01});
    EXPECT_EQ(data::unpack_latest_result().flags, 0x44u) << "a player kind's race counts as the player";
}

TEST_F(Defeat, SummonCandidatesMoveTheCompanionStreamByExactlyOneStep)
{
    data::get_or_add_valet(50);
    data::get_or_add_valet(foe_race);
    auto& stored = data::change_dungeon_record().stream(data::stream_t::companion);
    auto expected_stream = stored;
    auto shuffle = stored;
    expected_stream.next();
    const auto candidates = logic::summon_candidates(system().units, 10);
    EXPECT_EQ(data::dungeon_record().streams[std::size_t(data::stream_t::companion)].x, expected_stream.x);
    // In id order before the shuffle: companion 50 is away, the floor's units stand (the excluded
    // 10 is left out, and the companion record of the floor's race keeps the floor's entry).
    std::vector<std::pair<std::int32_t, bool>> sorted{{50, false}, {foe_race, true}};
    shuffle_forward(shuffle, std::span(sorted));
    EXPECT_EQ(candidates, sorted);
    std::set<std::int32_t> ids;
    logic::collect_id_set({0, 7, 3, 7}, ids);
    EXPECT_EQ(ids, (std::set<std::int32_t>{3, 7}));
}

} // namespace
