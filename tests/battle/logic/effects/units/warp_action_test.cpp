// The warp of a skill: the party gathered and travelling together, the destinations of each
// mode, the fallback to a free spot, the lines, and the computer's judgement of warp rows.
#include "battle/act/parts/warp_suborders.h"
#include "battle/kit/passive_giving.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/units/warp_action.h"
#include "battle/logic/effects/units/warp_destinations.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/action_test.h"
#include "battle/logic/placement_rows.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;
using stratum::cell_pos;

namespace {

constexpr std::int32_t warp_trap = 2082;  // object kind 4
constexpr std::int32_t shelter = 2011;    // object kind 4, trap kind 5
constexpr std::int32_t anchor_trap = 2012; // trap kind 2
constexpr std::int32_t in_reach_condition = 0x24000033;
constexpr std::int32_t companions_stay_condition = 0x24000021;

const std::string wall(20, '#');

// 'a' the player acts; 'c' and 'd' are companions (tracked in that order), 'x' a fallen one;
// 'f' and 'g' are foes.
legend_t warp_party_legend()
{
    legend_t legend;
    legend.units['a'] = {.race = 10, .side = 0x01};
    legend.units['c'] = {.race = 20, .side = 0x02};
    legend.units['d'] = {.race = 20, .side = 0x02};
    legend.units['x'] = {.race = 20, .side = 0x02, .hp = 0.0};
    legend.units['f'] = {.race = orvane::test::plain_foe, .side = 0x0100};
    legend.units['g'] = {.race = orvane::test::plain_foe, .side = 0x0100};
    legend.lowers['w'] = {.race = warp_trap};
    legend.lowers['s'] = {.race = shelter};
    legend.lowers['t'] = {.race = 2080}; // a plain trap
    return legend;
}

class Warps : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        logic::install_game_rules();
        skill_row.effect_kind = 7;
    }

    void build_floor(const std::vector<std::string>& rows)
    {
        build(rows, warp_party_legend());
        std::int32_t order_key = 10;
        for (const char letter : {'c', 'd', 'x'})
            if (floor.units.count(letter))
                system().chain.entries[{order_key++, false}] = floor.shared_unit(letter);
    }

    // One target of a fresh warp, with its subject appended to the order.
    bool warp(char letter, std::int32_t mode)
    {
        skill_row.values[0] = mode;
        logic::warp_t action(context(), skill_row);
        const auto target = state_of(letter);
        act::subject_t& subject = order->subjects.emplace_back(floor.unit(letter));
        return action.run(subject, *target);
    }

    cell_pos at(char letter) const { return logic::unit_corner(floor.unit(letter)); }
    cell_pos lower_at(char letter) const
    {
        const battle::unit::lower_t& object = *floor.lowers.find(letter)->second;
        return {object.x, object.z};
    }
    static data::stream_t warp_stream() { return data::stream_t::warp; }
    static Xorshift::xorshift_t<32> stream() { return data::dungeon_record().streams[std::size_t(warp_stream())]; }

    std::size_t warped_foe_suborders() const
    {
        return std::size_t(std::count_if(order->suborders.begin(), order->suborders.end(), [](const auto& suborder) {
            return dynamic_cast<const act::warped_foe_so*>(suborder.get()) != nullptr;
        }));
    }
};

TEST_F(Warps, ThePartyJoinsPlayerFirstAndTheFallenStayBehind)
{
    build_floor({wall, "#a.c.d.x.f.g.......#", "#..................#", wall});
    logic::warp_t action(context(), skill_row);
    logic::unit_states_t targets;
    targets.push_back(state_of('f'));
    targets.push_back(state_of('d'));
    targets.push_back(state_of('g'));
    EXPECT_TRUE(action.global_before_compute(targets));
    std::string order_of;
    for (const auto& target : targets)
        for (const auto& [letter, unit] : floor.units)
            if (unit == target->unit)
                order_of += letter;
    EXPECT_EQ(order_of, "acdfg");

    // Foes alone gather nobody.
    logic::unit_states_t foes;
    foes.push_back(state_of('g'));
    EXPECT_TRUE(action.global_before_compute(foes));
    EXPECT_EQ(foes.size(), 1u);
    logic::unit_states_t fallen;
    fallen.push_back(state_of('x'));
    floor.unit('a').set_hp(0.0, false);
    floor.unit('c').set_hp(0.0, false);
    floor.unit('d').set_hp(0.0, false);
    EXPECT_FALSE(action.global_before_compute(fallen));
}

