#include "battle/turn/turn_fixture.h"

#include "battle/act/orders/field_state_orders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/upkeep/periodic_spawn.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t extra_action_passive = 0x2C000030; // kind 27

// The port's own spawn and countdowns, with a summon that answers the units it is given.
class summoning_rules_t : public battle::turn_rules_t {
public:
    std::vector<std::shared_ptr<battle::unit::unit_t>> summon_units(battle::system_t&, stratum::cell_pos position,
                                                                    std::int32_t direction,
                                                                    std::int32_t count) override
    {
        EXPECT_EQ(position, stratum::unset_cell_pos);
        EXPECT_EQ(direction, 4);
        EXPECT_EQ(count, 1);
        ++summons;
        return made;
    }
    void refresh_player_sight(battle::unit::unit_t&, std::int32_t, battle::unit::sight_t, std::int32_t, std::int32_t,
                              const battle::sight_handlers_t&) override
    {
        ++sight_refreshes;
    }

    std::vector<std::shared_ptr<battle::unit::unit_t>> made;
    std::int32_t summons = 0;
    std::int32_t sight_refreshes = 0;
};

class PeriodicSpawn : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
        row.spawn_period = 10;
        row.spawn_bounds[0] = row.spawn_bounds[1] = 5;
        if (!system().floor_info)
            system().floor_info = std::make_unique<battle::floor_info_t>();
        system().floor_info->floor_row = &row;
        battle::install_turn_rules(&port);
    }
    void TearDown() override
    {
        battle::install_turn_rules(&rules);
        TurnTest::TearDown();
    }

    std::shared_ptr<battle::unit::unit_t> shared(char letter) const
    {
        return std::static_pointer_cast<battle::unit::unit_t>(unit(letter).shared_from_this());
    }
    bool spawn_at(std::uint32_t en, battle::order_list_t& orders, std::weak_ptr<battle::unit::unit_t> current = {})
    {
        system().en_turns = en;
        return battle::run_periodic_spawn(system(), current, orders);
    }
    // Whether the check reached the summon in enemy turn `en`.
    bool summons_at(std::uint32_t en)
    {
        battle::order_list_t orders;
        const std::int32_t before = port.summons;
        spawn_at(en, orders);
        return port.summons > before;
    }
    static std::uint32_t spawn_stream() { return data::dungeon_record().streams[std::size_t(data::stream_t::spawn)].x; }
    void set_state(std::unique_ptr<battle::world_state_t::timed_state_t>& slot, std::optional<float> rate,
                   std::int32_t count = 0)
    {
        if (rate)
            slot = std::make_unique<battle::world_state_t::timed_state_t>(battle::world_state_t::timed_state_t{5, *rate, count});
        else
            slot.reset();
    }

    info::floorinf_t row{};
    summoning_rules_t port;
};

TEST_F(PeriodicSpawn, TheScheduleFollowsThePeriodTheStatesAndTheExtraAction)
{
    struct case_t {
        std::int16_t period;
        std::optional<float> alert;
        std::optional<float> anacoustic;
        bool extra_action;
    };
    const case_t cases[] = {
        {10, {}, {}, false},     {10, 0.5f, {}, false},    {10, 0.5f, {}, true}, {10, {}, -0.75f, false},
        {7, 0.25f, 0.5f, false}, {7, 0.25f, 0.5f, true},   {1, {}, {}, true},    {3, -2.0f, {}, false},
        {2, {}, {}, true},       {25, 1.0f, 1.0f, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << " extra " << c.extra_action);
        row.spawn_period = c.period;
        set_state(system().world.alert, c.alert);
        set_state(system().world.anacoustic, c.anacoustic);
        unit('p').clear_stored_passives();
        if (c.extra_action)
            unit('p').add_passive(source_of(extra_action_passive), 1.0);
        // The schedule as the floor designers state it.
        double rate = 1.0 + c.alert.value_or(0.0f) + c.anacoustic.value_or(0.0f);
        std::int32_t period = std::max(std::int32_t(c.period * rate), 1);
        for (std::uint32_t en = 1; en <= 80; ++en) {
            std::uint32_t t = en;
            std::int32_t p = period;
            if (c.extra_action) {
                t >>= 1;
                p = std::max(p / 2, 1);
            }
            EXPECT_EQ(summons_at(en), t % std::uint32_t(p) == 0) << "en " << en;
        }
    }
}

