#include "battle/turn/turn_fixture.h"

#include "battle/act/orders/value_orders.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/turn/upkeep/sleep_rule.h"
#include "battle/system/party/party_members.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/turn/upkeep/unit_upkeep.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t slowed_by_kind28 = 0x2C000031; // kind 28
constexpr std::int32_t ten_more_hp = 800;            // +10 maximum HP

class UnitUpkeep : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
        data::party_record_t& party = data::change_party_record();
        party.satiety = 50;
        party.satiety_max = 100;
    }
    // The party alone: the companion leaves the floor.
    void without_companion() { system().units.erase(std::uint32_t(unit('c').unit_id)); }
    static std::size_t count_gauges(const battle::order_list_t& orders)
    {
        std::size_t found = 0;
        for (const auto& order : orders)
            found += dynamic_cast<const battle::act::change_tp_t*>(order.get()) != nullptr;
        return found;
    }
};

TEST_F(UnitUpkeep, RegenerationAccumulatesUnitsAndSettlesWholeHitPoints)
{
    struct case_t {
        std::int32_t level;
        double max_hp;
        int steps;
    };
    const case_t cases[] = {{1, 40, 3}, {1, 40, 2}, {5, 100, 2}, {120, 10, 5}, {200, 50, 3}, {250, 50, 3}};
    battle::unit::unit_t& foe = unit('e');
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.max_hp << " HP, " << c.steps << " steps");
        foe.set_level(c.level);
        ASSERT_EQ(foe.level(), c.level);
        foe.hp_accumulator = 0;
        // 0.5 x (200 - level) units per maximum HP and step; 10000 units make one hit point.
        const std::int64_t per_step = std::int64_t(std::trunc(std::max(0.0, 0.5 * (200 - c.level)) * c.max_hp));
        battle::logic::upkeep_t record;
        for (int step = 0; step < c.steps; ++step) {
            battle::logic::add_regeneration(foe, c.max_hp);
            battle::logic::settle_accumulator(foe, record);
        }
        const std::int64_t units = per_step * c.steps;
        EXPECT_EQ(record.total, units / 10000);
        EXPECT_EQ(foe.hp_accumulator, units % 10000);
        EXPECT_TRUE(record.amounts.empty()); // gains get no number
        EXPECT_EQ(record.cause, -1);
    }
}

TEST_F(UnitUpkeep, TheAccumulatorNeverMixesSignsAndLossesCount)
{
    struct case_t {
        const char* what;
        std::int32_t start;
        std::int64_t added;
        std::uint32_t rule_flags;
        std::int32_t left;
        std::int32_t total;
        std::vector<std::int32_t> amounts;
    };
    const case_t cases[] = {
        {"a gain after a loss starts from 0", -5000, 2000, 0, 2000, 0, {}},
        {"a loss after a gain starts from 0", 9000, -3000, 0, -3000, 0, {}},
        {"two whole losses", -5000, -20000, 0, -5000, -2, {-2}},
        {"capped for the party's rule", -5000, -20000, 0x10, -5000, -1, {-1}},
        {"a whole gain", 5000, 6000, 0, 1000, 1, {}},
        {"far beyond the int range", INT_MAX - 5, INT_MAX, 0, INT_MAX % 10000, INT_MAX / 10000, {}},
    };
    battle::unit::unit_t& player = unit('p');
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        system().rules.flags = c.rule_flags;
        player.hp_accumulator = c.start;
        battle::logic::add_to_accumulator(player, c.added);
        battle::logic::upkeep_t record;
        battle::logic::settle_accumulator(player, record);
        EXPECT_EQ(player.hp_accumulator, c.left);
        EXPECT_EQ(record.total, c.total);
        EXPECT_EQ(record.amounts, c.amounts);
        EXPECT_EQ(record.cause, c.amounts.empty() ? -1 : 4);
    }
}

TEST_F(UnitUpkeep, StarvationAddsAWeightedTwentiethOfTheMaximumPerStep)
{
    battle::unit::unit_t& player = unit('p');
    for (const double weight : {1.0, 3.0}) {
        player.hp_accumulator = 0;
        EXPECT_EQ(battle::logic::add_starvation(player, 40.0, weight), std::int32_t(-0.05 * 40 * 1000 * weight));
        EXPECT_EQ(player.hp_accumulator, std::int32_t(-2000 * weight));
    }
}