TEST_F(Warps, LaterMembersLandBesideOneWarpedBeforeBehindTheirFacing)
{
    build_floor({wall, "#ac.t..............#", "#..................#", "#.............w....#", wall});
    // The player stands on a hidden trap: the next sight pass is to show it.
    auto& hidden = dynamic_cast<battle::unit::ltrap_t&>(*floor.lowers.find('t')->second);
    hidden.ext = true;
    floor.unit('a').area = stratum::cell_box::single(lower_at('t'));

    EXPECT_TRUE(warp('a', logic::warp_mode::traps));
    EXPECT_EQ(at('a'), lower_at('w'));
    ASSERT_TRUE(floor.unit('a').pc().one_shot_ids);
    EXPECT_TRUE(floor.unit('a').pc().one_shot_ids->contains(hidden.unit_id));

    // 'c' faces south (4): the cell north of the player comes first.
    const std::size_t lines = order->suborders.size();
    EXPECT_TRUE(warp('c', logic::warp_mode::traps));
    EXPECT_EQ(at('c'), (cell_pos{lower_at('w').x, lower_at('w').y - 1}));
    EXPECT_EQ(order->subjects.back().second_area, act::area_of(floor.unit('c').area));
    EXPECT_EQ(order->suborders.size(), lines); // a follower is not announced
}

TEST_F(Warps, OnlyTheMostDistantClassOfCandidatesRemains)
{
    const stratum::cell_box area = stratum::cell_box::single({0, 0});
    struct case_t {
        std::vector<std::int32_t> distances;
        std::vector<std::int32_t> kept;
    };
    const case_t cases[] = {
        {{2, 5, 9}, {9}}, {{9, 2, 7}, {9, 7}}, {{2, 5}, {5}}, {{2, 3}, {2, 3}}, {{1}, {1}}, {{}, {}},
    };
    for (const case_t& c : cases) {
        std::vector<cell_pos> candidates;
        for (const std::int32_t d : c.distances)
            candidates.push_back({d, 0});
        logic::prefer_distant_cells(candidates, area);
        std::vector<std::int32_t> kept;
        for (const cell_pos cell : candidates)
            kept.push_back(cell.x);
        EXPECT_EQ(kept, c.kept) << ::testing::PrintToString(c.distances);
    }
    // A larger unit counts from its nearest corner.
    std::vector<cell_pos> candidates{{6, 0}, {9, 0}};
    logic::prefer_distant_cells(candidates, {0, 0, 3, 3});
    EXPECT_EQ(candidates, (std::vector<cell_pos>{{9, 0}}));
}

TEST_F(Warps, AShelteredTargetStaysAndOneOnTheOnlyAnchorToo)
{
    build_floor({wall, "#a...s.............#", "#..................#", "#....f.............#", wall});
    floor.unit('f').area = stratum::cell_box::single(lower_at('s'));
    EXPECT_FALSE(warp('f', logic::warp_mode::traps));
    EXPECT_EQ(at('f'), lower_at('s'));

    // The player on the floor's anchor: its own cell fits, so it stays and its arrival there is
    // to be handled again.
    battle::spawn_floor_object(system(), info::find_unitinf(anchor_trap), at('a'), battle::warp_mark_low, 0,
                               nullptr, false);
    system().handled_cell = stratum::to_grid_no(at('a'));
    const cell_pos before = at('a');
    EXPECT_TRUE(warp('a', logic::warp_mode::anchor));
    EXPECT_EQ(at('a'), before);
    EXPECT_EQ(system().handled_cell, -1);
}

TEST_F(Warps, WithoutDestinationsTheTargetLandsOnAFreeSpotAway)
{
    for (const std::int32_t mode : {logic::warp_mode::traps, logic::warp_mode::anchor, 0, info::unset_int}) {
        SCOPED_TRACE(mode);
        build_floor({wall, "#a.................#", "#..................#", "#........f.........#", wall});
        const stratum::cell_box before = floor.unit('f').area;
        const Xorshift::xorshift_t<32> warp_words = stream();
        EXPECT_TRUE(warp('f', mode));
        EXPECT_GT(stratum::corner_step_distance(before, floor.unit('f').area), 3);
        EXPECT_EQ(stream().x, warp_words.x); // no draw among candidates
        EXPECT_EQ(warped_foe_suborders(), 1u);
    }
}

TEST_F(Warps, SeveralDestinationsAreDrawnOnTheWarpStream)
{
    build_floor({wall, "#a.................#", "#..........w.......#", "#..............w...#", wall});
    Xorshift::xorshift_t<32> expected = stream();
    const std::uint32_t index = expected.next() % 2;
    const cell_pos cells[] = {{11, 2}, {15, 3}};
    EXPECT_TRUE(warp('a', logic::warp_mode::traps));
    EXPECT_EQ(at('a'), cells[index]);
    EXPECT_EQ(stream().x, expected.x);
}