TEST_F(PeriodicSpawn, DueTurnsOfTheWorkedExamples)
{
    struct case_t {
        std::int16_t period;
        double rate;
        bool extra_action;
        std::vector<std::uint32_t> due; // in enemy turns 1-30
    };
    const case_t cases[] = {
        {10, 1.0, false, {10, 20, 30}},
        {10, 1.5, false, {15, 30}},
        {10, 1.5, true, {1, 14, 15, 28, 29}},
        {1, 1.0, true, {}}, // every turn: listed below
    };
    for (const case_t& c : cases) {
        std::vector<std::uint32_t> due;
        for (std::uint32_t en = 1; en <= 30; ++en)
            if (battle::spawn_due(c.period, c.rate, en, c.extra_action))
                due.push_back(en);
        if (c.period == 1)
            EXPECT_EQ(due.size(), 30u);
        else
            EXPECT_EQ(due, c.due) << c.period << " " << c.rate;
    }
    // A factor far out of range is held at its end instead of overflowing.
    EXPECT_FALSE(battle::spawn_due(10, 1e12, 2, false));
    EXPECT_TRUE(battle::spawn_due(10, -1e12, 2, false));
}

TEST_F(PeriodicSpawn, NoPeriodNoRowOrSpawningOffSummonsAndDrawsNothing)
{
    row.spawn_bounds[0] = 0;
    row.spawn_bounds[1] = 9;
    struct case_t {
        const char* what;
        std::int16_t period;
        bool enabled;
        bool with_row;
    };
    const case_t cases[] = {
        {"period 0", 0, true, true},
        {"negative period", -3, true, true},
        {"spawning off", 1, false, true},
        {"no floor row", 1, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        row.spawn_period = c.period;
        system().spawning_enabled = c.enabled;
        system().floor_info->floor_row = c.with_row ? &row : nullptr;
        const std::uint32_t stream = spawn_stream();
        for (std::uint32_t en = 1; en <= 20; ++en)
            EXPECT_FALSE(summons_at(en));
        EXPECT_EQ(spawn_stream(), stream);
    }
}

TEST_F(PeriodicSpawn, TheBoundAgainstTheLivingFoes)
{
    // e and f are the floor's foes.
    struct case_t {
        const char* what;
        std::int8_t lo, hi;
        std::optional<std::int32_t> alert_count, anacoustic_count;
        bool e_inert, f_dead;
        bool summons;
    };
    const case_t cases[] = {
        {"population equal to the bound", 2, 2, {}, {}, false, false, true},
        {"population above the bound", 1, 1, {}, {}, false, false, false},
        {"count bonuses raise the bound", 1, 1, 1, {}, false, false, true},
        {"lo above hi: the bound is lo", 3, 1, {}, {}, false, false, true},
        {"a bound of -1 stops whatever the bonuses", -1, -1, 5, 5, false, false, false},
        {"a negative sum is raised to 0: foes alive", 0, 0, -2, -1, false, false, false},
        {"a negative sum is raised to 0: none alive", 0, 0, -2, -1, true, true, true},
        {"inert and dying foes are not counted", 0, 0, {}, {}, true, true, true},
        {"one living foe left", 0, 0, {}, {}, true, false, false},
    };
    info::unitinf_t inert_race = *unit('e').race;
    inert_race.place_flags |= 0x02;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        row.spawn_period = 1;
        row.spawn_bounds[0] = c.lo;
        row.spawn_bounds[1] = c.hi;
        system().world.alert.reset();
        system().world.anacoustic.reset();
        if (c.alert_count)
            set_state(system().world.alert, 0.0f, *c.alert_count);
        if (c.anacoustic_count)
            set_state(system().world.anacoustic, 0.0f, *c.anacoustic_count);
        unit('e').race = c.e_inert ? &inert_race : unit('e').base_race;
        unit('f').set_hp(c.f_dead ? 0.5 : 100.0, false);
        const std::uint32_t stream = spawn_stream();
        EXPECT_EQ(summons_at(1), c.summons);
        EXPECT_EQ(spawn_stream(), stream) << "no draw for lo >= hi";
    }
    unit('e').race = unit('e').base_race;
}