TEST_F(UnitUpkeep, SatietyIsUsedUpByThePartysSteps)
{
    struct case_t {
        const char* what;
        bool companion;
        int step_of_first_point; // turn ends after the first, which takes no step
    };
    for (const case_t c : {case_t{"alone: 20 a step", false, 10}, case_t{"with a companion: 30 a step", true, 7}}) {
        SCOPED_TRACE(c.what);
        system().units.clear();
        system().lowers = {};
        build(party_and_two_foes(), party_legend());
        data::change_party_record().satiety = 50;
        data::change_capture_record().last_satiety = INT_MAX;
        system().walk_points = 0;
        if (!c.companion)
            without_companion();
        for (auto& [id, object] : system().units)
            dynamic_cast<battle::unit::unit_t&>(*object).add_passive(source_of(ten_more_hp), 1.0);
        // The first upkeep on the floor takes no step.
        battle::order_list_t orders = battle::logic::reset_controllers_at_turn_end(system());
        EXPECT_EQ(system().walk_points, 0);
        EXPECT_EQ(count_gauges(orders), 0u);
        for (int step = 1; step <= c.step_of_first_point; ++step) {
            orders = battle::logic::reset_controllers_at_turn_end(system());
            const bool used = step == c.step_of_first_point;
            EXPECT_EQ(data::party_record().satiety, used ? 49 : 50) << step;
            EXPECT_EQ(count_gauges(orders), used ? 1u : 0u) << step;
        }
        EXPECT_EQ(system().walk_points, 0);
        EXPECT_TRUE(system().valet_cycle_open);
        EXPECT_TRUE(system().enemy_cycle_open);
    }
}

// Answers nothing, records which passive kinds the upkeep let react.
class reaction_port_t : public battle::logic::rules_port_t {
public:
    bool passive_table_test(battle::unit::unit_t&, std::int32_t kind, std::int32_t) override
    {
        kinds.push_back(kind);
        return false;
    }
    std::vector<std::int32_t> kinds;
};

TEST_F(UnitUpkeep, TheSatietyStepSpeaksAtItsThresholdsAndStarvesWhenEmpty)
{
    struct case_t {
        const char* what;
        std::int32_t satiety;
        std::int32_t walk_points;
        std::int32_t last_satiety;
        bool double_hunger;
        std::uint32_t rule_flags;
        std::int32_t satiety_after;
        std::int32_t walk_points_after;
        std::int32_t voice; // the event kind spoken, 0 none
        bool hunger_reactions;
        double weight; // of the starvation; 0: regeneration only
    };
    const case_t cases[] = {
        {"a step that uses no point", 50, 0, 1, false, 0, 50, 20, 0, false, 0},
        {"down to 20: the reactions, then the low voice", 21, 180, 1, false, 0, 20, 0, 33, true, 0},
        {"down to 10: the low voice", 11, 180, 1, false, 0, 10, 0, 33, false, 0},
        {"down to 0: the empty voice", 1, 180, 1, false, 0, 0, 0, 34, false, 0},
        {"refilled since the last step: no drain", 30, 150, 0, false, 0, 30, 0, 0, false, 0},
        {"no drain by the rules", 50, 190, 1, false, 0x20, 50, 190, 0, false, 0},
        {"starving", 0, 150, 0, false, 0, 0, 0, 0, false, 1},
        {"starving on a double-hunger floor", 0, 150, 0, true, 0, 0, 0, 0, false, 3},
        {"a double-hunger floor hurts without regeneration", 50, 0, 1, true, 0, 50, 20, 0, false, 2},
    };
    reaction_port_t port;
    battle::logic::install_rules_port(&port);
    without_companion();
    battle::unit::unit_t& player = unit('p');
    info::unitinf_t speaking = *player.race;
    speaking.place_flags |= 0x20;
    player.race = &speaking;
    if (!system().floor_info)
        system().floor_info = std::make_unique<battle::floor_info_t>();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::change_party_record().satiety = c.satiety;
        data::change_capture_record().last_satiety = c.last_satiety;
        system().walk_points = c.walk_points;
        system().floor_info->hunger_mode = c.double_hunger ? 1 : 0;
        system().rules.flags = c.rule_flags;
        player.controller().step_flag = true; // not the first upkeep
        player.hp_accumulator = 0;
        port.kinds.clear();
        battle::order_list_t orders;
        battle::logic::player_step_upkeep(player, orders, nullptr);
        EXPECT_EQ(data::party_record().satiety, c.satiety_after);
        EXPECT_EQ(system().walk_points, c.walk_points_after);
        std::vector<std::int32_t> voices;
        for (const auto& order : orders)
            if (const auto* speech = dynamic_cast<const battle::act::speak_t*>(order.get()))
                for (const battle::unit::event_request_t& request : speech->requests)
                    voices.push_back(request.kind);
        EXPECT_EQ(voices, c.voice ? std::vector<std::int32_t>{c.voice} : std::vector<std::int32_t>{});
        EXPECT_EQ(port.kinds, c.hunger_reactions ? std::vector<std::int32_t>{147} : std::vector<std::int32_t>{});
        // Units per step: 0.5 x (200 - level) of the maximum HP, or the starvation's 0.05 x 1000 x
        // the weight, which replaces a gain; whole hit points leave the accumulator.
        const double maximum = player.get_max_hp();
        const std::int64_t units =
            c.weight > 0 ? std::int64_t(std::trunc(-0.05 * maximum * 1000.0 * c.weight))
                         : std::int64_t(std::trunc(0.5 * (200 - player.level()) * maximum));
        EXPECT_EQ(player.hp_accumulator, units % 10000);
    }
    player.race = player.base_race;
    battle::logic::install_rules_port(nullptr);
}

