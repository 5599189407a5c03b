// One step of a unit: confusion and swerving on the step streams, the move itself, its order and
// what the player's steps notice.
#include "battle/logic/placement_rows.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/kit/stream_audit.h"
#include "battle/act/orders/movement_orders.h"
#include "battle/logic/steps/step_order.h"
#include "battle/system/world/floor_controller.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/rules/passives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::step_t;
using battle::logic::walk_mode;
using Lines = std::vector<std::string>;

constexpr std::int32_t confusion_row = 0x2C0000A0; // kind 26
constexpr std::int32_t swerve_row = 0x2C0000D0;  // kind 43
constexpr std::int32_t no_step_time_foe = 2095;

constexpr std::int32_t to_north = 0, to_east = 2, to_south = 4, to_west = 6;

// A floor controller that holds a command while `pending` is set.
class holding_controller_t : public battle::floor_controller_t {
public:
    bool is_ready() const override { return true; }
    bool can_accept() override { return true; }
    bool holds_repeat_request() const override { return pending; }
    bool pending = true;
};

// The btConfig chances of a confused step: turned aside (32), the step lost (33).
void write_confusion_chances(const char* redirect, const char* swallow)
{
    write_config_entries({{32, redirect}, {33, swallow}});
}

std::string describe(const battle::act::order_t& order)
{
    const auto& move = dynamic_cast<const battle::act::move_t&>(order);
    std::ostringstream line;
    line << "move " << move.unit << " to " << move.cell[0] << ',' << move.cell[1] << " facing " << move.direction
         << " time " << move.step_time << " player " << move.is_player << " valet " << move.is_valet << " noticed "
         << move.track << " pace " << move.pace_kind << " regard " << move.regard_unit;
    return line.str();
}

class StepOrder : public RuleTest {
protected:
    void TearDown() override
    {
        restore_fixture_config();
        RuleTest::TearDown();
    }

    void draw(const std::vector<std::string>& rows)
    {
        legend_t legend;
        legend.units['p'] = {.race = 20, .side = 0x01, .facing = to_north};
        legend.units['c'] = {.race = 20, .side = 0x02, .facing = to_north};
        legend.units['f'] = {.race = plain_foe, .side = 0x100, .facing = to_north};
        legend.units['z'] = {.race = no_step_time_foe, .side = 0x100, .facing = to_north};
        legend.lowers['*'] = {.race = potion};
        floor = build_fixture_floor(system(), rows, legend);
    }
    battle::unit::unit_t& unit(char letter) { return floor.unit(letter); }
    static void give(battle::unit::unit_t& unit, std::int32_t passive)
    {
        unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{passive}), 1.0);
    }
    bool step(char letter, step_t request) { return battle::logic::move_unit(orders, unit(letter), request); }
    stratum::cell_pos cell(char letter) { return {unit(letter).area.x0, unit(letter).area.y0}; }
    void hold_command()
    {
        system().controller = controller;
    }

    fixture_floor_t floor;
    battle::logic::order_list_t orders;
    std::shared_ptr<holding_controller_t> controller = std::make_shared<holding_controller_t>();
};

TEST_F(StepOrder, AStepMovesTheBoxAtOnceAndAppendsItsOrder)
{
    draw({"#######", "#.....#", "#..f..#", "#.c.z.#", "#######"});
    const auto drawn = streams_drawn_by([&] {
        EXPECT_TRUE(step('f', {.direction = to_east}));
        EXPECT_TRUE(step('c', {.mode = walk_mode::ground, .direction = to_north + 1}));
        EXPECT_TRUE(step('z', {.direction = to_south - 1}));
    });
    EXPECT_EQ(drawn, stream_steps_t{});
    EXPECT_EQ(unit('f').area, (stratum::cell_box{4, 2, 5, 3}));
    EXPECT_EQ(unit('f').dir, to_east);
    ASSERT_EQ(orders.size(), 3u);
    // Row byte 24 in frames: 15 is half a second; a row without a step time gives NaN.
    EXPECT_EQ(describe(*orders[0]), "move " + std::to_string(unit('f').unit_id) +
                                        " to 4,2 facing 2 time 0.5 player 0 valet 0 noticed 0 pace 0 regard 0");
    EXPECT_EQ(describe(*orders[1]), "move " + std::to_string(unit('c').unit_id) +
                                        " to 3,2 facing 1 time 0.5 player 0 valet 1 noticed 0 pace 1 regard 0");
    EXPECT_EQ(describe(*orders[2]), "move " + std::to_string(unit('z').unit_id) +
                                        " to 5,4 facing 3 time nan player 0 valet 0 noticed 0 pace 0 regard 0");
}

