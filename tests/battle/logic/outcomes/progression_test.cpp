#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/act/playback/views.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/outcomes/deviltry_points.h"
#include "battle/logic/outcomes/experience.h"
#include "battle/logic/outcomes/level_reports.h"
#include "battle/system/party/party_members.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <limits>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;
namespace act = orvane::battle::act;
using battle::unit::unit_t;

namespace {

// The fixture tables have no columns for these fields; the tests set them on the loaded rows.
template <typename Row>
Row& loaded_row(const Row* row)
{
    return const_cast<Row&>(*row);
}

constexpr std::int32_t player_race = 10;
constexpr std::int32_t companion_race = 50;
constexpr std::int32_t foe_race = 20;

class Progression : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        data::get_or_add_valet(companion_race);
        legend_t legend;
        legend.units['p'] = {.race = player_race, .side = 0x01};
        legend.units['c'] = {.race = companion_race, .side = 0x02, .valet = true};
        legend.units['e'] = {.race = foe_race, .side = 0x0100};
        legend.units['b'] = {.race = foe_race, .side = 0x0300};
        floor = build_fixture_floor(system(), {"#######", "#p.c.e#", "#....b#", "#######"}, legend);
        companion().able = true;
        battle::register_member(system(), std::static_pointer_cast<battle::unit::valet_unit_t>(floor.shared_unit('c')));
        battle::bt_text_table_t& texts = battle::bt_text_table();
        texts.needs_load = false;
        auto& messages = texts.groups[battle::bt_text_message_group].texts;
        messages[3] = "<unit> rose";
        messages[4] = "<unit> fell";
        messages[5] = "<unit> learned <skill>";
        messages[33] = "<unit> gained <num>";
        messages[183] = "<skill> is ready";
        messages[231] = "<unit> gave <num>";
        auto& names = texts.groups[battle::bt_text_name_group].texts;
        for (const auto& [id, name] : std::vector<std::pair<std::int32_t, const char*>>{
                 {10, "Hero"}, {20, "Imp"}, {50, "Sprite"}, {1001, "Fire"}, {1101, "Gale"}, {7004, "Ice"},
                 {201, "Blaze"}, {202, "Storm"}, {203, "Void"}})
            names[id] = name;
    }
    void TearDown() override
    {
        restore_fixture_config();
        RuleTest::TearDown();
    }

    unit_t& unit(char letter) const { return floor.unit(letter); }
    // An action of the player with no suborders yet.
    std::unique_ptr<act::action_t> new_action()
    {
        auto action = std::make_unique<act::action_t>(act::user_t(unit('p'), false, false), action_row, nullptr, 0,
                                                      nullptr);
        action->suborders.clear();
        return action;
    }
    battle::unit::valet_unit_t& companion() const
    {
        return static_cast<battle::unit::valet_unit_t&>(floor.unit('c'));
    }

    fixture_floor_t floor;
    info::skillinf_t action_row{};
};

template <typename Order>
std::vector<const Order*> orders_of(const logic::order_list_t& orders)
{
    std::vector<const Order*> found;
    for (const auto& order : orders)
        if (const auto* typed = dynamic_cast<const Order*>(order.get()))
            found.push_back(typed);
    return found;
}

std::vector<std::string> log_lines(const logic::order_list_t& orders)
{
    std::vector<std::string> lines;
    for (const act::log_t* line : orders_of<act::log_t>(orders))
        lines.emplace_back(line->message.view());
    return lines;
}

std::vector<std::string> suborder_lines(const act::action_t& action)
{
    std::vector<std::string> lines;
    for (const auto& suborder : action.suborders)
        if (const auto* line = dynamic_cast<const act::show_log_t<0>*>(suborder.get()))
            lines.emplace_back(line->message.view());
    return lines;
}

std::string skill_name(const char* name)
{
    return std::string("[ff80ff]") + name + "[]";
}

// ---- Deviltry points -------------------------------------------------------------------------

// The cap index (key 99) of the fixture: bounds 10, 20, 30 with gains 1.5, 2, 3; cap 300.
class DeviltryPoints : public Progression {
protected:
    void SetUp() override
    {
        Progression::SetUp();
        // Skills 201-203 become the deviltry skills, with thresholds 10, 20 and 200 (above the
        // battle's maximum of 100 for a party without summon companions).
        const std::int32_t skills[] = {201, 202, 203};
        const std::int16_t thresholds[] = {10, 20, 200};
        auto rows = info::deviltry_table().rows();
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            loaded_row(&rows[i]).skill_id = skills[i];
            loaded_row(info::find_skillinf(skills[i])).gauge = thresholds[i];
        }
    }
    static float dp() { return data::party_record().dp_gauge; }
    static void set_dp(float value) { data::change_party_record().dp_gauge = value; }
};