TEST_F(UnitUpkeep, APlayerDyingInItsUpkeepRecordsItsDefeatByTheFirstLossesCause)
{
    constexpr std::int32_t poisoned = 0x24000001;
    constexpr std::int32_t poison_6 = 0x2C000D04; // kind 22: a loss while poisoned
    struct case_t {
        const char* what;
        bool poison;
        std::int32_t value;
        std::uint32_t cause_flag;
    };
    const case_t cases[] = {
        {"poisoned by a foe of race 120", true, 120, 0x20},
        {"starved", false, 0, 0x80},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        system().units.clear();
        system().lowers = {};
        build(party_and_two_foes(), party_legend());
        data::reset_battle_result();
        battle::unit::unit_t& player = unit('p');
        const std::shared_ptr<battle::unit::object_t> kept = player.shared_from_this();
        player.clear_stored_passives(); // kept in the party record from the last case
        player.controller().step_flag = true; // not the first upkeep
        player.set_hp(1.0, false);
        data::change_capture_record().last_satiety = 0;
        if (c.poison) {
            player.add_passive(source_of(poison_6), 3.0);
            player.add_passive(source_of(poisoned), 3.0);
            data::change_dungeon_record().causes[1] = {120, 0x0100};
        } else {
            data::change_party_record().satiety = 0;
            // 0.05 x 1000 units a step for each maximum hit point: 200 make a whole one.
            for (int bonus = 0; bonus < 30 && player.get_max_hp() < 200.0; ++bonus)
                player.add_passive(source_of(ten_more_hp), 1.0);
            player.set_hp(1.0, false);
        }
        battle::order_list_t orders;
        battle::logic::player_step_upkeep(player, orders, nullptr);
        EXPECT_FALSE(system().units.contains(std::uint32_t(player.unit_id)));
        const data::latest_result_t& result = data::unpack_latest_result();
        EXPECT_EQ(result.kind, 3);
        EXPECT_EQ(result.value, c.value);
        EXPECT_EQ(result.flags & 0xE0u, c.cause_flag);
    }
    data::reset_battle_result();
}

// The accumulator is settled on every player step but the sacrifice turn, also when no satiety
// step runs (the first upkeep on the floor).
TEST_F(UnitUpkeep, ThePlayersStepSettlesWholeHitPointsExceptOnTheSacrificeTurn)
{
    struct case_t {
        const char* what;
        bool first;
        std::int32_t sacrifice;
        bool settled;
    };
    const case_t cases[] = {
        {"the first upkeep on the floor", true, 0, true},
        {"the sacrifice turn", false, -1, false},
    };
    without_companion();
    battle::unit::unit_t& player = unit('p');
    player.add_passive(source_of(ten_more_hp), 1.0);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(player.get_max_hp(), 4.0);
        player.set_hp(1.0, false);
        player.controller().step_flag = !c.first;
        system().world.sacrifice_state = c.sacrifice;
        data::change_party_record().satiety = 0;
        data::change_capture_record().last_satiety = 0;
        player.hp_accumulator = 30000; // three whole hit points
        battle::order_list_t orders;
        battle::logic::player_step_upkeep(player, orders, nullptr);
        EXPECT_EQ(player.get_hp(), c.settled ? 4.0 : 1.0);
        EXPECT_EQ(player.hp_accumulator, c.settled ? 0 : 30000);
    }
    system().world.sacrifice_state = 0;
}