TEST_F(StepOrder, BadDirectionsAndStepsOffTheFloorChangeNothing)
{
    draw({"f...", "...."});
    for (const std::int32_t direction : {-1, 9, 100}) {
        EXPECT_FALSE(step('f', {.direction = direction})) << direction;
    }
    EXPECT_FALSE(step('f', {.direction = to_north}));
    EXPECT_FALSE(step('f', {.direction = to_west}));
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(cell('f'), (stratum::cell_pos{0, 0}));
    EXPECT_EQ(unit('f').dir, to_north);
    // A step in place faces no direction and stays.
    EXPECT_TRUE(step('f', {.direction = 8}));
    EXPECT_EQ(cell('f'), (stratum::cell_pos{0, 0}));
    EXPECT_EQ(unit('f').dir, 8);
}

TEST_F(StepOrder, AConfusedUnitTurnsAsideToTheFirstOpenDirectionButNeverItsFacing)
{
    write_confusion_chances("1.0", "0.0");
    // South, south-west and west are open; the foe faces west.
    draw({"#####", "#.f##", "#..##", "#####"});
    give(unit('f'), confusion_row);
    std::set<std::int32_t> taken;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        unit('f').area = {2, 1, 3, 2};
        unit('f').dir = to_west;
        // One draw of the start direction; the certain and the impossible chance draw nothing.
        EXPECT_EQ(streams_drawn_by([&] { EXPECT_TRUE(step('f', {.direction = to_east})); }),
                  (stream_steps_t{{"step_second", 1}}));
        taken.insert(unit('f').dir);
    }
    // From a start of 5 south-west; from any other start the walk round the directions meets
    // south first, west being skipped.
    EXPECT_EQ(taken, (std::set<std::int32_t>{to_south, to_south + 1}));
}

TEST_F(StepOrder, AConfusedUnitWithEveryOtherWayShutStepsAsAsked)
{
    write_confusion_chances("1.0", "0.0");
    draw({"#####", "#.f##", "#####"});
    give(unit('f'), confusion_row);
    unit('f').dir = to_west;
    // Only west is open, and west is its facing: the wanted direction stays.
    EXPECT_TRUE(step('f', {.direction = to_south}));
    EXPECT_EQ(unit('f').dir, to_south);
}

TEST_F(StepOrder, ConfusionMayLoseTheStepAndSkipsThePlayersStepWhileACommandWaits)
{
    write_confusion_chances("1.0", "1.0");
    draw({"#####", "#.p.#", "#.f.#", "#####"});
    give(unit('f'), confusion_row);
    give(unit('p'), confusion_row);
    EXPECT_EQ(streams_drawn_by([&] { EXPECT_TRUE(step('f', {.direction = to_east})); }), stream_steps_t{});
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(cell('f'), (stratum::cell_pos{2, 2}));

    hold_command();
    EXPECT_EQ(streams_drawn_by([&] { EXPECT_TRUE(step('p', {.direction = to_east})); }), stream_steps_t{});
    EXPECT_EQ(cell('p'), (stratum::cell_pos{3, 1}));
    // The player's step while a command waits plays at the third pace and notices nothing.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(dynamic_cast<const battle::act::move_t&>(*orders[0]).pace_kind, 2);
}

TEST_F(StepOrder, SwervingStepsBesideTheWayUnlessTheStepNeverSwerves)
{
    draw({"#####", "#...#", "#.f.#", "#...#", "#####"});
    // A forced step is not confused, so the swerve is tried.
    give(unit('f'), confusion_row);
    give(unit('f'), swerve_row);
    const auto swerve = [&](walk_mode mode) {
        unit('f').area = {2, 2, 3, 3};
        return streams_drawn_by([&] { EXPECT_TRUE(step('f', {.mode = mode, .direction = to_north, .forced = true})); });
    };
    const auto swerved = [&] { return unit('f').dir == to_north + 1 || unit('f').dir == to_west + 1; };

    // A brisk step swerves without the first roll: only the side is drawn.
    EXPECT_EQ(swerve(walk_mode::brisk), (stream_steps_t{{"step_second", 2}}));
    EXPECT_TRUE(swerved());
    // A ground step never swerves.
    EXPECT_EQ(swerve(walk_mode::ground), stream_steps_t{});
    EXPECT_EQ(unit('f').dir, to_north);
    // A plain step rolls first; the side is drawn only when it swerves.
    for (int i = 0; i < 8; ++i) {
        const stream_steps_t drawn = swerve(walk_mode::plain);
        EXPECT_EQ(drawn.at("step_first"), 2);
        EXPECT_EQ(drawn.count("step_second") != 0, swerved());
    }
}

