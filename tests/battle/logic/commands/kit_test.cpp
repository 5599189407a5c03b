#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/playback/log.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/kit/rule_test.h"
#include "battle/kit/stream_audit.h"
#include "battle/layout/rogue_map.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/clock.h"

#include <set>

using namespace orvane;
using namespace orvane::test;
using Strings = std::vector<std::string>;

namespace {

// The party's player at the west end, a strong foe two cells wide and a foe in the room, a trap
// and an item.
const Strings two_rooms{
    "###########",
    "#p..+++.F.#",
    "#...#.+...#",
    "#^.*#..e..#",
    "###########",
};

legend_t two_rooms_legend()
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01, .facing = 2, .seed = 0x0000000500000007ull};
    legend.units['e'] = {.race = 20, .side = 0x0100, .facing = 6, .hp = 3.0};
    legend.units['F'] = {.race = 190, .side = 0x0300};
    legend.lowers['^'] = {.race = -100};
    legend.lowers['*'] = {.race = 600, .count = 2};
    return legend;
}

class FixtureFloors : public RuleTest {};

TEST_F(FixtureFloors, AMapRoundTripsThroughTheBuiltFloor)
{
    const fixture_floor_t floor = build_fixture_floor(system(), two_rooms, two_rooms_legend());
    EXPECT_EQ(draw_fixture_map(system(), two_rooms_legend()), two_rooms);
    EXPECT_EQ(system().units.size(), 3u);
    EXPECT_EQ(system().lowers.entries.size(), 2u);
    const battle::unit::unit_t& player = floor.unit('p');
    EXPECT_EQ(player.area.x0, 1);
    EXPECT_EQ(player.area.y0, 1);
    EXPECT_EQ(player.dir, 2);
    EXPECT_EQ(player.seed_lo(), 7u);
    EXPECT_EQ(player.seed_hi(), 5u);
    EXPECT_EQ(floor.unit('e').get_hp(), 3.0);
    EXPECT_EQ(system().stratum_holder->floor()->room_count, 2u);
}

TEST_F(FixtureFloors, ALargerUnitCoversItsCellsAndIsDrawnAtItsNearCorner)
{
    const Strings rows{"#####", "#F..#", "#...#", "#####"};
    // By its row (two cells wide), and a one-cell row made larger by the legend.
    for (const legend_unit_t& entry : {legend_unit_t{.race = 190, .side = 0x0300}, legend_unit_t{.race = 40, .size = 2}}) {
        legend_t legend;
        legend.units['F'] = entry;
        const fixture_floor_t floor = build_fixture_floor(system(), rows, legend);
        EXPECT_EQ(floor.unit('F').area, (stratum::cell_box{1, 1, 3, 3})) << entry.race;
        EXPECT_EQ(draw_fixture_map(system(), legend), rows) << entry.race;
        system().units.clear();
    }
}

TEST_F(FixtureFloors, ALetterStandsInACorridorWhenItTouchesOneAndNoRoom)
{
    legend_t legend;
    legend.units['a'] = {.race = 20, .side = 0x0100};
    legend.units['b'] = {.race = 20, .side = 0x0100, .facing = 0};
    const std::pair<Strings, std::int32_t> cases[] = {
        {{"#######", "#.a+..#", "#######"}, ROGUE::Cell::kind_room},
        {{"#######", "#.+a+.#", "#######"}, ROGUE::Cell::kind_passage},
        {{"#######", "#.+ab.#", "#######"}, ROGUE::Cell::kind_passage},
        {{"#####", "#.#.#", "#+a+#", "#####"}, ROGUE::Cell::kind_passage},
    };
    for (const auto& [rows, kind] : cases) {
        SCOPED_TRACE(rows[1] + " " + rows[2]);
        const fixture_floor_t floor = build_fixture_floor(system(), rows, legend);
        const stratum::cell_box area = floor.unit('a').area;
        const ROGUE::CRogueMap& map = *system().stratum_holder->floor()->map;
        EXPECT_EQ(map.cells[std::size_t(area.y0 * map.floor_width + area.x0)].kind(), kind);
        EXPECT_EQ(draw_fixture_map(system(), legend), rows);
        system().units.clear();
    }
}

