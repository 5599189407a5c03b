#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/orders/field_state_orders.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/effects/field/field_state_actions.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t chosen_target_voice = 13;

// 'a' acts (a foe) beside 'b' (a foe), the player 'p' and 'i', an inert companion; 'q' is a
// companion further off; 't' is a shelter.
class FieldStates : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ab");
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['q'] = {.race = 20, .side = 0x02};
        legend.units['i'] = {.race = 2005, .side = 0x02, .size = 1};
        legend.lowers['t'] = {.race = 2011}; // a trap of trap kind 5
        build({"#########", "#ab..q..#", "#pi.t...#", "#########"}, legend);
        set_log_texts({{185, "185"}, {186, "186"}, {250, "250"}, {251, "251"}, {295, "295"}, {296, "296"},
                       {314, "314"}, {315, "315"}, {321, "321"}, {322, "322"}, {900, "900"}});
        skill_row.param = 3;        // turns
        skill_row.values[0] = 7;    // the integer value
        skill_row.values[1] = info::unset_int;
        skill_row.reals[0] = 0.25f; // the real value
    }
    battle::world_state_t& world() { return system().world; }

    std::size_t unit_count()
    {
        std::size_t count = 0;
        for (const auto& [id, object] : system().units)
            count += dynamic_cast<const battle::unit::unit_t*>(object.get()) != nullptr;
        return count;
    }

    // The skill is used by `letter`.
    void act_as(char letter)
    {
        order = logic::make_action_order(act::user_t(floor.unit(letter), false, false), skill_row, nullptr, 0, nullptr);
        actor = state_of(letter);
    }

    // The command was set off by object 'b'; `effective`: its effects reach their targets.
    void aim_at_object(bool effective)
    {
        command.target_object = floor.shared_unit('b');
        command.flag_g = 1;
        command.value_c = effective ? 1 : 0;
    }

    template <class Action>
    bool run()
    {
        Action action(context(), skill_row);
        logic::unit_states_t targets;
        return action.global_before_compute(targets);
    }

    std::string named(std::int32_t text) const { return logic::name_line(text, *actor->unit).c_str(); }
};

TEST_F(FieldStates, AnAlertStartsOrExtendsWithoutShortening)
{
    struct case_t {
        const char* name;
        std::int32_t turns_left; // 0: no alert yet
        std::int32_t own_text;
        std::int32_t turns_after;
        std::string line;
    };
    const case_t cases[] = {
        {"first alert", 0, info::unset_int, 3, "186"},
        {"longer alert kept", 5, info::unset_int, 5, "185"},
        {"shorter alert extended", 2, info::unset_int, 3, "185"},
        {"own text when starting", 0, 900, 3, "900"},
        {"own text when extending", 5, 900, 5, "900"},
    };
    skill_row.effect_kind = 31;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        act_as('a');
        world().alert.reset();
        if (c.turns_left)
            world().alert.reset(new battle::world_state_t::timed_state_t{c.turns_left, 9.0f, 9});
        skill_row.values[1] = c.own_text;
        EXPECT_TRUE(run<logic::alert_t>());
        ASSERT_TRUE(world().alert);
        EXPECT_EQ(world().alert->turns, c.turns_after);
        EXPECT_EQ(world().alert->rate_bonus, 0.25f); // the row's values replace the earlier ones
        EXPECT_EQ(world().alert->count_bonus, 7);
        const auto shown = suborders<act::show_alert_so>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->on, 1);
        EXPECT_EQ(lines(), std::vector<std::string>{c.line});
        EXPECT_TRUE(order->user.ids.empty()); // no pre-chosen object
    }
}

TEST_F(FieldStates, TheSilenceRefreshesEveryUnitsConditionsWhetherItStartsOrEnds)
{
    const std::size_t units = unit_count();
    skill_row.effect_kind = 81;
    EXPECT_TRUE(run<logic::anacoustic_t>());
    ASSERT_TRUE(world().anacoustic);
    EXPECT_EQ(lines(), std::vector<std::string>{"315"});
    EXPECT_EQ(suborders<act::show_anacoustic_so>().size(), 1u);
    EXPECT_EQ(suborders<act::actor_condition_so>().size(), units);

    // Ending it, and ending it again when there is none: the displays follow both times.
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        act_as('a');
        EXPECT_EQ(run<logic::deanacoustic_t>(), running);
        EXPECT_FALSE(world().anacoustic);
        EXPECT_EQ(suborders<act::show_anacoustic_so>().size(), running ? 1u : 0u);
        EXPECT_EQ(suborders<act::actor_condition_so>().size(), units);
        EXPECT_TRUE(lines().empty());
    }
}