TEST_F(StepOrder, ASwervingCompanionKeepsBesideThePlayer)
{
    // North-west of c is beside the player, north-east is not.
    draw({"######", "#....#", "#pc..#", "#....#", "######"});
    give(unit('c'), swerve_row);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        unit('c').area = {2, 2, 3, 3};
        EXPECT_TRUE(step('c', {.mode = walk_mode::brisk, .direction = to_north}));
        EXPECT_EQ(unit('c').dir, 7);
    }
}

TEST_F(StepOrder, ThePlayersStepNoticesItemsUnlessACommandWaitsOrTheOptionIsSet)
{
    draw({"#######", "#.p*..#", "#.....#", "#######"});
    const std::int32_t player = unit('p').unit_id;
    struct case_t {
        const char* name;
        bool pending;
        bool skip;
        bool noticed;
        std::int32_t pace;
    } const cases[] = {
        {"onto the item", false, false, true, 0},
        {"onto the item while a command waits", true, false, false, 2},
        {"onto the item with the fast-turn option", false, true, false, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        orders.clear();
        unit('p').area = {2, 1, 3, 2};
        controller->pending = c.pending;
        hold_command();
        EXPECT_TRUE(step('p', {.direction = to_east, .skip_notices = c.skip}));
        ASSERT_EQ(orders.size(), 1u);
        const auto& move = dynamic_cast<const battle::act::move_t&>(*orders[0]);
        EXPECT_EQ(move.track, c.noticed);
        EXPECT_EQ(move.pace_kind, c.pace);
        EXPECT_EQ(move.regard_unit, player);
        EXPECT_TRUE(move.is_player);
    }
}

TEST_F(StepOrder, ThePlayerNoticesWhatLiesAheadAndAFoeBesideTheWayOnce)
{
    draw({"#########", "#p......#", "#.......#", "#....f..#", "#########"});
    struct case_t {
        stratum::cell_box from;
        std::int32_t direction;
        bool noticed;
    } const cases[] = {
        {{1, 1, 2, 2}, to_east, false}, // nothing near (2,1)
        {{2, 1, 3, 2}, to_east, false}, // (3,1): the foe at (5,3) is two rows off
        {{3, 2, 4, 3}, to_east, true},  // (4,2): the foe is beside the way
        {{4, 2, 5, 3}, to_west, true},  // the remembered foe is still near
    };
    for (const case_t& c : cases) {
        orders.clear();
        unit('p').area = c.from;
        EXPECT_TRUE(step('p', {.direction = c.direction}));
        EXPECT_EQ(dynamic_cast<const battle::act::move_t&>(*orders.at(0)).track, c.noticed) << c.from.x0;
    }
    EXPECT_EQ(battle::logic::noticed_unit().lock(), floor.shared_unit('f'));
}

TEST_F(StepOrder, ASeededConfusedFoeGivesAFixedWalk)
{
    draw({"#######", "#.....#", "#..f..#", "#.....#", "#######"});
    give(unit('f'), confusion_row);
    seed_rule_state(86);
    Lines walk;
    const auto drawn = streams_drawn_by([&] {
        for (const std::int32_t direction : {to_east, to_south, to_west, to_west, to_north, to_east, to_south, to_east}) {
            step('f', {.direction = direction});
        }
    });
    for (const auto& order : orders) {
        const std::string line = describe(*order);
        walk.push_back(line.substr(line.find(" to ") + 1));
    }
    // Eight redirection rolls (two outputs each); five steps turned aside, two of them lost.
    const Lines expected{
        "to 3,3 facing 4 time 0.5 player 0 valet 0 noticed 0 pace 0 regard 0",
        "to 2,2 facing 7 time 0.5 player 0 valet 0 noticed 0 pace 0 regard 0",
        "to 1,2 facing 6 time 0.5 player 0 valet 0 noticed 0 pace 0 regard 0",
        "to 2,2 facing 2 time 0.5 player 0 valet 0 noticed 0 pace 0 regard 0",
        "to 2,3 facing 4 time 0.5 player 0 valet 0 noticed 0 pace 0 regard 0",
        "to 3,2 facing 1 time 0.5 player 0 valet 0 noticed 0 pace 0 regard 0",
    };
    EXPECT_EQ(walk, expected);
    EXPECT_EQ(drawn, (stream_steps_t{{"step_first", 16}, {"step_second", 13}}));
}

} // namespace
} // namespace orvane::test
