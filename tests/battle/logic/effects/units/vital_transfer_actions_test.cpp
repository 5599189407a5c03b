// The sacrifice, the absorption, the plain hit, the thief's step request and the computer's
// judgement of a trap ring.
#include "battle/logic/effects/units/marker_actions.h"
#include "battle/logic/effects/field/trap_laying_judge.h"
#include "battle/logic/effects/units/vital_transfer_actions.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/action_test.h"
#include "battle/logic/placement_rows.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

namespace act = battle::act;
namespace logic = battle::logic;

constexpr std::int32_t speaking_kind = 2100;
constexpr std::int32_t inert_kind = inert_stop;
constexpr std::int32_t watched_trap = 0x3000042; // byte 71 bit 2
constexpr std::int32_t plain_trap = 2011;
constexpr std::size_t sacrifice_variable = 25;
constexpr std::int32_t damage_base = std::int32_t(0x80000000u);

// 'a' acts (an enemy that speaks); 'b' and 'c' are enemies, 'p' the player, 'i' an inert stop.
class VitalTransfer : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = speaking_kind, .side = 0x0100, .hp = 20.0};
        legend.units['b'] = {.race = speaking_kind, .side = 0x0100, .hp = 30.0};
        legend.units['c'] = {.race = speaking_kind, .side = 0x0100, .hp = 30.0};
        legend.units['p'] = {.race = speaking_kind, .side = 0x01, .hp = 30.0};
        legend.units['i'] = {.race = inert_kind, .side = 0x0100, .hp = 30.0};
        build({"########", "#abcpi.#", "########"}, legend);
        order->flag_word |= act::action_t::voice_switch;
        actor->max_hp = 100.0;
        set_log_texts({{26, "26 <unit> <num>"}, {28, "28 <unit> <num>"}, {129, "129 <unit>"}});
        data::set_variable(sacrifice_variable, 0);
    }

    // The target's snapshot (a maximum of 100) and its subject at the given hit level.
    std::unique_ptr<logic::unit_state_t> target(char letter, act::subject_t*& subject, std::int32_t hit_level = 2)
    {
        auto state = state_of(letter);
        state->max_hp = 100.0;
        subject = &logic::find_or_add_subject(*order, floor.unit(letter));
        subject->hit_level = hit_level;
        return state;
    }

    std::string amount(std::int32_t text, char letter, double value) const
    {
        return logic::amount_line(text, floor.unit(letter), value).c_str();
    }
};

TEST_F(VitalTransfer, ASacrificeLeavesAHairAboveOneHitPoint)
{
    struct case_t {
        const char* name;
        char letter;
        double hp;
        bool party;
    };
    const case_t cases[] = {
        {"a wounded foe", 'b', 30.0, false},
        {"the player", 'p', 30.0, true},
        {"the player at exactly one", 'p', 1.0, true},
    };
    const double left = std::nextafter(1.0, 2.0);
    skill_row.effect_kind = 34;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        system().world.sacrifice_state = 0;
        data::set_variable(sacrifice_variable, 0);
        order->suborders.clear();
        floor.unit(c.letter).set_hp(c.hp, false);
        act::subject_t* subject = nullptr;
        auto state = target(c.letter, subject);
        subject->hp.reset();
        subject->ids.clear();
        logic::sacrifice_t sacrifice(context(), skill_row);
        EXPECT_TRUE(sacrifice.run(*subject, *state));

        EXPECT_EQ(floor.unit(c.letter).get_hp(), left);
        ASSERT_TRUE(subject->hp);
        EXPECT_EQ(subject->hp->change, -std::max(c.hp - left, DBL_MIN));
        const std::vector<std::string> lines = log_messages();
        ASSERT_EQ(lines.size(), c.party ? 2u : 1u);
        EXPECT_EQ(lines[0].substr(0, 3), "28 ");
        EXPECT_EQ(lines[0].substr(lines[0].size() - 2), " 1");
        EXPECT_EQ(system().world.sacrifice_state, c.party ? -1 : 0);
        EXPECT_EQ(data::get_variable(sacrifice_variable), c.party ? 1 : 0);
        if (c.party) {
            EXPECT_EQ(lines[1], logic::name_line(129, floor.unit('p')).c_str());
        }
        EXPECT_EQ(subject->ids, std::vector<std::int32_t>{12});
    }
}

