#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/items/appraise_action.h"
#include "battle/logic/effects/items/take_action.h"
#include "battle/logic/action_test.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t known_item = 300; // known by default
constexpr std::int32_t money_cap = 99999999;

// 'a' acts (a foe) beside 'b' (a foe), the player 'p' and 'q', a companion; 'i' is inert.
class AppraiseAndTake : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ab");
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['q'] = {.race = 20, .side = 0x02};
        legend.units['i'] = {.race = 2005, .side = 0x0100, .size = 1};
        build({"#######", "#abpqi#", "#######"}, legend);
        set_log_texts({{131, "131 <item>"}, {190, "190"}, {191, "191"}, {272, "272 <num>"}, {273, "273 <num>"},
                       {274, "274 <unit>"}});
    }

    static data::item_list_t& inventory() { return data::item_list_t::change(data::item_list_id::inventory); }

    static void add_item(bool unidentified)
    {
        data::item_t slot(info::find_unitinf(known_item));
        slot.id = known_item;
        slot.flags = unidentified ? data::item_unidentified : data::item_identified;
        slot.owner_or_count = 1;
        inventory().insert(slot);
    }

    void use_as(char letter)
    {
        order = logic::make_action_order(act::user_t(floor.unit(letter), false, false), skill_row, nullptr, 0, nullptr);
        actor = state_of(letter);
    }

    // Runs the row on the target with a hit subject.
    template <class Action>
    bool run_on(char letter)
    {
        Action action(context(), skill_row);
        const auto target = state_of(letter);
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit(letter));
        subject.hit_level = 2;
        last_money_mark = false;
        const bool done = action.run(subject, *target);
        last_money_mark = target->money_mark;
        return done;
    }

    // A fixed amount of money per take.
    void take_row(std::int32_t amount)
    {
        skill_row.effect_kind = 62;
        skill_row.param = 0;
        skill_row.values[0] = amount;
    }

    static std::int32_t money() { return data::get_variable(data::var_money); }
    battle::unit::enemy_unit_t& enemy(char letter) { return dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit(letter)); }

    bool last_money_mark = false;
};

TEST_F(AppraiseAndTake, AppraisingAllMakesEveryUnknownItemKnownAndSucceedsWithNothingToDo)
{
    skill_row.effect_kind = 36;
    skill_row.reals[0] = std::nanf("");
    add_item(false);
    EXPECT_TRUE(run_on<logic::appraise_t>('p'));
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(identified.empty());

    add_item(true);
    add_item(true);
    use_as('a');
    EXPECT_TRUE(run_on<logic::appraise_t>('p'));
    for (const data::item_t& slot : inventory().slots)
        EXPECT_TRUE(slot.is_identified());
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(identified.size(), 2u);
    // An inert target is missed.
    use_as('a');
    EXPECT_FALSE(run_on<logic::appraise_t>('i'));
}

TEST_F(AppraiseAndTake, AppraisingOneTellsWhenThereIsNothingOrTheChanceFails)
{
    skill_row.effect_kind = 36;
    skill_row.reals[0] = 1.0f;
    add_item(false);
    EXPECT_FALSE(run_on<logic::appraise_t>('p'));
    EXPECT_EQ(lines(), std::vector<std::string>{"190"});

    add_item(true);
    add_item(true);
    use_as('a');
    EXPECT_TRUE(run_on<logic::appraise_t>('p'));
    std::size_t known = 0;
    for (const data::item_t& slot : inventory().slots)
        known += slot.is_identified();
    EXPECT_EQ(known, 2u); // the known one and exactly one of the two
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(identified.size(), 1u);

    // A chance of 0 never appraises: the drawn candidate is told as failed.
    skill_row.reals[0] = 0.0f;
    use_as('a');
    EXPECT_FALSE(run_on<logic::appraise_t>('p'));
    EXPECT_EQ(lines(), std::vector<std::string>{"191"});
}

TEST_F(AppraiseAndTake, AFoeTakesThePartysMoneyAndMakesOff)
{
    take_row(100);
    for (const auto& [flee_before, flee_after] : {std::pair{3, 10}, std::pair{15, 15}}) {
        SCOPED_TRACE(flee_before);
        data::set_variable(data::var_money, 250);
        floor.unit('a').ai().flee_turns = flee_before;
        enemy('a').change_state().stored_amount = 0;
        enemy('a').change_state().stored_set = false;
        use_as('a');
        EXPECT_EQ(logic::judge_take(floor.unit('a'), floor.unit('p'), skill_row), 0);
        EXPECT_TRUE(run_on<logic::take_t>('p'));
        EXPECT_EQ(money(), 150);
        EXPECT_EQ(enemy('a').state().stored_amount, 100);
        EXPECT_TRUE(last_money_mark);
        EXPECT_EQ(lines(), std::vector<std::string>{"273 100"});
        EXPECT_EQ(floor.unit('a').ai().flee_turns, flee_after);
        // With money in its purse it takes no more.
        EXPECT_FALSE(logic::take_possible(floor.unit('a'), floor.unit('p')));
        EXPECT_EQ(logic::judge_take(floor.unit('a'), floor.unit('p'), skill_row), 1);
    }
    // Less money than the amount: all of it.
    data::set_variable(data::var_money, 30);
    use_as('b');
    EXPECT_TRUE(run_on<logic::take_t>('p'));
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(enemy('b').state().stored_amount, 30);
}

TEST_F(AppraiseAndTake, NothingIsTakenWithoutMoneyOrRoom)
{
    take_row(100);
    // A party without money.
    data::set_variable(data::var_money, 0);
    EXPECT_FALSE(logic::take_has_money(floor.unit('p'), skill_row));
    EXPECT_FALSE(run_on<logic::take_t>('p'));
    EXPECT_EQ(enemy('a').state().stored_amount, 0);
    EXPECT_EQ(floor.unit('a').ai().flee_turns, 0);
    // A companion whose purse is at the cap; the player, a companion and an inert unit are never
    // robbed of money by a party user or at all.
    data::set_variable(data::var_money, money_cap);
    EXPECT_EQ(logic::money_room(floor.unit('q')), 0);
    EXPECT_FALSE(logic::take_possible(floor.unit('q'), floor.unit('b')));
    data::set_variable(data::var_money, 10);
    EXPECT_TRUE(logic::take_possible(floor.unit('q'), floor.unit('b')));
    EXPECT_FALSE(logic::take_possible(floor.unit('p'), floor.unit('b')));
    EXPECT_FALSE(logic::take_possible(floor.unit('a'), floor.unit('q')));
    EXPECT_FALSE(logic::take_possible(floor.unit('a'), floor.unit('i')));
    EXPECT_EQ(logic::money_room(floor.unit('a')), INT_MAX);
}

TEST_F(AppraiseAndTake, ACompanionTakesAFoesMoneyUpToThePartysCap)
{
    take_row(100);
    ASSERT_TRUE(logic::class_test(62));
    data::set_variable(data::var_money, money_cap - 40);
    use_as('q');
    EXPECT_EQ((*logic::class_test(62))(floor.unit('q'), floor.unit('b'), skill_row), 0);
    EXPECT_TRUE(run_on<logic::take_t>('b'));
    EXPECT_EQ(money(), money_cap);
    EXPECT_EQ(lines(), std::vector<std::string>{"272 40"});
    // The foe gave up only what the purse had room for and keeps the rest.
    EXPECT_TRUE(enemy('b').state().stored_set);
    EXPECT_EQ(enemy('b').state().stored_amount, 60);
    EXPECT_TRUE(last_money_mark);
}

} // namespace
