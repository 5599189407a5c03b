// The floor script's player placement, carried items and per-floor switches.
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "bindings_fixture.h"
#include "data/items/item_selection.h"
#include "data/record/game_variables.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

using namespace orvane;

namespace {

constexpr std::int32_t elite_race = 2050;

class UnitBindings : public test::RuleTest, protected test::installed_ports_t {
protected:
    void open_floor()
    {
        floor = test::build_fixture_floor(system(),
                                          {"##########", "#........#", "#........#", "#........#", "#........#",
                                           "#........#", "#........#", "#.e.b....#", "##########"},
                                          {{{'e', {.race = elite_race}}, {'b', {.race = elite_race, .side = 0x0200}}},
                                           {}});
    }
    static void present(std::initializer_list<std::int32_t> ids, std::int32_t active)
    {
        data::players_t& players = data::change_players();
        players.clear();
        for (const std::int32_t id : ids)
            players[id] = 0;
        data::set_variable(0, active);
    }
    static void select_item(std::int32_t id)
    {
        data::item_t item;
        item.id = id;
        item.owner_or_count = 1;
        data::select_free_item(item);
    }
    std::int32_t serial_of(char letter) const { return floor.unit(letter).unit_id; }
    // The ids of the unit's carried items, newest first.
    static std::vector<std::int32_t> carried(const battle::unit::unit_t& unit)
    {
        std::vector<std::int32_t> ids;
        dynamic_cast<const battle::unit::enemy_unit_t&>(unit).for_each_carried([&](const data::item_t& item) {
            ids.push_back(item.id);
            return false;
        });
        return ids;
    }

