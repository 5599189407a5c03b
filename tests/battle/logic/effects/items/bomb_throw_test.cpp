#include "battle/act/action/action.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/items/bomb_throw.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/action_test.h"
#include "battle/logic/effects/companions/arrival_watch.h"
#include "battle/logic/effects/companions/companion_rows.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t bomb_kind = plain_kind;
constexpr std::int32_t inert_kind = 1011;

// The larger of the column and row differences between the units' corners.
std::int32_t steps_between(const battle::unit::unit_t& a, const battle::unit::unit_t& b)
{
    return std::max(std::abs(a.area.x0 - b.area.x0), std::abs(a.area.y0 - b.area.y0));
}

// 'a', an enemy, throws; 'p' is the player, 'i' an inert enemy, 'n' an inert unit of no side.
class BombThrow : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        logic::install_game_rules();
        set_log_texts({{205, "<unit> throws <str>"}});
        battle::bt_text_table().groups[battle::bt_text_name_group].texts[bomb_kind] = "bomb";
        legend.units['a'] = {.race = 20, .side = 0x0100};
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['i'] = {.race = inert_kind, .side = 0x0100};
        legend.units['n'] = {.race = inert_kind, .side = 0};
        skill_row.effect_kind = 45;
        aim(bomb_kind, 0, 1, 0);
    }

    void place(const std::vector<std::string>& rows)
    {
        // The units of an earlier floor would stand in the way.
        system().units.clear();
        build(rows, legend);
        watch.note(system());
    }

    static std::vector<std::string> room()
    {
        return {"###########", "#.........#", "#.........#", "#.........#", "#.........#", "#....a...p#",
                "#.........#", "#.........#", "#.........#", "#.........#", "###########"};
    }

    void aim(std::int32_t kind, std::int32_t lowest, std::int32_t highest, std::int32_t nearest)
    {
        skill_row.param = kind;
        skill_row.values[0] = lowest;
        skill_row.values[1] = highest;
        skill_row.values[3] = nearest;
    }

    static Xorshift::xorshift_t<32>& spawn_stream()
    {
        return data::change_dungeon_record().stream(data::stream_t::spawn);
    }

    bool throw_bombs()
    {
        logic::take_bomb_t action(context(), skill_row);
        logic::unit_states_t targets;
        return action.global_before_compute(targets);
    }

    std::vector<battle::unit::unit_t*> thrown() const { return watch.arrived(system()); }

    // A single throw on a fresh floor with the spawn stream at `seed`: the unit thrown. The floor's
    // units are made again, so read them after the throw.
    const battle::unit::unit_t& throw_one(const std::vector<std::string>& rows, std::uint32_t seed,
                                          std::optional<double> inert_hp = std::nullopt)
    {
        place(rows);
        if (inert_hp)
            floor.unit('i').set_hp(*inert_hp, false);
        spawn_stream().x = seed;
        EXPECT_TRUE(throw_bombs());
        const auto units = thrown();
        if (units.size() != 1u)
            throw std::runtime_error("expected one unit thrown, got " + std::to_string(units.size()));
        return *units.front();
    }

    legend_t legend;
    arrival_watch_t watch;
};

TEST_F(BombThrow, TheNumberOfThrowsIsTheHighestUnlessTheLowestIsBelowIt)
{
    struct case_t {
        std::int32_t lowest;
        std::int32_t highest;
        std::int32_t throws;
    } const cases[] = {
        {5, 2, 2},   // the lowest above: the highest alone
        {3, 3, 3},   // equal
        {0, 0, 1},   // at least one
        {-4, -1, 1}, // drawn below one, then one
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + " " + std::to_string(c.highest));
        place(room());
        aim(bomb_kind, c.lowest, c.highest, 0);
        EXPECT_TRUE(throw_bombs());
        EXPECT_EQ(std::int32_t(thrown().size()), c.throws);
    }
    // An unset lowest reads 0, below the highest: drawn from 0-4, then at least one.
    place(room());
    aim(bomb_kind, INT_MIN, 4, 0);
    Xorshift::xorshift_t<32> draws = spawn_stream();
    const std::size_t expected = std::max(uniform_below(draws, 5), 1u);
    EXPECT_TRUE(throw_bombs());
    EXPECT_EQ(thrown().size(), expected);
}