TEST_F(DeviltryPoints, TheChangeIsTheAmountTimesTheGainAboveTheOldValueWithinZeroAndTheCap)
{
    const float cap = info::deviltry_cap();
    ASSERT_EQ(cap, 300.0f);
    struct case_t {
        const char* what;
        float old;
        std::int32_t amount;
        float expected;
    };
    const case_t cases[] = {
        {"below the first bound", 5.0f, 4, 4 * 1.5f + 5.0f},
        {"at a bound: the next bound's gain", 10.0f, 4, 4 * 2.0f + 10.0f},
        {"past the last bound: the last gain", 35.0f, 10, 10 * 3.0f + 35.0f},
        {"a negative old value counts as 0", -3.0f, 2, 2 * 1.5f},
        {"limited by the cap", 290.0f, 10, cap},
        {"a negative amount stops at 0 in the record", 5.0f, -20, 0.0f},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        set_dp(c.old);
        const logic::dp_change_t change = logic::compute_dp_change(unit('p'), c.amount);
        EXPECT_TRUE(change.changed);
        EXPECT_EQ(dp(), c.expected);
        EXPECT_EQ(change.dp, std::int32_t(std::trunc(c.expected)));
    }
}

TEST_F(DeviltryPoints, AChangeTheCapAlreadyLimitsWritesAndShowsNothing)
{
    set_dp(300.0f);
    logic::order_list_t orders;
    logic::apply_dp_change(unit('p'), orders, 10, nullptr);
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(dp(), 300.0f);
    EXPECT_FALSE(logic::compute_dp_change(unit('p'), 10).changed);
}

TEST_F(DeviltryPoints, SkillsCrossingTheirThresholdsAreAnnouncedOnceThenEveryTrackedUnitFlashes)
{
    set_dp(5.0f);
    logic::order_list_t orders;
    logic::apply_dp_change(unit('p'), orders, 10, &unit('e')); // 10 x 1.5 + 5 = 20
    ASSERT_EQ(orders.size(), 4u);
    const auto* gauge = dynamic_cast<const act::change_dp_t*>(orders[0].get());
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->dp, 20);
    EXPECT_EQ(gauge->unit, 0) << "the pair form with the other unit";
    EXPECT_EQ(gauge->units.size(), 2u);
    EXPECT_EQ(log_lines(orders), (std::vector<std::string>{skill_name("Blaze") + " is ready",
                                                           skill_name("Storm") + " is ready"}));
    const auto flashes = orders_of<act::flash_unit_t>(orders);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->serial, companion().unit_id);
    EXPECT_EQ(orders[3].get(), flashes[0]);

    // Learned skills are not reported again; the third stays beyond the battle's maximum.
    orders.clear();
    logic::apply_dp_change(unit('p'), orders, 30, nullptr);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(dynamic_cast<const act::change_dp_t&>(*orders[0]).dp, 30 * 3 + 20);
    EXPECT_EQ(dynamic_cast<const act::toppable_t&>(*orders[0]).unit, unit('p').unit_id) << "the subject form without another unit";
}

TEST_F(DeviltryPoints, ALoweringAmountReportsZeroAndTheSuborderFormTheSame)
{
    set_dp(5.0f);
    logic::order_list_t orders;
    logic::apply_dp_change(unit('p'), orders, -100, nullptr);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(dynamic_cast<const act::change_dp_t&>(*orders[0]).dp, 0);
    EXPECT_EQ(dp(), 0.0f);

    set_dp(5.0f);
    const auto owner = new_action();
    act::action_t& action = *owner;
    logic::show_dp_change(action, system(), 10);
    ASSERT_EQ(action.suborders.size(), 4u);
    EXPECT_EQ(dynamic_cast<const act::show_dp_t&>(*action.suborders[0]).dp, 20);
    EXPECT_EQ(suborder_lines(action), (std::vector<std::string>{skill_name("Blaze") + " is ready",
                                                                skill_name("Storm") + " is ready"}));
    const auto* flash = dynamic_cast<const act::flash_unit_so*>(action.suborders[3].get());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->fields.row_id, 25);
    EXPECT_EQ(flash->fields.serial, companion().unit_id);
}

