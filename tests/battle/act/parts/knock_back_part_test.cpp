// The knock-back part: its pre-pass times the knock-backs and pile-ups and makes the end marks
// later, its play slides or bumps the units and sounds the pile-ups that come later.
#include "battle/act/parts/motion_entry.h"
#include "battle/act/parts/move_parts.h"
#include "battle/act/parts_fixture.h"

#include <cmath>

using namespace orvane;
using namespace orvane::battle::act;
using orvane::test::number;
using orvane::test::Strings;

namespace {

constexpr double hold = 0.15;
constexpr double rebound_reach = 0.9 * 0.05; // of a unit knocked along a facing

class KnockBackTest : public test::ActionPartsTest {
protected:
    // The knock-back of a line's values, e.g. "0.25, 0, 1".
    std::shared_ptr<part_t> blow(const std::string& values) { return part_of("[16, " + values + "]"); }

    // The end marks' growth by the pre-pass.
    double delay_of(part_t& part, action_t& action)
    {
        timing_t timing = test::played_timing();
        const double before = timing.mark(end_mark);
        battle::act::play_context_t context{&shown_};
        part.prepare(context, action, 0.0, timing);
        EXPECT_DOUBLE_EQ(timing.mark(motion_end_mark) - pos6, timing.mark(end_mark) - before);
        return timing.mark(end_mark) - before;
    }

    // e is knocked from (4,1) by dx cells along x, its crash recorded at the cell `crash_x`.
    std::unique_ptr<action_t> knocked(std::int32_t dx, std::int32_t crash_x, std::uint8_t blocked = 0)
    {
        auto action = make_action('p', "e");
        subject_t& e = action->subjects[0];
        e.second_area = {4 + dx, 1, 5 + dx, 2};
        e.link = std::make_unique<crash_t>();
        e.link->first_area = {crash_x, 1, crash_x + 1, 2};
        e.link->blocked = blocked;
        return action;
    }

    static std::shared_ptr<pileup_t> pileup_of(const battle::unit::unit_t& unit, const battle::cell_area_t& before,
                                               const battle::cell_area_t& after)
    {
        return std::make_shared<pileup_t>(unit, 2, before, after, 0);
    }

