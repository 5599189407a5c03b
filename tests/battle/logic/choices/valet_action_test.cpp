// How a companion decides in a pass: the special pass's refusals, footsteps of the leader, getting
// off a shared cell, the attack place and the place beside the leader, closing up, a blind
// companion's steps, a hug and the controller's mark.
#include "battle/logic/placement_rows.h"
#include "battle/logic/range_fixture.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/choices/action_selection.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::selection_pass_t;
using generator_t = Xorshift::xorshift_t<64>;

constexpr std::int32_t striker = 2092;             // one sure strike at the cell ahead
constexpr std::int32_t restraining = 0x2C0000F0;   // kind 52
constexpr std::int32_t blind_passive = 0x2C0000B3; // kind 29
constexpr std::int32_t marking = 0x2C0000F2;       // kind 28
constexpr std::int32_t strikes = 0x2C000051;       // kind 94: skill 201 (range 0x22000021) as the basic attack
constexpr std::uint32_t stand_still = 0x10000082;
constexpr selection_pass_t no_skills{.may_use_skills = false};

class ValetAction : public RangeTest {
protected:
    void SetUp() override
    {
        RangeTest::SetUp();
        // The strike's cells, and the eight cells round the companion for its basic attack.
        use_ranges(R"({"1": {"1": [0, [0,-1], [1,-1]]}, "570425377": {"1": [0, [0,-1], [1,-1], [1,0], [1,1], [0,1], [-1,1], [-1,0], [-1,-1]]}})");
        legend.units['p'] = {.race = plain_foe, .side = 0x001};
        legend.units['c'] = {.race = striker, .side = 0x002, .facing = 4, .seed = 0x51, .valet = true};
        legend.units['e'] = {.race = plain_foe, .side = 0x100};
    }
    void draw(const std::vector<std::string>& map)
    {
        system().units.clear();
        orders.clear();
        floor = build_fixture_floor(system(), map, legend);
        player().set_hp(player().get_max_hp(), false);
    }
    battle::unit::unit_t& valet() { return floor.unit('c'); }
    battle::unit::unit_t& player() { return floor.unit('p'); }
    stratum::cell_pos cell() { return {valet().area.x0, valet().area.y0}; }
    std::int32_t select(const selection_pass_t& pass = {})
    {
        return battle::logic::select_action(orders, nullptr, valet(), &player(), pass);
    }
    // The player stepped here from the cells given, most recent first.
    void player_came_from(std::initializer_list<stratum::cell_pos> cells)
    {
        battle::logic::pc_t& pc = player().pc();
        pc.moved = true;
        pc.trail = {stratum::to_grid_no({player().area.x0, player().area.y0})};
        for (const stratum::cell_pos at : cells)
            pc.trail.push_back(stratum::to_grid_no(at));
    }

    legend_t legend;
    fixture_floor_t floor;
    battle::logic::order_list_t orders;
};

TEST_F(ValetAction, TheSpecialPassRefusesAtOnceWithoutAWarpToTheCompanionAhead)
{
    draw({"#######", "#.....#", "#.c.p.#", "#.....#", "#######"});
    const auto random = valet().ai().random_0;
    struct case_t {
        const char* name;
        selection_pass_t pass;
    };
    const case_t cases[] = {
        {"without skills", {.allowance = 3, .may_use_skills = false}},
        {"as the first companion", {.allowance = 3, .first_companion = true}},
        {"with the player ahead, no companion", {.allowance = 3}},
    };
    for (const case_t& c : cases) {
        EXPECT_EQ(select(c.pass), 0) << c.name;
        EXPECT_TRUE(orders.empty()) << c.name;
        EXPECT_EQ(cell(), (stratum::cell_pos{2, 2})) << c.name;
    }
    EXPECT_EQ(valet().ai().random_0.words, random.words);
    EXPECT_EQ(system().ai_call_count, 3u);
}

TEST_F(ValetAction, ACompanionStepsIntoTheLeadersFootprintNextToIt)
{
    draw({"#######", "#.....#", "#.c.p.#", "#.....#", "#######"});
    player_came_from({{3, 3}, {2, 3}});
    EXPECT_EQ(select({.allowance = 1, .may_use_skills = false}), 0) << "a pass without steps";
    EXPECT_EQ(select({.may_use_skills = false, .may_move = false}), 0);
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 2}));
    EXPECT_EQ(select(no_skills), -1);
    EXPECT_EQ(cell(), (stratum::cell_pos{3, 3})) << "the most recent footprint in reach";
    EXPECT_FALSE(orders.empty());
}