TEST_F(DeviltryPoints, TheDrainNeedsAStandingCompanionAndListsTheStandingOnesBelowOnePoint)
{
    struct case_t {
        const char* what;
        float old;
        bool standing;
        float after;
        bool listed;
    };
    const case_t cases[] = {
        {"below the drain", 1.5f, true, 0.5f, true},
        {"above the drain", 3.0f, true, 2.0f, false},
        {"down to 0", 0.5f, true, 0.0f, true},
        {"nobody standing", 3.0f, false, 3.0f, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        set_dp(c.old);
        companion().able = c.standing;
        const logic::dp_drain_t drain = logic::drain_dp(unit('p'));
        EXPECT_EQ(drain.changed, c.standing);
        EXPECT_EQ(dp(), c.after);
        EXPECT_EQ(drain.dp, c.standing ? std::int32_t(c.after) : 0);
        EXPECT_EQ(drain.list.size(), c.listed ? 1u : 0u);
    }
}

// ---- Experience ------------------------------------------------------------------------------

class Experience : public Progression {
protected:
    // The foe's row as a copy the test shapes: experience value and rank.
    void give_foe(float value, std::int8_t rank, char letter = 'e')
    {
        rows.push_back(*info::find_unitinf(foe_race));
        rows.back().exp_value = value;
        rows.back().level_word = std::uint8_t(rank);
        unit(letter).race = &rows.back();
    }

    std::deque<info::unitinf_t> rows;
};

TEST_F(Experience, TheBaseValueFollowsRankAndLevelDifference)
{
    const auto level_value = [](std::size_t level) { return info::level_table().rows()[level].exp_value; };
    struct case_t {
        const char* what;
        float value;
        std::int8_t rank;
        std::int32_t level;
        double expected;
    };
    const case_t cases[] = {
        {"difference 1", 10.0f, 0, 1, 11.0},
        {"rank 2 divides before flooring", 10.0f, 2, 1, std::floor(11.0 / 4)},
        {"difference 3", 10.0f, 0, 3, std::ceil(3 * 10.0 * 0.04 + 10.0 + level_value(3))},
        {"a difference past the table takes the last row", 10.0f, 1, 9,
         std::floor(std::ceil(9 * 10.0 * 0.04 + 10.0 + level_value(5)) / 2)},
        {"a negative value gives at least 1", -10.0f, 0, 1, 1.0},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0, 1, 0.0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        give_foe(c.value, c.rank);
        system().rules.reference_level = c.level;
        EXPECT_EQ(logic::base_experience(unit('e')), c.expected);
    }
}

TEST_F(Experience, CurvesFloorFlagsAndStageFactorsChangeTheBaseValue)
{
    write_config_entries({{158, "3.0"}, {159, "5.0"}});
    give_foe(10.0f, 0);
    give_foe(10.0f, 0, 'b');
    system().floor_info = std::make_unique<battle::floor_info_t>();
    system().floor_info->floor_extra = 7; // the spawn level
    battle::rule_record_t& rules = system().rules;
    rules.reference_level = 4;
    rules.level_curve = {{{5, 1}, {9, 2}, {0, 9}, {20, 3}}}; // the zero bound ends the curve
    rules.boss_level_curve = {{{6, 9}}};                    // no step reaches 7: level 0
    const double at_two = std::ceil(2 * 10.0 * 0.04 + 10.0 + info::level_table().rows()[2].exp_value);
    const double at_four = std::ceil(4 * 10.0 * 0.04 + 10.0 + info::level_table().rows()[4].exp_value);
    EXPECT_EQ(logic::base_experience(unit('e')), at_two) << "4 - 2: the first bound not below 7";
    EXPECT_EQ(logic::base_experience(unit('b')), at_four) << "4 - 0, the boss curve";
    system().stage_entry_id = 0x25100009;
    EXPECT_EQ(logic::base_experience(unit('e')), at_two * 3.0);
    system().stage_entry_id = 0x2510000a;
    EXPECT_EQ(logic::base_experience(unit('e')), at_two * 5.0);
    rules.flags |= battle::rule_record_t::no_experience;
    EXPECT_EQ(logic::base_experience(unit('e')), 0.0);
}

// The gains and level results the callbacks saw, as "<letter>:<amount>" and
// "<letter>:<result>/<before>/<first>".
class ExperienceShares : public Experience {
protected:
    void SetUp() override
    {
        Experience::SetUp();
        write_config_entries({{21, "0.6"}, {22, "0.3"}, {23, "0.2"}, {24, "0.1"}});
    }
    char letter_of(const unit_t& target) const
    {
        for (const auto& [letter, held] : floor.units)
            if (held.get() == &target)
                return letter;
        return '?';
    }
    void grant(const unit_t* killer, char victim, double amount)
    {
        const logic::experience_callback_t on_experience = [&](unit_t& gainer, unit_t& defeated, std::int32_t& gain) {
            EXPECT_EQ(&defeated, &unit(victim));
            gains.push_back(std::string(1, letter_of(gainer)) + ":" + std::to_string(gain));
        };
        const logic::level_callback_t on_level = [&](unit_t& gainer, unit_t&, const data::level_result_t& result,
                                                     std::int32_t& before, bool& first) {
            levels.push_back(std::string(1, letter_of(gainer)) + ":" + std::to_string(result.code) + "/" +
                             std::to_string(before) + "/" + (first ? "first" : "later"));
        };
        logic::grant_experience(system(), killer, unit(victim), on_experience, on_level, amount);
    }
    std::vector<std::string> gains;
    std::vector<std::string> levels;
};

TEST_F(ExperienceShares, TheKillerTakesItsShareAndBossLikeVictimsGiveEveryoneTheWhole)
{
    struct case_t {
        const char* what;
        char killer; // 0: none
        char victim;
        std::vector<std::string> gains;
    };
    const case_t cases[] = {
        {"the player's kill", 'p', 'e', {"p:60", "c:20"}},
        {"the companion's kill", 'c', 'e', {"p:30", "c:60"}},
        {"no killer", 0, 'e', {"p:30", "c:20"}},
        {"a boss-like victim", 'c', 'b', {"p:100", "c:100"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        gains.clear();
        grant(c.killer ? &unit(c.killer) : nullptr, c.victim, 100.0);
        EXPECT_EQ(gains, c.gains);
    }
    gains.clear();
    system().rules.experience_factor = 0.0f;
    grant(&unit('p'), 'e', 100.0);
    EXPECT_TRUE(gains.empty()) << "the floor's factor 0 gives nothing";
}

TEST_F(ExperienceShares, OnlyTheFirstLevelResultOfADefeatIsTheFirstReport)
{
    data::level_record_t& own = data::change_player_level_record();
    own = {.level = 1, .best_level = 1, .experience = 0};
    grant(&unit('p'), 'e', 100.0); // 60 experience: level 4, a new best; the companion 20: level 3
    EXPECT_EQ(levels, (std::vector<std::string>{"p:2/1/first", "c:2/1/later"}));
    EXPECT_EQ(data::player_level_record().level, 4);
    EXPECT_EQ(data::find_valet(companion_race)->level.experience, 20);
}

TEST_F(ExperienceShares, APlayerAtTheCapHearsOfTheGainButGetsNothing)
{
    write_config_entries({{6, "2"}, {22, "0.3"}});
    data::change_player_level_record() = {.level = 2, .best_level = 2, .experience = 10};
    grant(nullptr, 'e', 100.0);
    EXPECT_EQ(gains.front(), "p:30");
    EXPECT_EQ(data::player_level_record().experience, 10);
    EXPECT_TRUE(levels.empty() || levels.front()[0] != 'p');
}

TEST_F(ExperienceShares, AReserveCompanionGainsUpToItsBestAndEndsTheFirstReportSilently)
{
    data::valet_record_t& reserve = *data::get_or_add_valet(13); // before the floor companion (50)
    reserve.level = {.level = 1, .best_level = 1, .experience = 0};
    data::set_id_value(data::id_map_t::best_experience, 13, 15);
    data::change_player_level_record() = {.level = 5, .best_level = 5, .experience = 100};
    write_config_entries({{6, "5"}, {21, "0.6"}, {22, "0.3"}, {23, "0.5"}, {24, "0.1"}});
    grant(&unit('p'), 'e', 100.0);
    // Reserve: min(0 + 50, 15 + 10) - 0 = 25: level 2, reported to nobody.
    EXPECT_EQ(data::find_valet(13)->level.experience, 25);
    EXPECT_EQ(data::find_valet(13)->level.level, 2);
    EXPECT_EQ(gains, (std::vector<std::string>{"p:60", "c:50"}));
    EXPECT_EQ(levels, (std::vector<std::string>{"c:2/1/later"}));
}

// ---- Level messages ----------------------------------------------------------------------------

class LevelMessages : public Progression {};

TEST_F(LevelMessages, ANewBestLevelTeachesTheRacesSkillsAndThoseOfTheOtherPlayerKind)
{
    const data::level_result_t up{2, 1, 5};
    const logic::level_messages_t report = logic::level_messages(unit('p'), up, 1, std::nullopt);
    const std::string hero = "[80ffff]Hero[]";
    EXPECT_EQ(report.messages.size(), 4u);
    std::vector<std::string> lines;
    for (const string_t& line : report.messages)
        lines.emplace_back(line.view());
    // 1001 and the level row 7004 (not a 0x13 skill, so any kind counts it) are new at level 5;
    // kind 20 learns 7004 under its own name.
    EXPECT_EQ(lines, (std::vector<std::string>{hero + " rose", hero + " learned " + skill_name("Fire"),
                                               hero + " learned " + skill_name("Ice"),
                                               "[80ffff]Imp[] learned " + skill_name("Ice")}));
    EXPECT_EQ(report.learned_areas.size(), 1u);
    EXPECT_EQ(report.learned_areas.at(unit('p').unit_id), act::area_of(unit('p').area));
}

TEST_F(LevelMessages, ARiseBelowTheBestAndALevelDownSayOneLine)
{
    struct case_t {
        const char* what;
        char letter;
        data::level_result_t result;
        std::string line;
    };
    const case_t cases[] = {
        {"the player rises below the best", 'p', {1, 6, 6}, "[80ffff]Hero[] rose"},
        {"a companion falls", 'c', {-1, 5, 5}, "[80ffff]Sprite[] fell"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        const logic::level_messages_t report = logic::level_messages(unit(c.letter), c.result, 1, std::nullopt);
        ASSERT_EQ(report.messages.size(), 1u);
        EXPECT_EQ(report.messages[0].view(), c.line);
        EXPECT_TRUE(report.learned_areas.empty());
    }
    EXPECT_TRUE(logic::level_messages(unit('p'), {}, 1, std::nullopt).messages.empty());
}

TEST_F(LevelMessages, BothFormsShowTheLevelTheLinesAndTheLearnedSkillEffect)
{
    data::change_valet(companion_race)->level = {.level = 5, .best_level = 5, .experience = 60};
    const data::level_result_t up{2, 1, 5};
    const std::vector<std::string> expected{"[80ffff]Sprite[] rose",
                                            "[80ffff]Sprite[] learned " + skill_name("Gale")};

    const auto owner = new_action();
    act::action_t& action = *owner;
    logic::show_level_result(action, companion(), nullptr, up, 1, true, stratum::cell_pos{9, 9});
    ASSERT_EQ(action.suborders.size(), 4u);
    const auto& levelup = dynamic_cast<const act::show_levelup_t&>(*action.suborders[0]);
    EXPECT_EQ(levelup.serial, companion().unit_id);
    EXPECT_EQ(levelup.level, 5);
    EXPECT_EQ(levelup.result, 2);
    EXPECT_EQ(levelup.sound, 1) << "the first report";
    EXPECT_EQ(levelup.flags & 0xFF, 0x02u);
    EXPECT_EQ(suborder_lines(action), expected);
    const auto& effect = dynamic_cast<const act::singly_so&>(*action.suborders[3]);
    EXPECT_EQ(effect.fields.row_id, 345);
    EXPECT_EQ(effect.fields.area, (battle::cell_area_t{9, 9, 10, 10})) << "placed at the reference cell";
    EXPECT_EQ(effect.offset, 0.1);

    logic::order_list_t orders;
    logic::push_level_result(orders, companion(), &unit('p'), up, &unit('e'), 1, false);
    ASSERT_EQ(orders.size(), 4u);
    const auto& change = dynamic_cast<const act::change_lv_t&>(*orders[0]);
    EXPECT_EQ(change.serial, companion().unit_id);
    EXPECT_EQ(change.levels_gained, 2);
    EXPECT_FALSE(change.with_sound);
    EXPECT_EQ(log_lines(orders), expected);
    EXPECT_EQ(dynamic_cast<const act::toppable_t&>(*orders[1]).units.size(), 2u) << "lines in the pair form of the acting and the other unit";
    const auto& singly = dynamic_cast<const act::singly_od&>(*orders[3]);
    EXPECT_EQ(singly.fields.row_id, 345);
    EXPECT_EQ(singly.fields.area, act::area_of(companion().area));

    const auto nothing = new_action();
    logic::show_level_result(*nothing, companion(), nullptr, {}, 1, true, std::nullopt);
    EXPECT_TRUE(nothing->suborders.empty());
}

TEST_F(LevelMessages, TheExperienceLineNamesTheDefeatedUnitForThePlayer)
{
    const auto owner = new_action();
    act::action_t& action = *owner;
    logic::show_experience_gain(action, unit('p'), unit('e'), 12);
    logic::show_experience_gain(action, companion(), unit('e'), 7);
    EXPECT_EQ(suborder_lines(action),
              (std::vector<std::string>{"[ff8000]Imp[] gave 12", "[80ffff]Sprite[] gained 7"}));
}

} // namespace
