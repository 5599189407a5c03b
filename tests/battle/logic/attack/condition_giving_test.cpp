// What giving a condition changes besides the condition itself, its messages, and the rows it
// cannot give.
#include "battle/act/action/action.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/conditions/condition_actions.h"
#include "battle/logic/action_test.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <cmath>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;
namespace condition = orvane::battle::logic::condition;

namespace condition_giving_test {

constexpr std::int32_t doubled = 0x24000008;
constexpr std::int32_t absorbable = 0x24000014;
constexpr std::int32_t asleep = 0x24000019;
constexpr std::int32_t wakes = 0x2400001A; // ends condition 25
constexpr std::int32_t other_race_named = 0x24000032;
constexpr std::int32_t bounds_reversed = 0x24000040;
constexpr std::int32_t no_row = 0x2400FFF0;
constexpr std::int32_t bad = 0x2400000A;
constexpr std::int32_t not_for_valets = 0x24000041;
constexpr std::int32_t tested_again = 0x24000042;
constexpr std::int32_t bad_condition_immunity = 0x2C00081A;
constexpr std::int32_t charm = 700; // an item of kind 7
constexpr std::int32_t party_race = 10;

// 'a' (race 20) acts; 'b' is a foe of race 20; 'p' a party unit of race 10; 'v' a foe whose row
// speaks; 'c' a valet; 'i' an inert unit.
class ConditionGiving : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ab");
        legend.units['p'] = {.race = party_race, .side = 0x01};
        legend.units['v'] = {.race = 2030, .side = 0x0100};
        legend.units['c'] = {.race = 10, .side = 0x02};
        legend.units['i'] = {.race = 2005, .side = 0x0100, .size = 1};
        build({"#######", "#a.b.p#", "#c.v.i#", "#######"}, legend);
        skill_row.effect_kind = 4;
        action = std::make_unique<logic::condition_t>(context(), skill_row);
    }

    logic::give_result_t give(char letter, std::int32_t id)
    {
        const auto target = state_of(letter);
        return logic::give_condition(*action, logic::find_or_add_subject(*order, floor.unit(letter)), *target,
                                     condition_of(id));
    }

    std::unique_ptr<logic::condition_t> action;
};

TEST_F(ConditionGiving, AWornItemOfTheRaceTakesCondition20UntilItsPlusValueIsSpent)
{
    set_log_texts({{101, "<item> cracks."}});
    const std::int32_t cap = logic::config::refine_cap.read();
    data::item_t worn(info::find_unitinf(charm));
    worn.id = charm;
    worn.flags = data::item_equipment;
    worn.owner_or_count = party_race;
    worn.level = 1 - cap;
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    inventory.insert(worn);
    EXPECT_FALSE(logic::can_take_condition(floor.unit('b'), condition_of(absorbable))); // a foe wears nothing
    ASSERT_TRUE(logic::can_take_condition(floor.unit('p'), condition_of(absorbable)));

    const logic::give_result_t taken = give('p', absorbable);
    EXPECT_TRUE(taken.done);
    EXPECT_FALSE(taken.added);
    EXPECT_FALSE(floor.unit('p').has_passive_id(absorbable));
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(inventory.slots[inventory.find_equipped_kind7(party_race)].level, -cap);
    // Spent: the item takes no more, and the unit can take no condition 20 at all.
    EXPECT_FALSE(logic::can_take_condition(floor.unit('p'), condition_of(absorbable)));
}

TEST_F(ConditionGiving, APartyUnitsRunRemembersWhoGaveConditions1And7AndCondition25Ends)
{
    data::change_dungeon_record().causes.clear();
    logic::add_condition_to_unit(floor.unit('b'), floor.unit('a'), condition_of(condition::remembered_giver), 0, 3, 0);
    EXPECT_TRUE(data::dungeon_record().causes.empty()); // only for the party
    logic::add_condition_to_unit(floor.unit('p'), floor.unit('a'), condition_of(condition::remembered_giver), 0, 3, 0);
    logic::add_condition_to_unit(floor.unit('p'), floor.unit('v'), condition_of(condition::hold), 0, 3, 0);
    const std::pair<std::int32_t, std::int32_t> by_a{20, 0x0100}, by_v{2030, 0x0100};
    EXPECT_EQ(data::dungeon_record().causes.at(condition::remembered_giver), by_a);
    EXPECT_EQ(data::dungeon_record().causes.at(condition::hold), by_v);

    logic::add_condition_to_unit(floor.unit('b'), floor.unit('a'), condition_of(asleep), 0, 3, 0);
    ASSERT_TRUE(floor.unit('b').has_passive_id(asleep));
    EXPECT_TRUE(logic::add_condition_to_unit(floor.unit('b'), floor.unit('a'), condition_of(wakes), 0, 3, 0).added);
    EXPECT_FALSE(floor.unit('b').has_passive_id(asleep));
}