TEST_F(VitalTransfer, ASacrificeIsRefusedAndQuietedAsTheRowsSay)
{
    skill_row.effect_kind = 34;
    act::subject_t* subject = nullptr;
    // Missed, an inert target, a target already down: nothing changes.
    for (const auto& [letter, hit_level, hp] : {std::tuple{'b', 1, 30.0}, {'i', 2, 30.0}, {'c', 2, 0.5}}) {
        SCOPED_TRACE(letter);
        floor.unit(letter).set_hp(hp, false);
        auto state = target(letter, subject, hit_level);
        logic::sacrifice_t sacrifice(context(), skill_row);
        EXPECT_FALSE(sacrifice.run(*subject, *state));
        EXPECT_EQ(floor.unit(letter).get_hp(), hp);
    }
    EXPECT_TRUE(log_messages().empty());

    // Byte 81 bit 5 keeps the target quiet; so does a use without the voice switch.
    for (const bool quiet_row : {true, false}) {
        SCOPED_TRACE(quiet_row);
        skill_row.flags[81 - 80] = quiet_row ? 0x20 : 0;
        order->flag_word = quiet_row ? act::action_t::voice_switch : 0;
        floor.unit('c').set_hp(30.0, false);
        auto state = target('c', subject);
        subject->ids.clear();
        logic::sacrifice_t sacrifice(context(), skill_row);
        EXPECT_TRUE(sacrifice.run(*subject, *state));
        EXPECT_TRUE(subject->ids.empty());
    }
}

TEST_F(VitalTransfer, AbsorbingTakesAtLeastOnePointAndTellsTheSumOnce)
{
    skill_row.effect_kind = 42;
    skill_row.param = 0;
    skill_row.values[0] = damage_base;
    skill_row.reals[0] = 1.0f;
    logic::absorb_t absorb(context(), skill_row);
    logic::unit_states_t targets;
    act::subject_t* subject = nullptr;

    // No damage taken: nothing for that target.
    auto unhurt = target('b', subject);
    EXPECT_FALSE(absorb.run(*subject, *unhurt));
    EXPECT_EQ(floor.unit('a').get_hp(), 20.0);

    // A fraction of a point still gives one; 7.9 gives 7; the third target 4.
    const std::pair<char, double> hurt[] = {{'b', 0.3}, {'c', 7.9}, {'p', 4.0}};
    for (const auto& [letter, damage] : hurt) {
        auto state = target(letter, subject);
        state->damage_taken = damage;
        EXPECT_TRUE(absorb.run(*subject, *state));
    }
    EXPECT_EQ(floor.unit('a').get_hp(), 32.0);
    EXPECT_EQ(order->absorbed_hp, 12.0);
    ASSERT_TRUE(order->user.hp);
    EXPECT_EQ(order->user.hp->change, 12.0);
    EXPECT_TRUE(log_messages().empty());

    absorb.global_after_compute(targets, 2);
    EXPECT_EQ(log_messages(), std::vector<std::string>{amount(26, 'a', 12.0)});
    // The sum was told and cleared: a second call tells nothing.
    absorb.global_after_compute(targets, 2);
    EXPECT_EQ(log_messages().size(), 1u);
}

