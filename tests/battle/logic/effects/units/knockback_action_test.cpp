#include "battle/act/action/action.h"
#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/effects/units/knockback_action.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/action_test.h"
#include "battle/kit/passive_giving.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "foundation/runtime/numeric.h"

#include <cmath>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t unmovable_passive = 0x2C001360;

// 'a' knocks back; 't', 'u', 'v' are plain foes, 'i' an inert one, 's' a foe that speaks, 'd' a
// foe below 1 HP. Row: direction mode 0, the given distance.
class Knockback : public ActionTest {
protected:
    void place(const std::vector<std::string>& rows, std::int32_t distance = 1)
    {
        legend_t legend;
        legend.units['a'] = {.race = 20, .side = 0x0100, .facing = 2};
        for (const char letter : {'t', 'u', 'v'})
            legend.units[letter] = {.race = 20, .side = 0x0100, .hp = 500.0};
        legend.units['i'] = {.race = 1011, .side = 0x0100};
        legend.units['s'] = {.race = 2100, .side = 0x0100, .hp = 1.0};
        legend.units['d'] = {.race = 20, .side = 0x0100, .hp = 0.5};
        system().units.clear(); // the units of an earlier floor would stand in the way
        targets.clear();
        build(rows, legend);
        skill_row.effect_kind = 21;
        skill_row.param = 0;
        skill_row.values[0] = distance;
        skill_row.values[1] = 0;
        set_log_texts({{23, "23 <unit> <num>"}, {254, "254 <unit>"}, {255, "255 <unit>"}, {256, "256 <unit>"},
                       {257, "257"}, {258, "258 <unit>"}});
    }

    // Knocks the targets back, each hit unless listed as missed.
    void knock(const std::string& letters, const std::string& missed = "")
    {
        for (const char letter : letters) {
            targets.push_back(state_of(letter));
            logic::find_or_add_subject(*order, floor.unit(letter)).hit_level =
                missed.find(letter) == std::string::npos ? 2 : 0;
        }
        logic::knockback_t action(context(), skill_row);
        action.global_after_compute(targets, 2);
    }

    stratum::cell_pos cell(char letter) const { return {floor.unit(letter).area.x0, floor.unit(letter).area.y0}; }
    act::subject_t& subject(char letter) { return logic::find_or_add_subject(*order, floor.unit(letter)); }
    // The line of battle text `text` naming the unit.
    std::string line(std::int32_t text, char letter) const
    {
        return logic::name_line(text, floor.unit(letter)).c_str();
    }
    std::vector<std::string> log_lines() const
    {
        std::vector<std::string> texts;
        for (const auto* entry : suborders<act::show_log_t<6>>())
            texts.emplace_back(entry->message.c_str());
        return texts;
    }

    // What a crash costs the unit at the default share of 0.01, and the line telling it.
    static std::int32_t crash_cost(const battle::unit::unit_t& unit)
    {
        return std::max(1, std::int32_t(std::floor(round_half_even(unit.get_max_hp() * 0.01))));
    }
    std::string crash_line(char letter, std::int32_t cost) const
    {
        return logic::amount_line(23, floor.unit(letter), cost).c_str();
    }

    logic::unit_states_t targets;
};

