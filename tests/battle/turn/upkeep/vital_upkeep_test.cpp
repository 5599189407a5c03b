#include "battle/turn/turn_fixture.h"

#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/logic/attack/vital_change.h"
#include "battle/logic/attack/vital_upkeep.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/upkeep/unit_upkeep.h"
#include "battle/unit/lower.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t poisoned = 0x24000001;
constexpr std::int32_t regenerating = 0x24000002;
constexpr std::int32_t bleeding = 0x24000003;
constexpr std::int32_t regeneration = 0x2C000D01; // kind 23, 1/16, 1/8, 1/4 under 0x24000002
constexpr std::int32_t on_object_3 = 0x2C000D02;
constexpr std::int32_t on_object_5 = 0x2C000D03;
constexpr std::int32_t poison_6 = 0x2C000D04;
constexpr std::int32_t poison_heals = 0x2C000D05;
constexpr std::int32_t poison_ward = 0x2C000D06;
constexpr std::int32_t factor_half = 0x2C000D07;
constexpr std::int32_t factor_zero = 0x2C000D08;
constexpr std::int32_t factor_minus_one = 0x2C000D09;
constexpr std::int32_t small_gain = 0x2C000D0A;
constexpr std::int32_t small_loss = 0x2C000D0B;
constexpr std::int32_t bleeding_2 = 0x2C000D0C;
constexpr std::int32_t pinch_reaction = 0x2C000D0D;
constexpr std::int32_t rain_poison = 0x2C000D0E;
constexpr std::int32_t harmful_object_row = 1015;
constexpr std::int32_t hp_bonus = 800; // +10 maximum HP

// Answers the attack computation with fixed damage and records what the rules were asked.
class upkeep_port_t : public battle::logic::rules_port_t {
public:
    std::optional<double> attack_damage(battle::unit::object_t& attacker, battle::unit::unit_t& target,
                                        const info::skillinf_t&) override
    {
        attacks.push_back({attacker.unit_id, target.unit_id});
        return damage;
    }
    bool passive_table_test(battle::unit::unit_t& unit, std::int32_t kind, std::int32_t text) override
    {
        tests.push_back({unit.unit_id, kind, text});
        return true;
    }
    void emit_dead_to_hide_like(battle::order_list_t&, battle::unit::unit_t& unit, double delay,
                                const battle::unit::unit_t* killer) override
    {
        hidden_while_mapped.push_back(unit.system->units.contains(std::uint32_t(unit.unit_id)));
        hide_delays.push_back(delay);
        hide_killers.push_back(killer ? killer->unit_id : 0);
    }
    std::optional<double> damage;
    std::vector<std::pair<std::int32_t, std::int32_t>> attacks;
    std::vector<std::array<std::int32_t, 3>> tests;
    std::vector<bool> hidden_while_mapped;
    std::vector<double> hide_delays;
    std::vector<std::int32_t> hide_killers;
};

class VitalUpkeep : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        use_battle_texts({{23, "23:<num>"},
                          {24, "24:<num>"},
                          {26, "26:<num>"},
                          {139, "139"},
                          {140, "140"},
                          {171, "171:<num>"},
                          {184, "184"},
                          {197, "197:<num>"},
                          {207, "207:<num>"},
                          {209, "209:<num>"},
                          {211, "211:<num>"}});
        build(party_and_two_foes(), party_legend());
        battle::logic::install_rules_port(&port);
    }
    void TearDown() override
    {
        battle::logic::install_rules_port(nullptr);
        battle::reset_bt_text();
        TurnTest::TearDown();
    }
    static void give(battle::unit::unit_t& unit, const std::vector<std::int32_t>& ids)
    {
        for (const std::int32_t id : ids)
            unit.add_passive(source_of(id), 3.0);
    }
    template <class Order>
    static std::vector<const Order*> of_type(const battle::order_list_t& orders)
    {
        std::vector<const Order*> found;
        for (const auto& order : orders)
            if (const auto* typed = dynamic_cast<const Order*>(order.get()))
                found.push_back(typed);
        return found;
    }
    static std::vector<std::string> lines(const battle::order_list_t& orders)
    {
        std::vector<std::string> found;
        for (const auto* line : of_type<battle::act::log_t>(orders))
            found.emplace_back(line->message.view());
        return found;
    }

    upkeep_port_t port;
};