TEST_F(BombThrow, ARangeOfThrowsIsTheFirstDrawOfACopyAndTheStreamMovesOneStep)
{
    aim(bomb_kind, 1, 3, 0);
    std::set<std::size_t> seen;
    for (const std::uint32_t seed : {0x1234u, 0x9876u, 0x2468ACEu, 0x13579BDu, 0x55AA55u, 0x0F0F0Fu}) {
        SCOPED_TRACE(seed);
        place(room());
        spawn_stream().x = seed;
        Xorshift::xorshift_t<32> draws(seed);
        const std::size_t expected = 1 + uniform_below(draws, 3);
        Xorshift::xorshift_t<32> after(seed);
        after.next();
        const stream_steps_t drawn = streams_drawn_by([&] { EXPECT_TRUE(throw_bombs()); });
        EXPECT_EQ(drawn, (stream_steps_t{{"spawn", 1}})) << "one step, whatever was drawn from the copy";
        EXPECT_EQ(spawn_stream().x, after.x);
        EXPECT_EQ(thrown().size(), expected);
        seen.insert(thrown().size());
    }
    EXPECT_GT(seen.size(), 1u) << "the seeds should show more than one count";
}

TEST_F(BombThrow, TheNearestCellsAreTakenFirstAndTheNearestDistanceGathersNearerCells)
{
    // Without a nearest distance a single throw lands beside the thrower; with 3 every cell up to
    // three steps away competes, and none further.
    const std::uint32_t seeds[] = {1u, 77u, 4242u, 0xBEEFu, 0xC0FFEEu, 0x31337u};
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        const battle::unit::unit_t& bomb = throw_one(room(), seed);
        EXPECT_EQ(steps_between(floor.unit('a'), bomb), 1);
    }
    aim(bomb_kind, 0, 1, 3);
    std::set<std::int32_t> distances;
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        const battle::unit::unit_t& bomb = throw_one(room(), seed);
        const std::int32_t distance = steps_between(floor.unit('a'), bomb);
        EXPECT_GE(distance, 1);
        EXPECT_LE(distance, 3);
        distances.insert(distance);
    }
    EXPECT_TRUE(distances.contains(2) || distances.contains(3)) << "nearer cells join the group, not the only ones";
}

TEST_F(BombThrow, ThrownUnitsNeverShareACellAndAvoidEachOthersRing)
{
    // One group for the whole room; six throws.
    aim(bomb_kind, 6, 6, 20);
    place(room());
    ASSERT_TRUE(throw_bombs());
    const auto units = thrown();
    ASSERT_EQ(units.size(), 6u);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->race->id, bomb_kind);
        for (const char letter : {'a', 'p'})
            EXPECT_GT(steps_between(floor.unit(letter), *units[i]), 0);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(steps_between(*units[i], *units[j]), 1)
                << "units " << i << " and " << j << " stand side by side";
    }
}

TEST_F(BombThrow, CellsBesideALivingInertUnitAreAvoidedUntilNoOtherIsLeft)
{
    // Beside 'a': five cells, two of them beside the inert 'i'.
    const std::vector<std::string> beside_inert = {"#########", "#.......#", "#a......#", "#.......#", "#i......#",
                                                   "#########"};
    const std::uint32_t seeds[] = {3u, 99u, 1000u, 0xABCDu, 0x7777u, 0x123456u, 5u, 6u, 7u, 8u};
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        const battle::unit::unit_t& bomb = throw_one(beside_inert, seed);
        EXPECT_EQ(steps_between(floor.unit('a'), bomb), 1);
        EXPECT_GT(steps_between(floor.unit('i'), bomb), 1);
    }
    // A fallen inert unit blocks nothing.
    EXPECT_TRUE(std::ranges::any_of(seeds, [&](std::uint32_t seed) {
        const battle::unit::unit_t& bomb = throw_one(beside_inert, seed, 0.0);
        return steps_between(floor.unit('i'), bomb) == 1;
    })) << "no throw landed beside the fallen inert unit";
    // Every cell beside 'a' is beside 'n' too (an inert unit of no side blocks as well): one is
    // taken all the same.
    const std::vector<std::string> cornered = {"#########", "#an.....#", "#.......#", "#.......#", "#########"};
    const battle::unit::unit_t& bomb = throw_one(cornered, 1u);
    EXPECT_EQ(steps_between(floor.unit('a'), bomb), 1);
}