TEST_F(Warps, AnOccupiedDestinationGivesTheFreeCellsAroundIt)
{
    // The foe stands on the only trap: the free cells of the square of radius 1 around it, in
    // cell order (the row below is wall), are drawn on the warp stream.
    build_floor({wall, "#a.................#", "#..................#", "#..........g.......#", wall});
    battle::spawn_floor_object(system(), info::find_unitinf(warp_trap), at('g'), 0, 0, nullptr, false);
    const std::vector<cell_pos> square{{10, 2}, {11, 2}, {12, 2}, {10, 3}, {12, 3}};
    Xorshift::xorshift_t<32> expected = stream();
    const std::uint32_t index = expected.next() % std::uint32_t(square.size());
    EXPECT_TRUE(warp('a', logic::warp_mode::traps));
    EXPECT_EQ(at('a'), square[index]);
}

TEST_F(Warps, TheLineTellsWhoWarpedAndHow)
{
    set_log_texts({{169, "169"}, {170, "170"}, {196, "196"}, {270, "270"}});
    struct case_t {
        const char* what;
        char target;
        std::int32_t variant;
        bool suppressed;
        const char* line;
    };
    const case_t cases[] = {
        {"self, variant 2", 'a', 2, false, "196"},
        {"self, variant 3", 'a', 3, false, "270"},
        {"self, variant texts suppressed", 'a', 3, true, "170"},
        {"self, plain", 'a', 0, false, "170"},
        {"another unit", 'f', 2, false, "170"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        build_floor({wall, "#a.................#", "#..................#", "#........f.........#", wall});
        skill_row.param = c.variant;
        skill_row.flags[85 - 80] = c.suppressed ? 0x02 : 0;
        EXPECT_TRUE(warp(c.target, 0));
        EXPECT_EQ(log_messages(), std::vector<std::string>{c.line});
    }
    // A foe warping itself away.
    legend_t legend = warp_party_legend();
    legend.units['a'] = {.race = orvane::test::plain_foe, .side = 0x0100};
    build({wall, "#a.................#", "#..................#", "#........f.........#", wall}, legend);
    skill_row.param = 0;
    EXPECT_TRUE(warp('a', 0));
    EXPECT_EQ(log_messages(), std::vector<std::string>{"169"});
    EXPECT_EQ(warped_foe_suborders(), 1u);
}

TEST_F(Warps, AChosenObjectSpeaksForTheFirstVariant)
{
    build_floor({wall, "#a.................#", "#..................#", "#........f.........#", wall});
    command.target_object = floor.shared_unit('f');
    skill_row.param = 1;
    EXPECT_TRUE(warp('f', 0));
    EXPECT_EQ(order->subjects.back().ids, (std::vector<std::int32_t>{13}));
    skill_row.param = 2;
    EXPECT_TRUE(warp('f', 0));
    EXPECT_TRUE(order->subjects.back().ids.empty());
}

TEST_F(Warps, TheComputerJudgesWarpRows)
{
    build_floor({wall, "#a.c.d.f.g.........#", wall});
    const logic::class_test_t* judge = logic::class_test(7);
    ASSERT_NE(judge, nullptr);
    battle::unit::unit_t& player = floor.unit('a');
    battle::unit::unit_t& c = floor.unit('c');
    battle::unit::unit_t& d = floor.unit('d');
    battle::unit::unit_t& f = floor.unit('f');
    battle::unit::unit_t& g = floor.unit('g');
    const auto judged = [&](battle::unit::unit_t& user, const battle::unit::unit_t& candidate) {
        return (*judge)(user, candidate, skill_row);
    };
    const auto into_pinch = [](battle::unit::unit_t& unit) {
        unit.set_hp(0.5, false); // the fixture's units are too small for a pinch at 1 HP
        ASSERT_TRUE(unit.is_in_pinch());
    };
    // Same side: a candidate in a pinch is warped to safety; companions also when the player is.
    EXPECT_EQ(judged(f, g), 2);
    into_pinch(g);
    EXPECT_EQ(judged(f, g), 0);
    EXPECT_EQ(judged(c, d), 2);
    EXPECT_EQ(judged(player, c), 2);
    into_pinch(player);
    EXPECT_EQ(judged(c, d), 0);
    EXPECT_EQ(judged(player, c), 2); // the player is no companion
    // A foe warps the party away whenever it can.
    EXPECT_EQ(judged(f, c), 0);
    // The party warps foes away, unless a living companion keeps them or, with the player out of
    // a pinch, the foe holds a condition that keeps it within reach.
    EXPECT_EQ(judged(c, f), 0);
    give_passive(f, in_reach_condition);
    EXPECT_EQ(judged(c, f), 0); // the player is in a pinch
    player.set_hp(player.get_max_hp(), false);
    EXPECT_EQ(judged(c, f), 2);
    give_passive(g, companions_stay_condition);
    EXPECT_EQ(judged(c, g), 0); // a foe's condition does not count
    give_passive(d, companions_stay_condition);
    EXPECT_EQ(judged(c, g), 2);
    d.set_hp(0.0, false);
    EXPECT_EQ(judged(c, g), 0);
}

} // namespace