TEST_F(FieldStates, EndingTheAlertShowsItOffAndLogsNothing)
{
    EXPECT_FALSE(run<logic::dealert_t>());
    EXPECT_TRUE(order->suborders.empty());

    world().alert.reset(new battle::world_state_t::timed_state_t{4, 0.5f, 1});
    EXPECT_TRUE(run<logic::dealert_t>());
    EXPECT_FALSE(world().alert);
    const auto shown = suborders<act::show_alert_so>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->on, 0);
    EXPECT_EQ(order->suborders.size(), 1u);
}

TEST_F(FieldStates, LossAndPoisonRainFromAPreChosenObjectNeedTheEffectsToReachTargets)
{
    struct case_t {
        const char* name;
        char user;
        bool aimed, effective;
        bool works, voiced;
    };
    const case_t cases[] = {
        {"plain use", 'p', false, false, true, false},
        {"object, effective, player", 'p', true, true, true, true},
        {"object, effective, foe", 'a', true, true, true, false},
        {"object, no effect", 'p', true, false, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        command.target_object.reset();
        if (c.aimed)
            aim_at_object(c.effective);
        act_as(c.user);
        world().loss.reset();
        EXPECT_EQ(run<logic::loss_t>(), c.works);
        EXPECT_EQ(world().loss != nullptr, c.works);
        EXPECT_EQ(suborders<act::show_loss_so>().size(), c.works ? 1u : 0u);
        EXPECT_EQ(lines(), c.works ? std::vector<std::string>{named(251)} : std::vector<std::string>{});
        EXPECT_EQ(order->user.ids, c.voiced ? std::vector<std::int32_t>{chosen_target_voice} : std::vector<std::int32_t>{});

        act_as(c.user);
        world().poison_rain.reset();
        EXPECT_EQ(run<logic::poison_rain_t>(), c.works);
        EXPECT_EQ(world().poison_rain != nullptr, c.works);
        EXPECT_EQ(lines(), c.works ? std::vector<std::string>{"322"} : std::vector<std::string>{});
        // The rain puts every unit on its object: their displays and auras follow.
        EXPECT_EQ(suborders<act::actor_condition_so>().size(), c.works ? unit_count() : 0u);
        EXPECT_EQ(order->user.ids, c.voiced ? std::vector<std::int32_t>{chosen_target_voice} : std::vector<std::int32_t>{});
    }
}

TEST_F(FieldStates, CountedStatesTakeTheLongerCount)
{
    world().loss.reset(new std::int32_t(5));
    world().poison_rain.reset(new std::int32_t(1));
    world().stw.reset(new battle::world_state_t::stw_t{2, nullptr});
    EXPECT_TRUE(run<logic::loss_t>());
    EXPECT_TRUE(run<logic::poison_rain_t>());
    EXPECT_TRUE(run<logic::the_world_t>());
    EXPECT_EQ(*world().loss, 5);
    EXPECT_EQ(*world().poison_rain, 3);
    EXPECT_EQ(world().stw->turns, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{named(250), "321", named(295)}));

    world().stw.reset();
    act_as('a');
    EXPECT_TRUE(run<logic::the_world_t>());
    EXPECT_EQ(world().stw->turns, 3);
    EXPECT_FALSE(world().stw->hold);
    const auto shown = suborders<act::the_world_so>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->battle, &system());
    EXPECT_EQ(lines(), std::vector<std::string>{named(296)});
    EXPECT_TRUE(order->user.ids.empty());
}