TEST_F(BombThrow, TheOrderRecordsEachThrowAndTheLineFollowsTheArrivals)
{
    aim(bomb_kind, 3, 3, 0);
    place(room());
    ASSERT_TRUE(throw_bombs());
    const auto units = thrown();
    ASSERT_EQ(units.size(), 3u);
    ASSERT_TRUE(order->thrown_units);
    const act::thrown_unit_list_t& record = *order->thrown_units;
    const battle::unit::unit_t& thrower = floor.unit('a');
    EXPECT_EQ(record.origin[0], float(thrower.area.x0)) << "a one-cell box centres on its cell";
    EXPECT_EQ(record.origin[1], float(thrower.area.y0));
    ASSERT_EQ(record.entries.size(), 3u);
    std::set<const void*> tokens;
    for (std::size_t k = 0; k < units.size(); ++k) {
        const act::thrown_unit_t& entry = record.entries[k];
        EXPECT_EQ(entry.unit_id, units[k]->unit_id);
        EXPECT_EQ(entry.cell, (std::array<std::int32_t, 2>{units[k]->area.x0, units[k]->area.y0}));
        ASSERT_TRUE(entry.token);
        tokens.insert(entry.token.get());
        EXPECT_FALSE(entry.handle.owner_before(record.entries[0].handle) ||
                     record.entries[0].handle.owner_before(entry.handle))
            << "one handle for the use";
        // Thrown units may act this turn, but take no effect of it.
        EXPECT_FALSE(units[k]->ai().turn_hold_1);
        EXPECT_TRUE(units[k]->ai().effect_hold);
    }
    EXPECT_EQ(tokens.size(), 3u) << "a token of its own per unit";
    EXPECT_EQ(arrival_styles(*order), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_FALSE(record.entries[0].handle.expired()) << "the arrivals hold the use's handle until their actors come";
    const auto told = lines();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("throws bomb"), std::string::npos) << told[0];
}

TEST_F(BombThrow, WithoutARowOrAFreeCellNothingIsThrownOrTold)
{
    // No row: not even the stream moves.
    place(room());
    aim(9999, 0, 2, 0);
    stream_steps_t drawn;
    drawn = streams_drawn_by([&] { EXPECT_TRUE(throw_bombs()); });
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(thrown().empty());
    EXPECT_FALSE(order->thrown_units);
    EXPECT_TRUE(lines().empty());
    // A room full of units: the stream moves, every throw is lost.
    aim(bomb_kind, 0, 2, 0);
    legend.units['e'] = {.race = 20, .side = 0x0100};
    place({"#######", "#aeeee#", "#eeeee#", "#eeeep#", "#######"});
    drawn = streams_drawn_by([&] { EXPECT_TRUE(throw_bombs()); });
    EXPECT_EQ(drawn, (stream_steps_t{{"spawn", 1}}));
    EXPECT_TRUE(thrown().empty());
    EXPECT_FALSE(order->thrown_units);
    EXPECT_TRUE(lines().empty());
}

TEST_F(BombThrow, TheJudgeRefusesWhenMoreLivingInertFoesThanTheLimitStand)
{
    // Three inert foes; the inert unit of no side and a fallen inert foe do not count.
    legend.units['d'] = {.race = inert_kind, .side = 0x0100, .hp = 0.0};
    place({"###########", "#a..i.i.i.#", "#.........#", "#..n...d.p#", "###########"});
    struct case_t {
        std::int32_t limit;
        std::int32_t answer;
    } const cases[] = {{2, 2}, {3, 0}, {0, 2}, {INT_MAX, 0}, {INT_MIN, 0}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.limit);
        skill_row.values[2] = c.limit;
        EXPECT_EQ(logic::judge_take_bomb(floor.unit('a'), floor.unit('p'), skill_row), c.answer);
    }
    ASSERT_TRUE(logic::class_test(45));
    skill_row.values[2] = 2;
    EXPECT_EQ((*logic::class_test(45))(floor.unit('a'), floor.unit('p'), skill_row), 2);
}

} // namespace