TEST_F(Knockback, TargetsFlyCellByCellAndCrashIntoWhatStopsThem)
{
    const struct {
        const char* name;
        std::vector<std::string> map;
        std::int32_t distance;
        stratum::cell_pos target_cell;
        bool crash; // the target took crash damage
    } cases[] = {
        {"two free cells", {"#######", "#at...#", "#######"}, 2, {4, 1}, false},
        {"a distance below 1 flies one cell", {"#######", "#at...#", "#######"}, 0, {3, 1}, false},
        {"the wall ends the flight", {"#####", "#at.#", "#####"}, 5, {3, 1}, true},
        {"its back to the wall", {"####", "#at#", "####"}, 1, {2, 1}, true},
        {"an inert unit stops it", {"######", "#at.i#", "######"}, 3, {3, 1}, true},
        {"a body that is no target is passed over", {"######", "#at.d#", "######"}, 3, {3, 1}, false},
        {"the floor ends past its last column", {"#at.", "####"}, 9, {3, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.map, c.distance);
        const double hp = floor.unit('t').get_hp();
        knock("t");
        EXPECT_EQ(cell('t'), c.target_cell);
        EXPECT_EQ(subject('t').second_area, act::area_of(floor.unit('t').area));
        EXPECT_EQ(subject('t').direction, 6); // flown east, facing back west
        const std::int32_t cost = crash_cost(floor.unit('t'));
        EXPECT_EQ(floor.unit('t').get_hp(), c.crash ? hp - cost : hp);
        ASSERT_EQ(subject('t').link != nullptr, c.crash);
        if (c.crash) {
            const act::crash_t& record = *subject('t').link;
            EXPECT_EQ(record.serial, floor.unit('t').unit_id);
            EXPECT_EQ(record.before, hp);
            EXPECT_EQ(record.after, hp - cost);
            EXPECT_EQ(record.change, -cost);
            EXPECT_EQ(record.knocked, 1);
            EXPECT_EQ(record.blocked, 1);
            EXPECT_EQ(record.doa, 0);
            EXPECT_EQ(record.dead_reason, -1);
        }
        EXPECT_EQ(subject('t').chain, nullptr);
    }
}

TEST_F(Knockback, LinesNameTheTargetAndWhatStoppedIt)
{
    place({"####", "#at#", "####"});
    knock("t");
    const std::int32_t cost = crash_cost(floor.unit('t'));
    EXPECT_EQ(log_lines(), (std::vector<std::string>{line(255, 't'), "257", crash_line('t', cost)}));

    place({"######", "#at.i#", "######"}, 3);
    const double inert_hp = floor.unit('i').get_hp();
    knock("t");
    EXPECT_EQ(log_lines(), (std::vector<std::string>{line(255, 't'), line(256, 'i'), crash_line('t', cost)}));
    EXPECT_EQ(cell('i'), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(floor.unit('i').get_hp(), inert_hp);
}

TEST_F(Knockback, APushedUnitTakesTheRestOfTheFlightAndBothCrash)
{
    place({"##########", "#at.u....#", "##########"}, 3);
    const double target_hp = floor.unit('t').get_hp();
    const double pushed_hp = floor.unit('u').get_hp();
    knock("t");
    // One cell, then the push: 'u' flies two cells ahead and 't' follows into the freed cell.
    EXPECT_EQ(cell('t'), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(cell('u'), (stratum::cell_pos{6, 1}));
    const std::int32_t cost = crash_cost(floor.unit('t'));
    EXPECT_EQ(floor.unit('t').get_hp(), target_hp - cost);
    EXPECT_EQ(floor.unit('u').get_hp(), pushed_hp - cost);

    const act::subject_t& knocked = subject('t');
    ASSERT_NE(knocked.chain, nullptr);
    const act::pileup_t& pile = *knocked.chain;
    EXPECT_EQ(pile.serial, floor.unit('u').unit_id);
    EXPECT_EQ(pile.first_area, act::area_of({4, 1, 5, 2}));
    EXPECT_EQ(pile.second_area, act::area_of({6, 1, 7, 2}));
    EXPECT_EQ(pile.direction, 6);
    EXPECT_EQ(floor.unit('u').dir, 6);
    ASSERT_NE(knocked.link, nullptr);
    EXPECT_EQ(knocked.link->serial, floor.unit('t').unit_id);
    EXPECT_EQ(knocked.link->knocked, 1);
    EXPECT_EQ(knocked.link->blocked, 0);
    EXPECT_EQ(knocked.link->pileup.lock().get(), &pile);
    ASSERT_NE(pile.second_crash, nullptr);
    EXPECT_EQ(pile.second_crash->serial, floor.unit('u').unit_id);
    EXPECT_EQ(pile.second_crash->struck, 1);
    EXPECT_EQ(pile.link, nullptr); // 'u' flew free
    EXPECT_EQ(log_lines(), (std::vector<std::string>{line(255, 't'), line(256, 'u'), crash_line('t', cost),
                                                     crash_line('u', cost), line(258, 'u')}));
}

TEST_F(Knockback, APileThatEndsAtTheWallCrashesItsFrontUnitOnceMore)
{
    place({"######", "#atu.#", "######"}, 3);
    const double pushed_hp = floor.unit('u').get_hp();
    knock("t");
    EXPECT_EQ(cell('t'), (stratum::cell_pos{3, 1}));
    EXPECT_EQ(cell('u'), (stratum::cell_pos{4, 1}));
    const std::int32_t cost = crash_cost(floor.unit('u'));
    EXPECT_EQ(floor.unit('u').get_hp(), pushed_hp - 2 * cost); // run into, then the wall
    const act::pileup_t& pile = *subject('t').chain;
    ASSERT_NE(pile.link, nullptr);
    EXPECT_EQ(pile.link->serial, floor.unit('u').unit_id);
    EXPECT_EQ(pile.link->blocked, 1);
    EXPECT_EQ(pile.link->pileup.lock(), nullptr);
}

TEST_F(Knockback, ResistantTargetsStayAndResistantUnitsAreNotPushed)
{
    const struct {
        const char* name;
        char target;
        void (*prepare)(fixture_floor_t&);
    } resistant[] = {
        {"unmovable", 't', [](fixture_floor_t& f) { give_passive(f.unit('t'), unmovable_passive); }},
        {"pinned", 't', [](fixture_floor_t& f) { battle::unit::begin_hug(f.unit('t'), f.unit('u')); }},
        {"inert", 'i', nullptr},
    };
    for (const auto& c : resistant) {
        SCOPED_TRACE(c.name);
        place({"#######", "#at..u#", "#i....#", "#######"}, 2);
        if (c.prepare)
            c.prepare(floor);
        const stratum::cell_pos before = cell(c.target);
        knock(std::string(1, c.target));
        EXPECT_EQ(cell(c.target), before);
        EXPECT_TRUE(log_lines().empty());
    }

    // An unmovable unit in the way neither moves nor makes the target crash.
    place({"######", "#at.u#", "######"}, 3);
    give_passive(floor.unit('u'), unmovable_passive);
    knock("t");
    EXPECT_EQ(cell('t'), (stratum::cell_pos{3, 1}));
    EXPECT_EQ(cell('u'), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(subject('t').link, nullptr);
}

TEST_F(Knockback, MeetingCentresMoveNothingAndTurnTheTargetToThree)
{
    // The target holds the acting unit in a hug, so both stand on one cell and the held one is
    // pinned: not pushed.
    place({"#####", "#a.t#", "#####"});
    battle::unit::begin_hug(floor.unit('a'), floor.unit('t'));
    floor.unit('t').area = floor.unit('a').area;
    const double hp = floor.unit('t').get_hp();
    knock("t");
    EXPECT_EQ(cell('t'), (stratum::cell_pos{1, 1}));
    EXPECT_EQ(subject('t').direction, 3);
    EXPECT_EQ(floor.unit('t').get_hp(), hp);
    EXPECT_EQ(log_lines(), std::vector<std::string>{line(255, 't')});
}

TEST_F(Knockback, ATargetKilledEarlierStillFliesAndPushes)
{
    place({"#########", "#at.u...#", "#########"}, 3);
    battle::unit::unit_t& fallen = floor.unit('t');
    fallen.set_hp(0.0, false);
    system().units.erase(std::uint32_t(fallen.unit_id));
    knock("t");
    EXPECT_EQ(cell('t'), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(cell('u'), (stratum::cell_pos{6, 1}));
    EXPECT_FALSE(system().units.contains(std::uint32_t(fallen.unit_id)));
    EXPECT_LT(fallen.get_hp(), 1.0);
}

TEST_F(Knockback, AFallingUnitCriesOutOnItsPileRecordAndJoinsTheDead)
{
    place({"######", "#ats.#", "######"}, 3);
    knock("t");
    const act::pileup_t& pile = *subject('t').chain;
    ASSERT_NE(pile.second_crash, nullptr);
    EXPECT_EQ(pile.second_crash->doa, 1);
    EXPECT_EQ(pile.second_crash->dead_reason, 5); // both foes
    // The pushed unit's hurt voice (12), its fall (16) on the second crash, then the final crash
    // against the wall, which has no pile record of its own, cries on the front one.
    EXPECT_EQ(pile.ids, (std::vector<std::int32_t>{12, 16, 16}));
}

TEST_F(Knockback, TurningRoundReachesMissedTargetsToo)
{
    place({"#######", "#at.u.#", "#######"});
    skill_row.values[1] = 1;
    floor.unit('u').dir = 1;
    knock("tu", "u");
    EXPECT_EQ(cell('u'), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(floor.unit('u').dir, 5);
    EXPECT_EQ(subject('u').direction, 5);
    EXPECT_EQ(floor.unit('t').dir, 0); // the flight turned only its view; the unit faced 4
    EXPECT_EQ(subject('t').direction, 0);
}

TEST_F(Knockback, TheJudgeMovesNobody)
{
    place({"#######", "#at.u.#", "#######"}, 3);
    floor.unit('a').side_flags = battle::unit::side_companion;
    EXPECT_EQ(logic::judge_knockback(floor.unit('a'), floor.unit('t'), skill_row), 0);
    EXPECT_EQ(cell('t'), (stratum::cell_pos{2, 1}));
    EXPECT_EQ(cell('u'), (stratum::cell_pos{4, 1}));
    ASSERT_NE(logic::class_test(21), nullptr);
    EXPECT_NE(logic::create_action(context(), skill_row), nullptr);
}

} // namespace