TEST_F(UnitUpkeep, ASlowedPlayerPaysEverySecondTurnEnd)
{
    without_companion();
    battle::unit::unit_t& player = unit('p');
    player.add_passive(source_of(slowed_by_kind28), 100.0);
    battle::logic::reset_controllers_at_turn_end(system()); // the first upkeep
    ASSERT_NE(player.controller().slow_phase, 0) << "the tick of the first upkeep sets the phase";
    battle::logic::reset_controllers_at_turn_end(system());
    EXPECT_EQ(system().walk_points, 0) << "skipped";
    EXPECT_EQ(player.controller().slow_phase, 0);
    battle::logic::reset_controllers_at_turn_end(system());
    EXPECT_EQ(system().walk_points, 20) << "paid";
}

} // namespace

namespace {

constexpr std::int32_t sleepy = 0x2C000D10; // kind 84, chance 1
constexpr std::int32_t asleep = 0x24000019;
constexpr std::int32_t keeps_awake = 0x2400001A; // byte 51 bit 2

// Records the outcome lines the sleep rule asks for.
class outcome_port_t : public battle::logic::rules_port_t {
public:
    void log_outcome(battle::order_list_t&, battle::unit::unit_t&, const std::vector<std::int32_t>& before,
                     const std::vector<std::int32_t>& after, const std::vector<std::int32_t>&,
                     const battle::unit::unit_t*) override
    {
        changes.push_back({before, after});
    }
    std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> changes;
};

class SleepRule : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        battle::logic::install_rules_port(&port);
    }
    void TearDown() override
    {
        battle::logic::install_rules_port(nullptr);
        TurnTest::TearDown();
    }
    outcome_port_t port;
};

TEST_F(SleepRule, AnEnemyFallsAsleepOnlyAloneInsideARoomAwayFromItsExits)
{
    struct case_t {
        const char* what;
        Strings rows;
        bool asleep_before;
        bool sleeps;
        bool kept_awake = false;
    };
    // A room on the left, a corridor down its right side and a large room beyond.
    const case_t cases[] = {
        {"alone in the middle of the room",
         {"###########", "#p.c+.....#", "####+.....#", "####+..e..#", "####+.....#", "###########"}, false, true},
        {"the player in the same room",
         {"###########", "#..c+.....#", "####+.....#", "####+..e..#", "####+...p.#", "###########"}, false, false},
        {"beside the room's exit",
         {"###########", "#p.c+.....#", "####+e....#", "####+.....#", "####+.....#", "###########"}, false, false},
        {"kept awake by a condition",
         {"###########", "#p.c+.....#", "####+.....#", "####+..e..#", "####+.....#", "###########"}, false, false,
         true},
        {"in the corridor",
         {"###########", "#p.c+.....#", "####e.....#", "####+.....#", "####+.....#", "###########"}, false, false},
        {"asleep, far from everyone: sleeps on",
         {"###########", "#p.c+.....#", "####+.....#", "####+..e..#", "####+.....#", "###########"}, true, true},
        {"asleep beside the player: wakes",
         {"###########", "#..c+.....#", "####+.....#", "####+..e..#", "####+..p..#", "###########"}, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        system().units.clear();
        system().lowers = {};
        legend_t legend = party_legend();
        build(c.rows, legend);
        battle::unit::unit_t& foe = unit('e');
        foe.add_passive(source_of(sleepy), 1.0);
        if (c.asleep_before)
            foe.add_passive(source_of(asleep), 2147483647.0);
        if (c.kept_awake)
            foe.add_passive(source_of(keeps_awake), 3.0);
        port.changes.clear();
        battle::order_list_t orders;
        EXPECT_EQ(battle::logic::sleep_rule(foe, orders, nullptr), c.sleeps);
        EXPECT_EQ(foe.has_passive_id(asleep), c.sleeps);
        // Falling asleep and waking are told; sleeping on and staying awake are not.
        EXPECT_EQ(port.changes.size(), c.asleep_before != c.sleeps ? 1u : 0u);
    }
}

TEST_F(SleepRule, ASleeperSkipsItsTickAndUpkeepAndAWokenOneActs)
{
    for (const bool beside_player : {false, true}) {
        SCOPED_TRACE(beside_player ? "beside the player" : "far from everyone");
        system().units.clear();
        system().lowers = {};
        build({"###########", beside_player ? "#..c+.....#" : "#p.c+.....#", "####+.....#", "####+..e..#",
               beside_player ? "####+..p..#" : "####+.....#", "###########"},
              party_legend());
        battle::unit::unit_t& foe = unit('e');
        foe.add_passive(source_of(sleepy), 1.0);
        foe.add_passive(source_of(asleep), 2147483647.0);
        rules.calls.clear();
        battle::order_list_t orders;
        battle::logic::begin_enemy_cycle(foe, orders, nullptr);
        ASSERT_FALSE(orders.empty());
        EXPECT_NE(dynamic_cast<const battle::act::on_enemy_t*>(orders.front().get()), nullptr);
        // Only a woken enemy has its upkeep settled.
        EXPECT_EQ(calls_of("settle_enemy").size(), beside_player ? 1u : 0u);
        EXPECT_EQ(foe.has_passive_id(asleep), !beside_player);
    }
}

} // namespace