    test::fixture_floor_t floor;
};

// Scripts count cells from the floor's margin of two: the unit stands two cells further on, where
// the floor dump, which writes the cells themselves, shows it.
TEST_F(UnitBindings, PlacedPlayerReadsBackInScriptCoordinates)
{
    open_floor();
    present({10}, 10);
    ASSERT_TRUE(units().BTL_SetPlayer(3, 4, 0));
    const auto player = battle::get_player_unit(system());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ((stratum::cell_pos{player->area.x0, player->area.y0}), (stratum::cell_pos{5, 6}));
    EXPECT_EQ(units().BTL_GetPlayerX(), 3);
    EXPECT_EQ(units().BTL_GetPlayerZ(), 4);
    EXPECT_EQ(units().BTL_GetPlayerDir(), 0);
}

TEST_F(UnitBindings, AnAbsentActivePlayerGivesWayToTheSmallestPresent)
{
    open_floor();
    present({30, 20}, 10);
    ASSERT_TRUE(units().BTL_SetPlayer(1, 1, 2));
    EXPECT_EQ(data::get_variable(0), 20);

    present({}, 10);
    EXPECT_FALSE(units().BTL_SetPlayer(1, 1, 2));
    EXPECT_EQ(data::get_variable(0), 0);
}

TEST_F(UnitBindings, EnemiesCarryTheSelectedItem)
{
    open_floor();
    EXPECT_FALSE(units().BTL_CarryEnemy(serial_of('e'))) << "nothing selected";
    select_item(777);
    EXPECT_FALSE(units().BTL_CarryEnemy(12345)) << "no such unit";
    ASSERT_TRUE(units().BTL_CarryEnemy(serial_of('e')));
    EXPECT_FALSE(data::selected_slot()) << "the selection went with it";
    EXPECT_EQ(carried(floor.unit('e')), std::vector<std::int32_t>{777});

    select_item(778);
    EXPECT_FALSE(units().BTL_CarryEnemy(serial_of('e'))) << "an ordinary enemy carries one item";
    EXPECT_TRUE(data::selected_slot()) << "a refusal keeps the selection";
    ASSERT_TRUE(units().BTL_CarryEnemy(serial_of('b')));
    select_item(779);
    ASSERT_TRUE(units().BTL_CarryEnemy(serial_of('b'))) << "a boss takes more";
    EXPECT_EQ(carried(floor.unit('b')), (std::vector<std::int32_t>{779, 778}));
}

TEST_F(UnitBindings, PerFloorSwitches)
{
    battle::system_t& live = system();
    EXPECT_TRUE(units().BTL_ZakoKotodamaCanceller());
    EXPECT_TRUE(units().BTL_ZakoYoukonCanceller());
    EXPECT_TRUE(units().BTL_ZakoYourikiCanceller());
    EXPECT_FALSE(live.zako_kotodama || live.zako_youkon || live.zako_youriki);
    EXPECT_TRUE(live.boss_kotodama && live.boss_youkon && live.boss_youriki);
    EXPECT_TRUE(units().BTL_BossGrabCanceller());
    EXPECT_FALSE(live.boss_kotodama || live.boss_youkon || live.boss_youriki);
    EXPECT_TRUE(units().BTL_ReserveZako());
    EXPECT_TRUE(live.zako_reserved);
    live.rescue_enabled = 3;
    EXPECT_TRUE(units().BTL_ReserveMutant());
    EXPECT_EQ(live.rescue_enabled, 3) << "only an unset switch becomes 1";
    live.rescue_enabled = 0;
    EXPECT_TRUE(units().BTL_ReserveMutant());
    EXPECT_EQ(live.rescue_enabled, 1);
    EXPECT_FALSE(units().BTL_IsFinishAsSoonAsPossible());
    EXPECT_TRUE(units().BTL_FinishAsSoonAsPossible());
    EXPECT_TRUE(units().BTL_IsFinishAsSoonAsPossible());
    EXPECT_TRUE(units().BTL_DisableSave());
    EXPECT_TRUE(live.save_disabled);
}

// Remembers where rare rewards were looked for and finds no cell, so nothing is made.
struct rare_search_recorder_t : battle::logic::rules_port_t {
    battle::logic::cell_search_t find_adjacent_cell(stratum::cell_pos origin, std::int32_t direction,
                                                     const battle::logic::placement_request_t&, std::int32_t,
                                                     std::optional<stratum::grid_point>) override
    {
        searches.push_back({origin, direction});
        return {origin, false};
    }
    std::vector<std::pair<stratum::cell_pos, std::int32_t>> searches;
};

TEST_F(UnitBindings, RewardsAreLookedForAroundTheScriptPointAtAFractionalRate)
{
    open_floor();
    static info::difficultyinf_t difficulty{};
    std::fill(std::begin(difficulty.reward_rare_chances), std::end(difficulty.reward_rare_chances), 1.0f);
    system().difficulty = &difficulty;
    ASSERT_TRUE(system().floor_info);
    static info::floorinf_t floor_row{};
    system().floor_info->floor_row = &floor_row;
    rare_search_recorder_t recorder;
    battle::logic::install_rules_port(&recorder);

    EXPECT_EQ(units().BTL_AddRewardItem(3, 4, 2, 0.0, 0, false), 0);
    EXPECT_TRUE(recorder.searches.empty()) << "no rare item below the smallest rate";
    EXPECT_EQ(units().BTL_AddRewardItem(3, 4, 2, 0.5, 0, false), 0);
    ASSERT_EQ(recorder.searches.size(), 1u);
    EXPECT_EQ(recorder.searches[0].first, (stratum::cell_pos{5, 6})) << "script coordinates lie inside the margin";
    EXPECT_EQ(recorder.searches[0].second, 2);
}

class UnitBindingsWithoutDungeon : public test::BindingsTest {};

TEST_F(UnitBindingsWithoutDungeon, NothingChangesAndTheAbsentValuesCome)
{
    set_players(1);
    data::set_variable(0, 10);
    EXPECT_FALSE(units().BTL_SetPlayer(1, 1, 0));
    EXPECT_EQ(units().BTL_GetPlayerX(), INT_MIN);
    EXPECT_EQ(units().BTL_GetPlayerZ(), INT_MIN);
    EXPECT_EQ(units().BTL_GetPlayerDir(), -1);
    EXPECT_FALSE(units().BTL_CarryEnemy(1));
    EXPECT_FALSE(units().BTL_AddInitialEnemy(0, INT_MIN));
    EXPECT_FALSE(units().BTL_AddInitialRescueEnemy(0));
    EXPECT_FALSE(units().BTL_AddInitialStop());
    EXPECT_FALSE(units().BTL_AddInitialTrap_(true));
    EXPECT_FALSE(units().BTL_AddInitialItem());
    EXPECT_FALSE(units().BTL_ZakoKotodamaCanceller());
    EXPECT_FALSE(units().BTL_BossGrabCanceller());
    EXPECT_FALSE(units().BTL_ReserveMutant());
    EXPECT_FALSE(units().BTL_FinishAsSoonAsPossible());
    EXPECT_FALSE(units().BTL_DisableSave());
    EXPECT_EQ(units().BTL_AddRewardItem(0, 0, 0, 1, 0, false), 0);
    EXPECT_EQ(units().BTL_AddAnyUnit(10, 0, 0, 0, 1, 0, 0, 0), 0);
}

} // namespace