TEST_F(FixtureFloors, BadMapsAreRefusedWithTheirLineNamed)
{
    const legend_t legend = two_rooms_legend();
    const std::pair<Strings, const char*> cases[] = {
        {{"####", "#.q#", "####"}, "fixture map line 2: unknown letter 'q'"},
        {{"####", "#..#", "##F#"}, "fixture map line 3: unit 'F' reaches outside the floor"},
        {{"#####", "#F..#", "#.e.#", "#####"}, "fixture map line 3: unit 'e' stands on a cell of unit 'F'"},
        {{"#####", "#..#", "#####"}, "fixture map line 2: the row is 4 cells long, the first 5"},
    };
    for (const auto& [rows, message] : cases) {
        try {
            build_fixture_floor(system(), rows, legend);
            ADD_FAILURE() << message;
        } catch (const fixture_map_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST_F(FixtureFloors, TheStreamAuditCatchesADrawFromAStreamNotAllowed)
{
    data::dungeon_record_t& record = data::change_dungeon_record();
    const stream_audit_t audit;
    record.stream(data::stream_t::miss).next();
    record.stream(data::stream_t::miss).next();
    record.stream(data::stream_t::turn).next();
    program_random().next();
    presentation_random().next();
    EXPECT_EQ(audit.advanced(), (stream_steps_t{{"miss", 2}, {"turn", 1}, {"program", 1}, {"presentation", 1}}));
    EXPECT_EQ(audit.unexpected({{"miss", 2}, {"program", 1}, {"presentation", 1}}), "turn: 1 steps, none allowed\n");
    EXPECT_EQ(audit.unexpected({{"miss", 1}, {"turn", 1}, {"program", 1}, {"presentation", 1}, {"skill", 1}}),
              "miss: 2 steps, 1 allowed\nskill: 0 steps, 1 allowed\n");
    EXPECT_EQ(streams_drawn_by([] {}), stream_steps_t{});
}

TEST_F(FixtureFloors, SeedingGivesEveryStreamItsOwnStartAndTheSameSeedTheSameStart)
{
    const data::dungeon_record_t first = data::dungeon_record();
    const Xorshift::xorshift128_t program = program_random();
    seed_rule_state(default_seed);
    EXPECT_EQ(data::dungeon_record().streams[0].x, first.streams[0].x);
    EXPECT_EQ(program_random().w, program.w);
    std::set<std::uint32_t> starts;
    for (const auto& stream : first.streams)
        starts.insert(stream.x);
    EXPECT_EQ(starts.size(), data::stream_count);
    EXPECT_EQ(starts.count(0), 0u);
    seed_rule_state(2);
    EXPECT_NE(data::dungeon_record().streams[0].x, first.streams[0].x);
}

TEST_F(FixtureFloors, TheManualClockStandsStillUntilAdvanced)
{
    const double start = query_clock();
    clock.advance(1.5);
    EXPECT_EQ(query_clock() - start, 1.5);
}

TEST_F(FixtureFloors, TheResetHooksLeaveNoStateBetweenTwoTestsOfOneFixture)
{
    battle::logic::rules_port_t& default_port = battle::logic::rules_port();
    battle::logic::rules_port_t installed_port;
    const auto run = [&] {
        const fixture_floor_t floor = build_fixture_floor(system(), two_rooms, two_rooms_legend());
        std::string seen = std::to_string(floor.unit('e').unit_id) + " " + std::to_string(battle::act::log_sequence)
            + " " + std::to_string(battle::act::move_pace) + " " + std::to_string(stratum::grid_width) + " "
            + std::to_string(data::dungeon_record().streams[std::size_t(data::stream_t::miss)].x) + " "
            + std::to_string(query_clock()) + " " + std::to_string(battle::unit::next_reseed_steps()) + " "
            + std::to_string(&battle::logic::rules_port() == &default_port);
        battle::logic::install_rules_port(&installed_port);
        battle::act::log_sequence += 5;
        battle::act::move_pace = 1;
        data::change_dungeon_record().stream(data::stream_t::miss).next();
        clock.advance(2.0);
        return seen;
    };
    const std::string first = run();
    TearDown();
    clock.advance(-2.0);
    SetUp();
    EXPECT_EQ(run(), first);
}

TEST_F(FixtureFloors, ANewBattleSystemStartsTheLogSequenceAtOne)
{
    EXPECT_EQ(battle::act::log_sequence, 1u);
    battle::act::log_sequence = 9;
    TearDown();
    SetUp();
    EXPECT_EQ(battle::act::log_sequence, 1u);
}

TEST_F(FixtureFloors, AToppableOrderMadeForAUnitNamesItAndItsWaitScope)
{
    struct shown_t : battle::act::toppable_t {
        using toppable_t::toppable_t;
        battle::command_chain_ptr apply(battle::presentation_t&, battle::command_chain_ptr chain) override { return chain; }
    };
    const fixture_floor_t floor = build_fixture_floor(system(), two_rooms, two_rooms_legend());
    const shown_t order(floor.unit('e'), 2);
    EXPECT_EQ(order.unit, floor.unit('e').unit_id);
    EXPECT_EQ(order.wait_scope, 2);
    EXPECT_TRUE(order.units.empty());
    EXPECT_FALSE(order.continue_chain);
    EXPECT_TRUE(order.side_chain);
    EXPECT_TRUE(order.pending);
}

// An order holding suborders and a unit reference, as the later order classes do.
class held_unit_order_t : public battle::act::toppable_t {
public:
    battle::command_chain_ptr apply(battle::presentation_t&, battle::command_chain_ptr chain) override { return chain; }

    std::weak_ptr<battle::unit::unit_t> shown;
    suborder_list_t suborders;
};

TEST_F(FixtureFloors, AFixedFloorAndOrderListGiveAFixedDump)
{
    register_dump<held_unit_order_t>("held_unit_order_t", [](const held_unit_order_t& order, dump_fields_t& fields) {
        fields.unit("shown", order.shown).suborders(order.suborders);
    });
    const legend_t legend = two_rooms_legend();
    fixture_floor_t floor = build_fixture_floor(system(), two_rooms, legend);
    const std::int32_t foe = floor.unit('e').unit_id;

    order_list_t orders;
    orders.push_back(battle::act::make_log("The moss crawler attacks.", foe));
    ++battle::act::log_sequence;
    auto late = battle::act::make_log_now("It misses.", foe);
    late->delay = 0.3;
    orders.push_back(std::move(late));
    auto held = std::make_shared<held_unit_order_t>();
    held->units = {foe, floor.unit('p').unit_id};
    held->shown = std::dynamic_pointer_cast<battle::unit::unit_t>(system().units.at(std::uint32_t(foe)));
    held->suborders.push_back(
        std::make_unique<battle::act::actor_condition_so>(foe, std::vector<std::int32_t>{0x24000001}, std::vector<battle::aura_t>{{3, 0.5f}}, 1, 0));
    held->suborders.push_back(std::make_unique<battle::act::erase_actors_t>(foe, std::make_shared<int>(0), 1, 2));
    orders.push_back(held);
    orders.push_back(nullptr);
    orders.push_back(std::make_shared<battle::act::turnend_t>(false, true));
    // The strong foe leaves the floor before the list is dumped.
    auto gone = std::make_shared<held_unit_order_t>();
    gone->shown = floor.units.find('F')->second;
    system().units.erase(std::uint32_t(floor.unit('F').unit_id));
    floor.units.erase('F');
    orders.push_back(gone);

    std::string text = "floor\n";
    for (const std::string& row : draw_fixture_map(system(), legend))
        text += row + "\n";
    text += "orders\n" + dump_orders(orders);
    expect_golden(std::string(ORVANE_RULE_GOLDENS) + "/kit_order_dump.txt", text);
    EXPECT_NE(text.find("shown=(gone)"), std::string::npos);
}

} // namespace