TEST_F(VitalTransfer, AbsorbingFromMissedOrFallenTargetsByTheFlagsAndFromAStat)
{
    skill_row.effect_kind = 42;
    skill_row.values[0] = 23; // the target's hit points
    skill_row.reals[0] = 0.5f;
    skill_row.reals[1] = 2.0f;
    struct case_t {
        const char* name;
        std::int32_t flags;
        std::int32_t hit_level;
        double hp;
        bool gains;
    };
    const case_t cases[] = {
        {"hit", 0, 2, 30.0, true},         {"missed", 0, 0, 30.0, false},
        {"missed, bit 1", 2, 0, 30.0, true}, {"fallen", 0, 2, 0.5, false},
        {"fallen, bit 0", 1, 2, 0.5, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        skill_row.param = c.flags;
        floor.unit('a').set_hp(20.0, false);
        floor.unit('b').set_hp(c.hp, false);
        act::subject_t* subject = nullptr;
        auto state = target('b', subject, c.hit_level);
        logic::absorb_t absorb(context(), skill_row);
        EXPECT_EQ(absorb.run(*subject, *state), c.gains);
        // 0.5 x 30 + 2 = 17; 0.5 x 0.5 + 2 = 2.25 gives 2.
        EXPECT_EQ(floor.unit('a').get_hp(), c.gains ? 20.0 + (c.hp >= 1.0 ? 17.0 : 2.0) : 20.0);
    }
    // An inert target gives nothing, whatever the flags.
    skill_row.param = 3;
    act::subject_t* subject = nullptr;
    auto inert = target('i', subject);
    logic::absorb_t absorb(context(), skill_row);
    EXPECT_FALSE(absorb.run(*subject, *inert));
}

TEST_F(VitalTransfer, TheStepRequestFollowsARobberyUnlessAnEliteStandsOnTheStack)
{
    skill_row.effect_kind = 38;
    struct case_t {
        const char* name;
        bool loot, money, elite;
        bool marked;
    };
    const case_t cases[] = {
        {"no robbery", false, false, false, false},
        {"loot", true, false, false, true},
        {"money", false, true, false, true},
        {"loot under a living elite", true, false, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        system().active_stack.clear();
        if (c.elite)
            system().active_stack.push_back(floor.shared_unit('c'));
        actor = state_of('a');
        act::subject_t* subject = nullptr;
        auto state = target('b', subject);
        state->loot_mark = c.loot;
        state->money_mark = c.money;
        logic::req_step_t request(context(), skill_row);
        EXPECT_TRUE(request.run(*subject, *state));
        EXPECT_EQ(actor->step_mark, c.marked);
    }
}

TEST_F(VitalTransfer, ThePlainHitReachesEveryTargetAndChangesNothing)
{
    skill_row.effect_kind = 30;
    logic::hit_t hit(context(), skill_row);
    for (const char letter : {'b', 'p', 'i'}) {
        act::subject_t* subject = nullptr;
        auto state = target(letter, subject, 0);
        EXPECT_TRUE(hit.is_hit(*state));
        EXPECT_TRUE(hit.run(*subject, *state));
        EXPECT_FALSE(subject->hp);
    }
    EXPECT_TRUE(order->suborders.empty());
    EXPECT_EQ(floor.unit('b').get_hp(), 30.0);
}

// The watched traps on the floor decide; the mode turns the answer round.
TEST_F(VitalTransfer, TheTrapRingIsJudgedByTheWatchedTrapsOnTheFloor)
{
    struct case_t {
        const char* name;
        std::vector<std::string> map;
        std::vector<bool> unignited; // per watched trap 'w', in reading order
        std::int32_t mode_0_answer;
    };
    const case_t cases[] = {
        {"no trap", {"#####", "#e.p#", "#####"}, {}, 2},
        {"only unwatched traps", {"#####", "#etp#", "#####"}, {}, 2},
        {"a watched trap ignited", {"######", "#ewwp#", "######"}, {true, false}, 2},
        {"every watched trap unignited", {"######", "#ewwp#", "######"}, {true, true}, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        legend_t legend;
        legend.units['e'] = {.race = plain_foe, .side = 0x0100};
        legend.units['p'] = {.race = plain_foe, .side = 0x01};
        legend.lowers['w'] = {.race = watched_trap};
        legend.lowers['t'] = {.race = plain_trap};
        system().lowers.entries.clear();
        system().units.clear();
        fixture_floor_t ring = build_fixture_floor(system(), c.map, legend);
        std::size_t index = 0;
        for (auto& [letter, lower] : ring.lowers)
            if (letter == 'w')
                static_cast<battle::unit::ltrap_t&>(*lower).ext = c.unignited[index++];
        for (const std::int32_t mode : {0, 1, -1}) {
            SCOPED_TRACE(mode);
            skill_row.param = std::int32_t(0x7FFF0000) | std::uint16_t(mode);
            const std::int32_t expected = mode == 0 ? c.mode_0_answer : 2 - c.mode_0_answer;
            EXPECT_EQ(logic::judge_add_trap(ring.unit('e'), ring.unit('p'), skill_row), expected);
        }
    }
}

} // namespace
} // namespace orvane::test