TEST_F(VitalUpkeep, SumsRoundsAndReportsEachKindOfChange)
{
    struct case_t {
        const char* what;
        char who;
        std::vector<std::int32_t> passives;
        double scale;
        bool on_object;
        bool poison_rain;
        std::uint32_t rule_flags;
        std::vector<std::int32_t> amounts;
        std::int32_t cause;
        std::vector<std::string> lines;
    };
    const case_t cases[] = {
        {"a sixteenth of 30 is 1.875, rounded to 2", 'p', {regeneration, regenerating}, 30, false, false, 0, {2}, -1,
         {"26:2"}},
        {"a sixteenth of 40 is 2.5, rounded to 2 (ties to even)", 'p', {regeneration, regenerating}, 40, false, false,
         0, {2}, -1, {"26:2"}},
        {"a sixteenth of 56 is 3.5, rounded to 4", 'p', {regeneration, regenerating}, 56, false, false, 0, {4}, -1,
         {"26:4"}},
        {"a foe takes the second rate", 'e', {regeneration, regenerating}, 30, false, false, 0, {4}, -1, {"26:4"}},
        {"no condition: nothing applies", 'p', {regeneration}, 30, false, false, 0, {}, -1, {}},
        {"on an object +3 and +5 give 5, without a line", 'p', {on_object_3, on_object_5}, 30, true, false, 0, {5},
         -1, {}},
        {"off the object nothing", 'p', {on_object_3, on_object_5}, 30, false, false, 0, {}, -1, {}},
        {"a gain of 0.2 is reported as 1", 'p', {small_gain, regenerating}, 30, false, false, 0, {1}, -1, {"26:1"}},
        {"a loss of 0.2 is reported as 1", 'p', {small_loss, regenerating}, 30, false, false, 0, {-1}, 3, {"23:1"}},
        {"kind 124 turns the poison into a gain", 'p', {poison_6, poisoned, poison_heals}, 30, false, false, 0, {6}, -1,
         {"207:6"}},
        {"kind 76 takes the poison away", 'p', {poison_6, poisoned, poison_ward}, 30, false, false, 0, {}, -1, {}},
        {"a factor of 0.5 halves the loss", 'p', {poison_6, poisoned, factor_half}, 30, false, false, 0, {-3}, 1,
         {"24:3"}},
        {"a factor of 0 leaves no loss to report", 'p', {poison_6, poisoned, factor_zero}, 30, false, false, 0, {}, -1,
         {}},
        {"a factor of -1 turns the loss into a gain", 'p', {poison_6, poisoned, factor_minus_one}, 30, false, false, 0,
         {6}, -1, {"207:6"}},
        {"the first loss decides the cause", 'p', {bleeding_2, bleeding, poison_6, poisoned}, 30, false, false, 0,
         {-2, -6}, 3, {"23:2", "24:6"}},
        {"poison rain without the condition", 'e', {rain_poison}, 30, false, true, 0, {-3}, 1, {"24:3"}},
        {"the party's losses capped at 1", 'p', {poison_6, poisoned}, 30, false, false, 0x10, {-1}, 1, {"24:1"}},
        {"a foe's losses are not capped", 'e', {poison_6, poisoned}, 30, false, false, 0x10, {-6}, 1, {"24:6"}},
        {"gains and losses of one turn, gains first", 'p', {small_gain, regenerating, poison_6, poisoned}, 30, false,
         false, 0, {1, -6}, 1, {"26:1", "24:6"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        battle::unit::unit_t& unit = this->unit(c.who);
        unit.clear_stored_passives();
        give(unit, c.passives);
        unit.controller().tally = c.on_object ? 1 : -1;
        system().world.poison_rain = c.poison_rain ? std::make_unique<std::int32_t>(3) : nullptr;
        system().rules.flags = c.rule_flags;
        battle::logic::upkeep_t record;
        record.scale = c.scale;
        battle::order_list_t orders;
        battle::logic::apply_upkeep(unit, orders, nullptr, record, battle::logic::upkeep_all, false);
        EXPECT_EQ(record.amounts, c.amounts);
        std::int32_t total = 0;
        for (const std::int32_t amount : c.amounts)
            total += amount;
        EXPECT_EQ(record.total, total);
        EXPECT_EQ(record.cause, c.cause);
        EXPECT_EQ(lines(orders), c.lines);
    }
}

TEST_F(VitalUpkeep, SkippedOrFloorObjectsOnlyLeaveThePassivesAlone)
{
    battle::unit::unit_t& player = unit('p');
    give(player, {poison_6, poisoned});
    for (const auto& [parts, skip] : {std::pair{battle::logic::upkeep_all, true}, std::pair{2u, false}}) {
        battle::logic::upkeep_t record;
        battle::order_list_t orders;
        battle::logic::apply_upkeep(player, orders, nullptr, record, parts, skip);
        EXPECT_TRUE(record.amounts.empty());
        EXPECT_TRUE(orders.empty());
        EXPECT_TRUE(std::isnan(record.scale));
    }
}

TEST_F(VitalUpkeep, AHarmfulFloorObjectHitsWhoeverStandsOnIt)
{
    battle::unit::unit_t& foe = unit('e');
    battle::unit::unit_t& other = unit('f');
    const auto object = std::make_shared<battle::unit::lower_t>(battle::unit::make_object_init(
        &system(), *system().serial_counter, *info::find_unitinf(harmful_object_row), foe.area.x0, foe.area.y0));
    ASSERT_TRUE(system().lowers.add(object));
    system().marked_cells_cache.reset();
    for (const std::optional<double> damage : {std::optional<double>(4.0), std::optional<double>()}) {
        port.damage = damage;
        port.attacks.clear();
        for (battle::unit::unit_t* standing : {&foe, &other}) {
            battle::logic::upkeep_t record;
            battle::order_list_t orders;
            battle::logic::apply_upkeep(*standing, orders, nullptr, record, battle::logic::upkeep_floor_objects, false);
            const bool hit = standing == &foe && damage;
            EXPECT_EQ(record.amounts, hit ? std::vector<std::int32_t>{-4} : std::vector<std::int32_t>{});
            EXPECT_EQ(record.cause, hit ? 5 : -1);
            EXPECT_EQ(lines(orders), hit ? std::vector<std::string>{"211:4"} : std::vector<std::string>{});
        }
        // Only the unit on the object was attacked, by the object.
        ASSERT_EQ(port.attacks.size(), 1u);
        EXPECT_EQ(port.attacks[0], std::make_pair(object->unit_id, foe.unit_id));
    }
}

TEST_F(VitalUpkeep, AHarmfulFloorObjectThatMissesLeavesTheNextOneItsTry)
{
    battle::unit::unit_t& foe = unit('e');
    std::vector<std::shared_ptr<battle::unit::lower_t>> objects;
    for (int i = 0; i < 2; ++i) {
        objects.push_back(std::make_shared<battle::unit::lower_t>(battle::unit::make_object_init(
            &system(), *system().serial_counter, *info::find_unitinf(harmful_object_row), foe.area.x0, foe.area.y0)));
        ASSERT_TRUE(system().lowers.add(objects.back()));
    }
    system().marked_cells_cache.reset();
    for (const std::optional<double> damage : {std::optional<double>(), std::optional<double>(3.0)}) {
        port.damage = damage;
        port.attacks.clear();
        battle::logic::upkeep_t record;
        battle::order_list_t orders;
        battle::logic::apply_upkeep(foe, orders, nullptr, record, battle::logic::upkeep_floor_objects, false);
        EXPECT_EQ(port.attacks.size(), damage ? 1u : 2u) << "a hit ends the walk, a miss does not";
        EXPECT_EQ(record.amounts, damage ? std::vector<std::int32_t>{-3} : std::vector<std::int32_t>{});
    }
}

TEST_F(VitalUpkeep, TheLossReportsAddTheirOwnOrders)
{
    struct case_t {
        std::int32_t text;
        bool on_screen;
        const char* sound; // null: no sound order
        bool mirrored;
        double delay;
        double extra_delay;
    };
    const case_t cases[] = {
        {209, false, nullptr, true, 0.5, 0.0}, {211, true, "sb024", false, 0.0, 0.0},
        {211, false, nullptr, false, 0.0, 0.0}, {197, false, "sc016", false, 0.0, 0.0},
        {24, false, nullptr, false, 0.0, 0.05},  {23, false, nullptr, false, 0.0, 0.0},
    };
    battle::unit::unit_t& foe = unit('e');
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.text);
        shown().shown_actors.clear();
        if (c.on_screen)
            shown().shown_actors.insert(foe.unit_id);
        battle::logic::upkeep_t record;
        battle::order_list_t orders;
        battle::logic::report_context_t context{foe, orders, record, &unit('p')};
        const std::int32_t point[2] = {7, 8};
        battle::logic::report_loss(context, c.text, 2, point, -2.4);
        EXPECT_EQ(record.amounts, std::vector<std::int32_t>{-2});
        EXPECT_EQ(record.cause, 2);
        EXPECT_EQ(record.cause_point[1], 8);
        EXPECT_EQ(record.delay, c.delay);
        EXPECT_EQ(record.extra_delay, c.extra_delay);
        const auto sounds = of_type<battle::act::se_speak_t>(orders);
        ASSERT_EQ(sounds.size(), c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(sounds[0]->sound, c.sound);
        }
        const auto mirrors = of_type<battle::act::mirror_t>(orders);
        ASSERT_EQ(mirrors.size(), c.mirrored ? 1u : 0u);
        if (c.mirrored) {
            EXPECT_EQ(mirrors[0]->serial, foe.unit_id);
            EXPECT_EQ(mirrors[0]->units.size(), system().units.size());
            EXPECT_TRUE(mirrors[0]->continue_chain);
        }
        // The line after the order of its text, with the pair of the unit and the acting unit,
        // waiting the record's delay.
        const auto logged = of_type<battle::act::log_t>(orders);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(orders.back().get(), logged[0]);
        EXPECT_EQ(logged[0]->units.size(), 2u);
        EXPECT_EQ(logged[0]->delay, c.delay);
    }
    // A second loss keeps the first cause; amounts that are no loss report nothing.
    battle::logic::upkeep_t record;
    battle::order_list_t orders;
    battle::logic::report_context_t context{foe, orders, record, nullptr};
    const std::int32_t first[2] = {1, 1};
    const std::int32_t second[2] = {2, 2};
    battle::logic::report_loss(context, 23, 3, first, -1.0);
    battle::logic::report_loss(context, 23, 5, second, -1.0);
    battle::logic::report_loss(context, 23, 6, second, 0.0);
    battle::logic::report_gain(context, 26, 0.0);
    battle::logic::report_gain(context, 26, -1.0);
    EXPECT_EQ(record.cause, 3);
    EXPECT_EQ(record.cause_point[0], 1);
    EXPECT_EQ(record.amounts, (std::vector<std::int32_t>{-1, -1}));
}