TEST_F(ConditionGiving, WhatAUnitMayTakeAndThePartysResistanceToAConditionItHolds)
{
    give_passive(floor.unit('v'), bad_condition_immunity);
    floor.unit('p').set_hp(0.0, false);
    struct case_t {
        char unit;
        std::int32_t condition;
        bool takes;
    };
    const case_t cases[] = {
        {'b', doubled, true},        {'p', doubled, false}, // dead
        {'i', doubled, false},                               // inert
        {'c', not_for_valets, false}, {'b', not_for_valets, true},
        {'v', bad, false},           {'b', bad, true},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(logic::can_take_condition(floor.unit(c.unit), condition_of(c.condition)), c.takes)
            << c.unit << " " << std::hex << c.condition;
    floor.unit('p').set_hp(10.0, false);

    // btConfig 40 is the chance that a party unit resists a condition it holds, drawn on its side
    // stream; other units, and conditions not held, draw nothing.
    write_config_entries({{40, "0.5"}});
    for (const char letter : {'p', 'b'})
        logic::add_condition_to_unit(floor.unit(letter), floor.unit('a'), condition_of(tested_again), 0, 3, 0);
    skill_row.param = tested_again;
    skill_row.reals[0] = 5.0f; // leaves it to the resistance
    skill_row.reals[1] = std::nanf("");
    for (const char letter : {'p', 'b', 'c'}) {
        SCOPED_TRACE(letter);
        Xorshift::xorshift_t<32> copy = data::dungeon_record().streams[std::size_t(data::stream_t::side_a)];
        const bool draws = letter == 'p';
        const bool lands = !draws || !(canonical_double(copy) < 0.5);
        const auto target = state_of(letter);
        const stream_steps_t expected = draws ? stream_steps_t{{"side_a", 2}} : stream_steps_t{};
        EXPECT_EQ(streams_drawn_by([&] {
                      EXPECT_EQ(logic::resist_test(*action, *target, condition_of(tested_again), false), lands);
                  }),
                  expected);
    }
    restore_fixture_config();
}

TEST_F(ConditionGiving, RowsThatCannotGiveGiveNothingAndAreLoggedOncePerId)
{
    log_start();
    const auto with_row = [&](std::int32_t id) {
        skill_row.param = id;
        skill_row.reals[0] = 100.0f;
        skill_row.reals[1] = std::nanf("");
        skill_row.reals[2] = std::nanf("");
        for (std::int32_t& value : skill_row.values)
            value = info::unset_int;
        return std::make_unique<logic::condition_t>(context(), skill_row);
    };
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    for (const std::int32_t id : {no_row, bounds_reversed}) {
        SCOPED_TRACE(id);
        for (int time = 0; time < 2; ++time) {
            const auto target = state_of('b');
            const auto given = with_row(id);
            given->is_hit(*target);
            EXPECT_FALSE(given->run(subject, *target));
            EXPECT_FALSE(floor.unit('b').has_passive_id(id));
            EXPECT_FALSE(target->condition_added);
        }
    }
    EXPECT_TRUE(lines().empty()); // no message of a condition given or failed
    const std::string logged = lines_starting_with(read_file_bytes(log_file_path()), "battle\\btLogic: error: ");
    EXPECT_EQ(logged, "battle\\btLogic: error: no condition row has the id 2400fff0\r\n"
                      "battle\\btLogic: error: condition row 24000040 has turn bounds in the wrong order\r\n");
}

TEST_F(ConditionGiving, ADeadTargetTakesNoConditionAndNoLine)
{
    skill_row.param = doubled;
    skill_row.reals[0] = 100.0f;
    skill_row.reals[1] = std::nanf("");
    skill_row.reals[2] = std::nanf("");
    floor.unit('b').set_hp(0.0, false);
    const auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 2;
    EXPECT_FALSE(action->is_hit(*target));
    EXPECT_FALSE(action->run(subject, *target));
    EXPECT_FALSE(floor.unit('b').has_passive_id(doubled));
    EXPECT_TRUE(lines().empty());
}

TEST_F(ConditionGiving, Condition50NamesTheUnitByTheOtherLeadingRace)
{
    set_log_texts({{325, "<unit> looks different."}});
    battle::bt_text_table().groups[battle::bt_text_name_group].texts[10] = "Aoi";
    battle::bt_text_table().groups[battle::bt_text_name_group].texts[20] = "Ren";
    battle::bt_text_table().groups[battle::bt_text_name_group].texts[2030] = "Moth";
    for (const char letter : {'p', 'b', 'v'})
        EXPECT_TRUE(give(letter, other_race_named).done);
    EXPECT_EQ(lines(), (std::vector<std::string>{"[80ffff]Ren[] looks different.", "[80ffff]Aoi[] looks different.",
                                                 "[ff8000]Moth[] looks different."}));
}

TEST_F(ConditionGiving, EachConditionHasItsVoiceEventOnlySpeakingUnitsSay)
{
    // By condition number: its voice event, 0 for none.
    const std::pair<std::int32_t, std::int32_t> voices[] = {{1, 18}, {2, 19}, {3, 20}, {4, 21}, {5, 0},
                                                            {6, 23}, {7, 0},  {8, 25}, {9, 0}};
    for (const char letter : {'v', 'b'}) {
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit(letter));
        const auto target = state_of(letter);
        std::vector<std::int32_t> expected;
        for (const auto& [number, voice] : voices) {
            info::conditioninf_t row{};
            row.id = condition::id_of(number);
            logic::announce_condition_change(*action, subject, *target, row, false, {});
            if (voice != 0 && letter == 'v')
                expected.push_back(voice);
        }
        EXPECT_EQ(subject.condition_voices, expected) << letter;
    }
}

} // namespace condition_giving_test