TEST_F(FieldStates, DarknessIsReplacedEvenBySmallerLevelAndNeverFromAnObject)
{
    world().dkfh.reset(new float(0.75f));
    EXPECT_TRUE(run<logic::dark_kfh_t>());
    EXPECT_EQ(*world().dkfh, 0.25f);
    const auto shown = suborders<act::show_dark_so>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->values.first, 0.25f);
    EXPECT_EQ(shown[0]->values.second, 1);
    EXPECT_TRUE(lines().empty());

    // Whatever the object's effects, a stop or a darkness is never set off by one.
    aim_at_object(true);
    act_as('a');
    skill_row.reals[0] = 0.5f;
    EXPECT_FALSE(run<logic::dark_kfh_t>());
    EXPECT_FALSE(run<logic::the_world_t>());
    EXPECT_EQ(*world().dkfh, 0.25f);
    EXPECT_FALSE(world().stw);
    EXPECT_TRUE(order->suborders.empty());
}

TEST_F(FieldStates, TheComputerStartsAStateOnAPlainCandidateItReaches)
{
    using judge_t = std::int32_t (*)(const battle::unit::unit_t&, const battle::unit::unit_t&, const info::skillinf_t&);
    const std::pair<std::int32_t, judge_t> judges[] = {
        {31, logic::judge_alert}, {81, logic::judge_anacoustic}, {56, logic::judge_loss}, {85, logic::judge_poison_rain}};
    battle::unit::unit_t& user = floor.unit('a');
    for (const auto& [kind, judge] : judges) {
        SCOPED_TRACE(kind);
        const auto ask = [&, judge = judge](char by, char candidate) {
            return judge(floor.unit(by), floor.unit(candidate), skill_row);
        };
        EXPECT_EQ(ask('a', 'p'), 0);
        EXPECT_EQ(ask('a', 'b'), 2); // a candidate of the foes
        EXPECT_EQ(ask('a', 'q'), 2); // out of reach
        EXPECT_EQ(ask('a', 'i'), 2); // inert
        EXPECT_EQ(ask('p', 'a'), 2); // a party user
        ASSERT_TRUE(logic::class_test(kind));
        EXPECT_EQ((*logic::class_test(kind))(user, floor.unit('p'), skill_row), 0);
        // Seeing the whole floor reaches the far one.
        user.side_flags |= 0x0200;
        EXPECT_EQ(ask('a', 'q'), 0);
        user.side_flags &= ~0x0200u;
    }
    // The alarms also ask that user and candidate stand alike on or off a shelter.
    battle::unit::unit_t& player = floor.unit('p');
    player.area = {4, 2, 5, 3};
    EXPECT_EQ(logic::judge_alert(user, player, skill_row), 2);
    EXPECT_EQ(logic::judge_loss(user, player, skill_row), 2); // out of reach
    user.side_flags |= 0x0200;
    EXPECT_EQ(logic::judge_alert(user, player, skill_row), 2);
    EXPECT_EQ(logic::judge_loss(user, player, skill_row), 0);
    user.side_flags &= ~0x0200u;
    player.area = {1, 2, 2, 3};
    // A running state is not started again.
    world().alert.reset(new battle::world_state_t::timed_state_t{1, 0.0f, 0});
    world().loss.reset(new std::int32_t(1));
    EXPECT_EQ(logic::judge_alert(user, player, skill_row), 2);
    EXPECT_EQ(logic::judge_anacoustic(user, player, skill_row), 0);
    EXPECT_EQ(logic::judge_loss(user, player, skill_row), 2);
    EXPECT_EQ(logic::judge_poison_rain(user, player, skill_row), 0);
}

TEST_F(FieldStates, OnlyAPartyUserEndsARunningAlarm)
{
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        world().alert.reset(running ? new battle::world_state_t::timed_state_t{2, 0.0f, 0} : nullptr);
        EXPECT_EQ(logic::judge_dealert(floor.unit('p'), floor.unit('a'), skill_row), running ? 0 : 2);
        EXPECT_EQ(logic::judge_dealert(floor.unit('a'), floor.unit('b'), skill_row), 2);
        EXPECT_EQ(logic::judge_deanacoustic(floor.unit('p'), floor.unit('a'), skill_row), 2); // no silence
        EXPECT_EQ((*logic::class_test(52))(floor.unit('p'), floor.unit('a'), skill_row), running ? 0 : 2);
    }
    world().anacoustic.reset(new battle::world_state_t::timed_state_t{2, 0.0f, 0});
    EXPECT_EQ(logic::judge_deanacoustic(floor.unit('p'), floor.unit('a'), skill_row), 0);
    EXPECT_EQ((*logic::class_test(82))(floor.unit('p'), floor.unit('a'), skill_row), 0);
}

} // namespace
