// The active party member switched with and without a live floor.
#include "battle/kit/occupied_rules.h"
#include "battle/kit/rule_test.h"
#include "battle/system/party/active_player.h"
#include "battle/system/battle_fixture.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "data/record/game_variables.h"

using namespace orvane;

namespace {

struct switch_port_t : battle::party_switch_port_t {
    bool controller_waiting() override { return waiting; }
    std::vector<std::weak_ptr<battle::player_observer_t>>* camp_observers() override
    {
        return camp_open ? &observers : nullptr;
    }
    void request_pending_save() override { ++save_requests; }

    bool waiting = false;
    bool camp_open = false;
    std::vector<std::weak_ptr<battle::player_observer_t>> observers;
    int save_requests = 0;
};

struct observer_t : battle::player_observer_t {
    explicit observer_t(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
    void player_changed(std::int32_t id) override { heard.push_back(name + ' ' + std::to_string(id)); }
    std::vector<std::string>& heard;
    std::string name;
};

class ActivePlayerWithoutDungeon : public test::BattleTest {};

TEST_F(ActivePlayerWithoutDungeon, OnlyTheVariableChanges)
{
    ASSERT_EQ(battle::current_system(), nullptr);
    const battle::switched_player_t switched = battle::set_active_player(20, 1, false);
    EXPECT_TRUE(switched.ok);
    EXPECT_EQ(switched.unit, nullptr);
    EXPECT_EQ(data::get_variable(0), 20);
    EXPECT_FALSE(battle::set_active_player(0, 1, true).ok);
    EXPECT_EQ(data::get_variable(0), 20);
}

TEST_F(ActivePlayerWithoutDungeon, TheNextMemberCycles)
{
    struct case_t {
        const char* what;
        std::vector<std::int32_t> members;
        std::int32_t active;
        bool ok;
        std::int32_t id;
    };
    const case_t cases[] = {
        {"after the last comes the first", {10, 20, 30}, 30, true, 10},
        {"the one after", {10, 20, 30}, 10, true, 20},
        {"not a member: the first", {10, 20, 30}, 15, true, 10},
        {"a single member", {10}, 10, false, 0},
        {"no members", {}, 10, false, 0},
    };
    for (const case_t& c : cases) {
        data::players_t& players = data::change_players();
        players.clear();
        for (const std::int32_t id : c.members)
            players[id] = 1;
        data::set_variable(0, c.active);
        const battle::next_player_t next = battle::next_active_player(1);
        EXPECT_EQ(next.ok, c.ok) << c.what;
        EXPECT_EQ(next.id, c.id) << c.what;
        EXPECT_EQ(data::get_variable(0), c.ok ? c.id : c.active) << c.what;
    }
}

class ActivePlayer : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::install_party_switch_port(&port);
        battle::logic::install_rules_port(&rules);
        test::build_fixture_floor(system(), {"#######", "#.....#", "#######"}, {});
    }
    void TearDown() override
    {
        battle::install_party_switch_port(nullptr);
        RuleTest::TearDown();
    }

    switch_port_t port;
    test::occupied_rules_t rules;
};

TEST_F(ActivePlayer, ALiveFloorSwitchesOnlyWhenTheFloorAllows)
{
    struct case_t {
        const char* what;
        bool waiting;
        bool camp_open;
        bool forced;
        bool ok;
    };
    const case_t cases[] = {
        {"a running turn without the camp", false, false, false, false},
        {"forced", false, false, true, true},
        {"the controller waits", true, false, false, true},
        {"a camp is open", false, true, false, true},
    };
    ASSERT_TRUE(battle::create_player(system(), 10, {2, 1}, 2, battle::entry_placement).unit);
    for (const case_t& c : cases) {
        const auto previous = battle::get_player_unit(system());
        port.waiting = c.waiting;
        port.camp_open = c.camp_open;
        const int saves = port.save_requests;
        const std::int32_t id = previous->race->id == 10 ? 20 : 10;
        const battle::switched_player_t switched = battle::set_active_player(id, 2, c.forced);
        EXPECT_EQ(switched.ok, c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(battle::get_player_unit(system()), previous) << c.what;
            EXPECT_EQ(port.save_requests, saves) << c.what;
            continue;
        }
        ASSERT_TRUE(switched.unit) << c.what;
        EXPECT_EQ(switched.unit->race->id, id) << c.what;
        EXPECT_EQ(switched.unit->area, previous->area) << c.what;
        EXPECT_EQ(switched.unit->dir, previous->dir) << c.what;
        EXPECT_EQ(port.save_requests, saves + 1) << c.what;
        EXPECT_EQ(data::get_variable(0), id) << c.what;
    }
}

TEST_F(ActivePlayer, TheCampsObserversHearInOrder)
{
    std::vector<std::string> heard;
    auto first = std::make_shared<observer_t>(heard, "first");
    auto gone = std::make_shared<observer_t>(heard, "gone");
    auto last = std::make_shared<observer_t>(heard, "last");
    port.camp_open = true;
    port.observers = {first, gone, last};
    gone.reset();
    // Without a player the new one is placed.
    const battle::switched_player_t switched = battle::set_active_player(20, 1, false);
    ASSERT_TRUE(switched.ok);
    EXPECT_EQ(battle::get_player_unit(system()), switched.unit);
    EXPECT_EQ(port.save_requests, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 20", "last 20"}));
    EXPECT_EQ(port.observers.size(), 2u);
    // An observer that closes the camp while it is told ends nobody else's turn.
    struct closing_observer_t : battle::player_observer_t {
        explicit closing_observer_t(switch_port_t& port) : port(port) {}
        void player_changed(std::int32_t) override { port.observers.clear(); }
        switch_port_t& port;
    };
    auto closing = std::make_shared<closing_observer_t>(port);
    port.observers = {first, closing, last};
    heard.clear();
    const battle::switched_player_t again = battle::set_active_player(30, 1, true);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 30", "last 30"}));
    EXPECT_TRUE(port.observers.empty());
    // An id without a row leaves everything as it was.
    port.observers = {first, last};
    heard.clear();
    EXPECT_FALSE(battle::set_active_player(987654, 1, false).ok);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(battle::get_player_unit(system()), again.unit);
}

} // namespace