TEST_F(VitalUpkeep, AGainWritesEveryVariantLineUpToTheFirstEmptyOne)
{
    auto& group = battle::bt_text_table().groups[battle::bt_text_message_group];
    group.texts[26] = "26:<num>";
    group.lists[26] = {"26:<num>", "again <num>", "  ", "never"};
    battle::logic::upkeep_t record;
    record.delay = 0.3;
    battle::order_list_t orders;
    battle::logic::report_context_t context{unit('p'), orders, record, nullptr};
    battle::logic::report_gain(context, 26, 4.0);
    EXPECT_EQ(lines(orders), (std::vector<std::string>{"26:4", "again 4"}));
    for (const auto* line : of_type<battle::act::log_t>(orders)) {
        EXPECT_EQ(line->delay, 0.3);
        EXPECT_EQ(line->unit, unit('p').unit_id);
    }
}

TEST_F(VitalUpkeep, AmountsThatCancelOutShowTheirNumbersWithoutAnHpChange)
{
    battle::unit::unit_t& foe = unit('e');
    const double hp = foe.get_hp();
    battle::logic::upkeep_t record;
    record.amounts = {3, -3};
    record.delay = 0.1;
    record.extra_delay = 0.05;
    battle::order_list_t orders;
    EXPECT_FALSE(battle::logic::apply_vital_change(orders, foe, record, nullptr));
    EXPECT_EQ(foe.get_hp(), hp);
    EXPECT_TRUE(of_type<battle::act::change_hp_t>(orders).empty());
    const auto numbers = of_type<battle::act::pop_hp_t>(orders);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->amount, 3);
    EXPECT_FALSE(numbers[0]->damage);
    EXPECT_DOUBLE_EQ(numbers[0]->delay, 0.15);
    EXPECT_EQ(numbers[1]->amount, -3);
    EXPECT_TRUE(numbers[1]->damage);
    EXPECT_DOUBLE_EQ(numbers[1]->delay, 0.4);
    EXPECT_EQ(record.scale, foe.get_max_hp());
}