    double pos6 = test::played_timing().mark(motion_end_mark);
};

TEST_F(KnockBackTest, AKnockBackTakesItsDistanceOrItsCubeRootAndItsShareBeforeTheHold)
{
    struct case_t {
        bool cube_root;
        std::int32_t dx, crash_x;
        double expected;
    } const cases[] = {
        {false, 1, 5, 1 * 0.25 + hold},                  // crashed at the end of its way
        {false, 3, 7, 3 * 0.25 + hold},
        {true, 8, 12, 2 * 0.25 + hold},                  // 8 cells count as 2
        {true, 3, 7, std::cbrt(3.0) * 0.25 + hold},
        {false, 2, 5, 0.5 * 2 * 0.25 + hold},            // met halfway: (1) / (1 + 1)
        {true, 2, 4, 0.0 + hold},                        // met where it started
    };
    for (const case_t& c : cases) {
        auto action = knocked(c.dx, c.crash_x);
        const auto part = blow(std::string("0.25, 0, ") + (c.cube_root ? "1" : "0"));
        EXPECT_NEAR(delay_of(*part, *action), c.expected, 1e-6) << c.cube_root << ' ' << c.dx << ' ' << c.crash_x;
    }
    // Blocked, it bounces along the facing the whole way; without a record there is no delay.
    auto blocked = knocked(2, 6, 1);
    EXPECT_NEAR(delay_of(*blow("0.25"), *blocked), rebound_reach + 2 * 0.25 + hold, 1e-6);
    auto unrecorded = make_action('p', "e");
    EXPECT_EQ(delay_of(*blow("0.25"), *unrecorded), 0.0);
}

TEST_F(KnockBackTest, TwoSubjectsDelayTheEndMarksByTheirSum)
{
    auto action = knocked(2, 6);
    action->subjects.emplace_back(unit('f'));
    subject_t& f = action->subjects.back();
    f.second_area = {4, 3, 5, 4};
    f.link = std::make_unique<crash_t>();
    f.link->first_area = {4, 3, 5, 4};
    EXPECT_NEAR(delay_of(*blow("0.5"), *action), (2 * 0.5 + hold) + (2 * 0.5 * 0.5 + hold), 1e-6);
}

TEST_F(KnockBackTest, PileUpsAreTimedOneAfterTheOtherAndSettleBeforeTheirHoldEnds)
{
    auto action = knocked(2, 6);
    subject_t& e = action->subjects[0];
    e.chain = pileup_of(unit('f'), {5, 1, 6, 2}, {7, 1, 8, 2});   // met at (5,1), one cell into e's way
    e.chain->chain = pileup_of(unit('p'), {7, 1, 8, 2}, {7, 1, 8, 2}); // f ran into p, which did not move
    e.chain->link = std::make_unique<crash_t>();
    e.chain->link->blocked = 1;
    const double first_move = 2 * 0.25;
    const double first_share = 1.0 / (1.0 + 1.0);
    const double first = first_move * first_share;
    // f's own crash is blocked: the second pile-up bounces along f's way.
    const double second_move = rebound_reach + 2 * 0.25;
    const double second = first + hold + second_move * 1.0;
    EXPECT_NEAR(delay_of(*blow("0.25"), *action), second + hold, 1e-6);
    EXPECT_NEAR(e.chain->start, first_move, 1e-6);
    EXPECT_NEAR(e.chain->rate, first_share, 1e-6);
    EXPECT_NEAR(e.chain->time, first, 1e-6);
    EXPECT_NEAR(e.chain->end, first + hold - first_move * 0.05, 1e-6);
    EXPECT_NEAR(e.chain->chain->time, second, 1e-6);
    EXPECT_NEAR(e.chain->chain->end, second + hold - second_move * 0.05, 1e-6);
}

TEST_F(KnockBackTest, ItsPrePassRunsOnlyWhenAnotherPartOfTheEntryAsksForIt)
{
    for (const bool asked : {false, true}) {
        auto action = knocked(2, 6);
        motion_entry_t entry;
        entry.common[group_start][0.0].push_back(blow("0.25"));
        if (asked)
            entry.common[group_start][0.0].push_back(part_of("[1]")); // a step asks for it
        entry.needs_prepare = asked;
        timing_t timing = test::played_timing();
        battle::act::play_context_t context{&shown_};
        prepare_motion(entry, context, *action, timing);
        EXPECT_NEAR(timing.mark(end_mark) - test::played_timing().mark(end_mark), asked ? 2 * 0.25 + hold : 0.0, 1e-6);
    }
}

TEST_F(KnockBackTest, UnitsSlideOrBumpAndLatePileUpsSoundFirst)
{
    auto action = knocked(2, 6);
    subject_t& e = action->subjects[0];
    e.chain = pileup_of(unit('f'), {5, 1, 6, 2}, {7, 1, 8, 2});
    e.chain->chain = pileup_of(unit('p'), {7, 1, 8, 2}, {7, 1, 8, 2});
    e.chain->chain->link = std::make_unique<crash_t>();
    e.chain->chain->link->blocked = 1;
    e.chain->end = 0.2;
    e.chain->chain->end = 0.0; // settles at once: no sound
    action->subjects.emplace_back(unit('f')); // not knocked at all: only turned
    action->subjects.back().direction = 5;
    timing_t timing = test::played_timing();
    const std::string slide = number(rebound_reach + 2 * 0.25);
    const std::string still = number(rebound_reach);
    EXPECT_EQ(play_part(*blow("0.25, 1"), *action, 0.0, timing),
              (Strings{"move2 e (6,1,7,2) -1 " + slide + " 0 <- actor", "wait 0.2 <- actor", "sound \"sb005\" 1 <- wait",
                       "move2 f (7,1,8,2) 2 " + slide + " 0 <- sound",
                       "step_box p (7,1,8,2) 2 2 " + still + ' ' + number(rebound_reach + hold) + " 0.1 0.9 <- actor",
                       "set_direction p 2 <- step_box", "set_direction f 5 <- actor"}));
}

} // namespace