TEST_F(ValetAction, ACompanionInAHugTakesNoFootstepButUsesItsSkills)
{
    draw({"#######", "#.....#", "#ec.p.#", "#.....#", "#######"});
    const auto hug = battle::unit::begin_hug(floor.unit('e'), valet());
    player_came_from({{3, 3}});
    EXPECT_EQ(select(no_skills), 0);
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 2}));
    EXPECT_GT(select(), 0) << "its skills stay";
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 2}));
}

TEST_F(ValetAction, NextToAStillLeaderACompanionOnlyTakesAnAttackPlace)
{
    // The foe is out of the companion's reach; the cell east of it, still beside the leader,
    // reaches the foe.
    const std::vector<std::string> room = {"#######", "#.....#", "#.p...#", "#.c...#", "#...e.#", "#######"};
    struct case_t {
        const char* name;
        bool foe = true;
        std::uint32_t command = 0;
        bool skill_command = false;
        stratum::cell_pos after{3, 3};
    };
    const case_t cases[] = {
        {.name = "a foe in reach of a place beside the leader"},
        {.name = "no foe: nothing to do", .foe = false, .after = {2, 3}},
        {.name = "the player stood still", .command = stand_still, .after = {2, 3}},
        {.name = "the player used a skill", .skill_command = true, .after = {2, 3}},
    };
    for (const case_t& c : cases) {
        std::vector<std::string> map = room;
        if (!c.foe)
            map[4][4] = '.';
        draw(map);
        give_passive(valet(), strikes);
        battle::logic::pc_t& pc = player().pc();
        pc.command_id = c.command;
        pc.command_row = c.skill_command ? valet().basic_skill().row : nullptr;
        ASSERT_TRUE(!c.skill_command || pc.command_row) << c.name;
        const std::int32_t result = select(no_skills);
        EXPECT_EQ(cell(), c.after) << c.name;
        const bool stayed = c.after == stratum::cell_pos{2, 3};
        EXPECT_EQ(result, stayed ? 0 : -1) << c.name;
    }
}

TEST_F(ValetAction, BesideTheLeaderARestrainedCompanionKeepsInLineInAPassage)
{
    // The foe far west: in a room the companion takes the place beside the leader farthest from
    // it; in a passage three wide the places east and west of it are diagonal to the leader, so it
    // stays.
    struct case_t {
        const char* name;
        std::vector<std::string> map;
        stratum::cell_pos after;
    };
    const case_t cases[] = {
        {"room", {"#########", "#e......#", "#....c..#", "#....p..#", "#########"}, {6, 3}},
        {"passage", {"#########", "#e+++++##", "#++++c++#", "#++++p++#", "#########"}, {5, 2}},
    };
    for (const case_t& c : cases) {
        draw(c.map);
        give_passive(valet(), restraining);
        select(no_skills);
        EXPECT_EQ(cell(), c.after) << c.name;
    }
}

TEST_F(ValetAction, WithNoFoeAliveThePlaceBesideTheLeaderIsTheFirstOfTheShuffle)
{
    std::set<bool> stayed;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        draw({"#######", "#.....#", "#..c..#", "#..p..#", "#######"});
        give_passive(valet(), restraining);
        valet().ai().random_0 = generator_t(0x9E3779B97F4A7C15ull * seed);
        const auto drawn = streams_drawn_by([&] { select(no_skills); });
        EXPECT_TRUE(drawn.empty()) << "only the companion's own stream";
        stayed.insert(cell() == stratum::cell_pos{3, 2});
        const std::set<std::pair<int, int>> beside = {{3, 2}, {2, 2}, {4, 2}, {2, 3}, {4, 3}};
        EXPECT_TRUE(beside.contains({cell().x, cell().y})) << seed;
    }
    EXPECT_EQ(stayed.size(), 2u) << "staying is one of the shuffled places";
}

TEST_F(ValetAction, ACompanionOnTheLeadersCellStepsOffDiagonallyWhenTheLeaderFacesADiagonal)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
        for (const std::int32_t facing : {0, 1, 2, 3}) {
            draw({"#######", "#.....#", "#..p..#", "#.....#", "#.c...#", "#######"});
            valet().area = player().area;
            player().dir = facing;
            valet().ai().random_0 = generator_t(seed);
            EXPECT_EQ(select(no_skills), -1);
            const bool diagonal = cell().x != 3 && cell().y != 2;
            EXPECT_EQ(diagonal, facing % 2 == 1) << "seed " << seed << " facing " << facing;
        }
}