TEST_F(PeriodicSpawn, TheBoundIsDrawnFromTheRunsSpawnStreamWhenTheBoundsDiffer)
{
    row.spawn_period = 1;
    row.spawn_bounds[0] = -1;
    row.spawn_bounds[1] = 4;
    std::set<std::int32_t> seen;
    for (int draw = 0; draw < 60; ++draw) {
        Xorshift::xorshift_t<32> expected = data::dungeon_record().streams[std::size_t(data::stream_t::spawn)];
        const std::int32_t bound = -1 + std::int32_t(uniform_below(expected, 6));
        seen.insert(bound);
        EXPECT_EQ(summons_at(1), bound >= 2) << bound; // two living foes
        EXPECT_EQ(spawn_stream(), expected.x);
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{-1, 0, 1, 2, 3, 4}));
}

TEST_F(PeriodicSpawn, EachNewUnitIsShownOnTheCurrentActorsChainWhileItLives)
{
    port.made = {shared('f'), shared('e')};
    struct case_t {
        const char* what;
        bool with_actor;
        double actor_hp;
        bool subject;
    };
    const case_t cases[] = {
        {"live actor", true, 100.0, true},
        {"actor below 1 HP", true, 0.5, false},
        {"no actor", false, 100.0, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        unit('c').set_hp(c.actor_hp, false);
        battle::order_list_t orders;
        EXPECT_TRUE(spawn_at(10, orders, c.with_actor ? shared('c') : nullptr));
        ASSERT_EQ(orders.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto* shown = dynamic_cast<const battle::act::add_unit_actor_t*>(orders[i].get());
            ASSERT_NE(shown, nullptr);
            const auto& made = *port.made[i];
            EXPECT_EQ(shown->made.unit.lock(), port.made[i]);
            EXPECT_EQ(shown->unit, c.subject ? unit('c').unit_id : 0);
            EXPECT_TRUE(shown->units.empty());
            EXPECT_TRUE(shown->side_chain);
            EXPECT_FALSE(shown->continue_chain);
            EXPECT_EQ(shown->made.x, made.area.x0);
            EXPECT_EQ(shown->made.y, made.area.y0);
            EXPECT_EQ(shown->made.dir, made.dir);
            EXPECT_EQ(shown->appear_mode, 1);
        }
    }
    // A summon that finds no place shows nothing and answers no unit.
    port.made.clear();
    battle::order_list_t orders;
    EXPECT_FALSE(spawn_at(10, orders, shared('c')));
    EXPECT_TRUE(orders.empty());
}

TEST_F(PeriodicSpawn, AFullTurnWithAlertSpawnsOnScheduleAndLogsTheEndOfTheState)
{
    use_battle_texts({{187, "The alert is over."}});
    port.made = {shared('f')};
    row.spawn_period = 2;
    set_state(system().world.alert, 0.5f, 0); // period 3
    system().world.alert->turns = 3;
    std::vector<std::uint32_t> spawned_in;
    std::vector<std::string> logs;
    for (int turn = 0; turn < 6; ++turn) {
        const std::uint32_t en = system().en_turns;
        const std::int32_t before = port.summons;
        const battle::order_list_t orders = battle::run_turn(unit('p'), answering(true), false, false);
        if (port.summons > before) {
            spawned_in.push_back(en);
            EXPECT_NE(dynamic_cast<const battle::act::add_unit_actor_t*>(orders.front().get()), nullptr);
        }
        for (const auto& order : orders)
            if (const auto* log = dynamic_cast<const battle::act::log_t*>(order.get()))
                logs.push_back(std::to_string(en) + " " + std::string(log->message.view()));
    }
    // Every third enemy turn while the alert lasts (its last turn is en 3, counted down after the
    // spawn), then every second.
    EXPECT_EQ(spawned_in, (std::vector<std::uint32_t>{3, 4, 6}));
    EXPECT_EQ(logs, (std::vector<std::string>{"3 The alert is over."}));
    EXPECT_EQ(system().world.alert, nullptr);
    EXPECT_EQ(port.sight_refreshes, 3);
    battle::reset_bt_text();
}

} // namespace