TEST_F(VitalUpkeep, TheChangeIsAppliedAndBelowOneHpTheUnitDies)
{
    struct case_t {
        const char* what;
        char who;
        double hp;
        std::int32_t total;
        std::uint32_t rule_flags;
        bool dies;
        double hp_after; // when alive
        std::int32_t total_after;
        const char* line; // the death line
    };
    const case_t cases[] = {
        {"a gain", 'e', 5, 3, 0, false, 8, 3, nullptr},
        {"undying: a party unit at 5 HP losing 9 stays at 1", 'p', 5, -9, 0x04, false, 1, -4, nullptr},
        {"undying, from 5.5 HP", 'c', 5.5, -9, 0x04, false, 1, -4, nullptr},
        {"without the rule the party unit dies", 'p', 5, -9, 0, true, 0, -9, "139"},
        {"the rule keeps no foe alive", 'e', 5, -9, 0x04, true, 0, -9, "140"},
        {"already below 1 HP, with nothing to apply", 'e', 0.5, 0, 0, true, 0, 0, "140"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        system().units.clear();
        system().lowers = {};
        build(party_and_two_foes(), party_legend());
        battle::unit::unit_t& unit = this->unit(c.who);
        const std::shared_ptr<battle::unit::object_t> kept = system().units[std::uint32_t(unit.unit_id)];
        unit.set_hp(c.hp, false);
        system().rules.flags = c.rule_flags;
        battle::logic::upkeep_t record;
        record.scale = 40.0;
        record.total = c.total;
        record.delay = 0.2;
        battle::order_list_t orders;
        EXPECT_EQ(battle::logic::apply_vital_change(orders, unit, record, nullptr), c.dies);
        EXPECT_EQ(record.total, c.total_after);
        EXPECT_EQ(system().units.contains(std::uint32_t(unit.unit_id)), !c.dies);
        const auto changes = of_type<battle::act::change_hp_t>(orders);
        ASSERT_EQ(changes.size(), c.total_after != 0 ? 1u : 0u);
        if (!changes.empty()) {
            EXPECT_EQ(changes[0]->old_hp, std::min(40.0, c.hp));
            EXPECT_EQ(changes[0]->change, c.total_after);
            EXPECT_EQ(changes[0]->delay, 0.2);
        }
        const auto motions = of_type<battle::act::dead_anime_t>(orders);
        if (!c.dies) {
            EXPECT_EQ(unit.get_hp(), c.hp_after);
            EXPECT_TRUE(motions.empty());
            continue;
        }
        EXPECT_EQ(lines(orders), std::vector<std::string>{c.line});
        ASSERT_EQ(motions.size(), 1u);
        EXPECT_EQ(motions[0]->serial, unit.unit_id);
        EXPECT_FALSE(motions[0]->side_chain);
        EXPECT_EQ(motions[0]->delay, 0.2);
        EXPECT_EQ(orders.back().get(), motions[0]);
    }
}

TEST_F(VitalUpkeep, AStrongFoeLeavesTheUnitMapBeforeItIsHidden)
{
    battle::unit::unit_t& foe = unit('e');
    foe.side_flags |= battle::unit::side_strong_foe;
    foe.set_hp(2.0, false);
    battle::logic::upkeep_t record;
    record.total = -5;
    record.delay = 0.4;
    battle::order_list_t orders;
    EXPECT_TRUE(battle::logic::apply_vital_change(orders, foe, record, &unit('p')));
    EXPECT_EQ(port.hidden_while_mapped, std::vector<bool>{false});
    // The side's removal follows the death motion with its delay and names the killer.
    EXPECT_EQ(port.hide_delays, std::vector<double>{0.4});
    EXPECT_EQ(port.hide_killers, std::vector<std::int32_t>{unit('p').unit_id});
    // The pair form with the acting unit.
    for (const auto& order : orders)
        EXPECT_EQ(dynamic_cast<const battle::act::toppable_t&>(*order).units.size(), 2u);
}

TEST_F(VitalUpkeep, EnteringPinchQueuesOneSupportReaction)
{
    battle::unit::unit_t& foe = unit('e');
    give(foe, {pinch_reaction});
    for (int bonus = 0; bonus < 10; ++bonus)
        foe.add_passive(source_of(hp_bonus), 1.0);
    const double maximum = foe.get_max_hp();
    ASSERT_GE(maximum, 10.0) << "a fixture unit with room to enter pinch";
    foe.set_hp(maximum, false);
    const double step = -std::ceil(maximum * 0.9);
    for (int turn = 0; turn < 2; ++turn) {
        battle::logic::upkeep_t record;
        record.total = std::int32_t(turn == 0 ? step : -0.0);
        record.amounts = {record.total};
        battle::order_list_t orders;
        battle::logic::apply_vital_change(orders, foe, record, nullptr);
    }
    ASSERT_TRUE(foe.is_in_pinch());
    ASSERT_GE(foe.get_hp(), 1.0);
    ASSERT_EQ(port.tests.size(), 1u);
    EXPECT_EQ(port.tests[0], (std::array<std::int32_t, 3>{foe.unit_id, 148, 318}));
}

TEST_F(VitalUpkeep, AUnitThatDiedIsErasedOnceAndReportedNoMore)
{
    battle::unit::unit_t& foe = unit('e');
    give(foe, {poison_6, poisoned});
    foe.set_hp(2.0, false);
    const std::size_t units_before = system().units.size();
    battle::order_list_t orders;
    battle::logic::upkeep_t record;
    battle::logic::apply_upkeep(foe, orders, nullptr, record, battle::logic::upkeep_all, false);
    EXPECT_TRUE(battle::logic::apply_vital_change(orders, foe, record, nullptr));
    EXPECT_EQ(lines(orders), (std::vector<std::string>{"24:6", "140"}));
    EXPECT_EQ(system().units.size(), units_before - 1);

    // A later report in the same turn, or the unit's cycle, finds it gone: nothing at all.
    battle::order_list_t later;
    battle::logic::upkeep_t again;
    battle::logic::apply_upkeep(foe, later, nullptr, again, battle::logic::upkeep_all, false);
    EXPECT_EQ(again.total, 0);
    again.total = -6;
    EXPECT_FALSE(battle::logic::apply_vital_change(later, foe, again, nullptr));
    battle::logic::begin_enemy_cycle(foe, later, nullptr);
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(system().units.size(), units_before - 1);
}

TEST_F(VitalUpkeep, WithTheGamesRulesEnteringPinchQueuesTheHitSupportFollowUp)
{
    battle::logic::install_game_rules();
    // The level-granted skills are made only with more than one player.
    data::change_players() = {{10, 1}, {20, 1}};
    battle::unit::unit_t& foe = unit('e');
    give(foe, {pinch_reaction});
    for (int bonus = 0; bonus < 10; ++bonus)
        foe.add_passive(source_of(hp_bonus), 1.0);
    foe.set_hp(foe.get_max_hp(), false);
    battle::logic::upkeep_t record;
    record.total = -std::int32_t(std::ceil(foe.get_max_hp() * 0.9));
    battle::order_list_t orders;
    EXPECT_FALSE(battle::logic::apply_vital_change(orders, foe, record, nullptr));
    ASSERT_TRUE(foe.is_in_pinch());
    ASSERT_EQ(system().follow_up_queues[0].size(), 1u);
    EXPECT_EQ(system().follow_up_queues[0].front()->user.lock().get(), &foe);
    EXPECT_EQ(system().follow_up_queues[0].front()->skill_row->id, 0x13000102);
}

} // namespace