namespace {

constexpr std::int32_t summon_hold = 0x24000007;

// The player's step upkeep drains the deviltry points while a companion stands.
class DpUpkeep : public SleepRule {
protected:
    void SetUp() override
    {
        SleepRule::SetUp();
        build(party_and_two_foes(), party_legend());
        auto& valet = static_cast<battle::unit::valet_unit_t&>(unit('c'));
        valet.able = true;
        battle::register_member(system(), std::static_pointer_cast<battle::unit::valet_unit_t>(floor.shared_unit('c')));
        battle::logic::reset_controllers_at_turn_end(system()); // the first upkeep
    }
};

TEST_F(DpUpkeep, BelowOnePointTheStandingCompanionsLoseTheirHoldAndTheGaugeShowsTheDrain)
{
    struct case_t {
        const char* what;
        float before;
        float after;
        bool released;
    };
    const case_t cases[] = {{"below the drain", 1.5f, 0.5f, true}, {"above it", 3.0f, 2.0f, false}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::change_party_record().dp_gauge = c.before;
        unit('c').add_passive(source_of(summon_hold), 1.0);
        port.changes.clear();
        const battle::order_list_t orders = battle::logic::reset_controllers_at_turn_end(system());
        EXPECT_EQ(data::party_record().dp_gauge, c.after);
        std::vector<std::int32_t> shown;
        for (const auto& order : orders)
            if (const auto* gauge = dynamic_cast<const battle::act::change_dp_t*>(order.get()))
                shown.push_back(gauge->dp);
        EXPECT_EQ(shown, (std::vector<std::int32_t>{std::int32_t(c.after)}));
        EXPECT_EQ(unit('c').has_passive_id(summon_hold), !c.released);
        EXPECT_EQ(port.changes.size(), c.released ? 1u : 0u);
    }
}

TEST_F(DpUpkeep, CompanionsKeptBackLetTheGaugeGrowFromTheSecondStepOn)
{
    struct case_t {
        const char* what;
        bool standing; // the companion stands: the drain runs instead
        bool tracked;
        bool first;    // the player's first upkeep of the floor
        bool grows;
    };
    const case_t cases[] = {
        {"kept back", false, true, false, true},
        {"standing", true, true, false, false},
        {"nobody tracked", false, false, false, false},
        {"the first upkeep", false, true, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto& valet = static_cast<battle::unit::valet_unit_t&>(unit('c'));
        valet.able = c.standing;
        if (!c.tracked) { // the companion's last owners let go of it
            system().units.erase(std::uint32_t(unit('c').unit_id));
            floor.units.erase('c');
        }
        if (c.first)
            unit('p').controller().step_flag = false;
        const float before = 3.0f;
        data::change_party_record().dp_gauge = before;
        const battle::order_list_t orders = battle::logic::reset_controllers_at_turn_end(system());
        std::vector<std::int32_t> shown;
        for (const auto& order : orders)
            if (const auto* gauge = dynamic_cast<const battle::act::change_dp_t*>(order.get()))
                shown.push_back(gauge->dp);
        const info::deviltry_index_t caps(info::deviltry_cap_key);
        const float grown = std::min(float(battle::step_dp_gain(system())) * caps.gain_for(3) + before,
                                     float(caps.maximum()));
        ASSERT_GT(grown, before) << "the fixture's cap leaves room to grow";
        if (c.grows) {
            EXPECT_EQ(data::party_record().dp_gauge, grown);
            EXPECT_EQ(shown, std::vector<std::int32_t>{std::int32_t(grown)});
        } else if (!c.standing) {
            EXPECT_EQ(data::party_record().dp_gauge, before);
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_LT(data::party_record().dp_gauge, before) << "drained, not grown";
            EXPECT_EQ(shown.size(), 1u);
        }
    }
}

} // namespace