// The player stepped onto the companion's cell beside a foe: the skills-only pass leaves the
// foe to the pass with steps, in which the companion first takes the player's footprint.
TEST_F(ValetAction, ACompanionOnTheCellThePlayerEnteredStrikesNoFoeBeforeItMayStepOff)
{
    draw({"#######", "#.....#", "#..p..#", "#..e..#", "#.c...#", "#######"});
    valet().area = player().area;
    player_came_from({{2, 2}});
    const double hp = floor.unit('e').get_hp();
    EXPECT_EQ(select({.allowance = 1}), 0);
    EXPECT_EQ(floor.unit('e').get_hp(), hp);
    EXPECT_EQ(cell(), (stratum::cell_pos{3, 2}));
    EXPECT_EQ(select(), -1);
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 2})) << "the player's footprint";

    // Off the shared cell the skills-only pass strikes.
    EXPECT_GT(select({.allowance = 1}), 0);
}

TEST_F(ValetAction, AFarCompanionClosesUpOnItsLeader)
{
    draw({"##########", "#c.......#", "#........#", "#.......p#", "##########"});
    EXPECT_EQ(select(no_skills), -1);
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 2}));
}

TEST_F(ValetAction, InAPassageAFarCompanionGoesOnlyByTheLeadersFootprints)
{
    for (const bool trail : {true, false}) {
        draw({"##########", "#c++++++p#", "##########"});
        if (trail)
            player().pc().trail = {stratum::to_grid_no({8, 1}), stratum::to_grid_no({7, 1}),
                                   stratum::to_grid_no({6, 1})};
        EXPECT_EQ(select(no_skills), trail ? -1 : 0) << trail;
        EXPECT_EQ(cell().x, trail ? 2 : 1) << "a passage has no closing up but by footprints";
    }
}

TEST_F(ValetAction, ABlindCompanionFarFromItsLeaderStepsTheWayItFaces)
{
    draw({"##########", "#........#", "#.c......#", "#.......p#", "##########"});
    give_passive(valet(), blind_passive);
    valet().dir = 2;
    EXPECT_EQ(select(no_skills), -1);
    EXPECT_EQ(cell(), (stratum::cell_pos{3, 2}));
}

TEST_F(ValetAction, ANegativeMarkAfterTheFollowingEndsTheCall)
{
    draw({"##########", "#c.......#", "#........#", "#.......p#", "##########"});
    give_passive(valet(), marking);
    valet().ai().mark = -1;
    EXPECT_EQ(select(), 0);
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(cell(), (stratum::cell_pos{1, 1}));
    valet().ai().mark = 1;
    select(no_skills);
    EXPECT_EQ(cell(), (stratum::cell_pos{1, 1})) << "a positive mark keeps it from walking";
}

TEST_F(ValetAction, ACompanionCatchingUpInASkillsOnlyPassAimsOnlyTowardTheRememberedPoint)
{
    // The party's point lies north; the foe stands south of the companion.
    for (const bool catching_up : {false, true}) {
        draw({"#######", "#.....#", "#..p..#", "#..c..#", "#..e..#", "#######"});
        data::capture_record_t& record = data::change_capture_record();
        record.catch_up = catching_up;
        record.own.cell = stratum::to_grid_no({3, 1});
        record.own.stamp = valet().ai().capture_mark_1 + 1;
        const double hp = floor.unit('e').get_hp();
        const std::int32_t result = select({.allowance = 1});
        EXPECT_EQ(result > 0, !catching_up);
        EXPECT_EQ(floor.unit('e').get_hp() < hp, !catching_up);
        EXPECT_EQ(cell(), (stratum::cell_pos{3, 3}));
    }
    data::change_capture_record() = {};
}

TEST_F(ValetAction, ACompanionBesideAFoeStrikesIt)
{
    draw({"#######", "#.....#", "#..p..#", "#..c..#", "#..e..#", "#######"});
    const double hp = floor.unit('e').get_hp();
    EXPECT_EQ(select(no_skills), 0) << "a pass without skills leaves the foe alone";
    EXPECT_EQ(floor.unit('e').get_hp(), hp);
    EXPECT_GT(select(), 0);
    EXPECT_LT(floor.unit('e').get_hp(), hp);
    const auto [own, races] = battle::logic::capture_stamps();
    EXPECT_EQ(valet().ai().capture_mark_1, own);
    EXPECT_EQ(valet().ai().capture_mark_2, races);
}

} // namespace
} // namespace orvane::test
