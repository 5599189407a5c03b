// The player unit and its valets put on a floor, and the player unit replaced.
#include "battle/system/player_placement_fixture.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_companion.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/world/system.h"
#include "battle/system/party/valet_spawn.h"
#include "battle/unit/hug.h"
#include "battle/unit/factories.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cfloat>
#include <map>

using namespace orvane;
using stratum::cell_pos;

namespace {

using test::PlayerPlacement;
using test::valet_a;
using test::valet_b;
using test::speaker_a;
using test::speaker_b;
using test::spiral_rules_t;

TEST_F(PlayerPlacement, HitPointsCarryOverCappedAndAtLeastOne)
{
    three_rooms();
    const auto first = create(10, battle::entry_placement);
    ASSERT_TRUE(first);
    const double max_10 = first->get_max_hp();
    EXPECT_EQ(data::party_record().player_hp, max_10) << "no previous player: the new maximum";
    struct case_t {
        const char* what;
        double stored; // the party's HP before the change
        double expected_factor; // of the new maximum; 0: exactly 1 HP
    };
    const case_t cases[] = {
        {"above every maximum: lowered to the new one", 1e9, 1.0},
        {"below 1 HP: raised to 1", 0.25, 0.0},
    };
    for (const case_t& c : cases) {
        data::change_party_record().player_hp = c.stored;
        const auto next = create(20, battle::entry_placement);
        ASSERT_TRUE(next) << c.what;
        const double expected = c.expected_factor == 0.0 ? 1.0 : std::min(next->get_max_hp(), max_10);
        EXPECT_EQ(data::party_record().player_hp, expected) << c.what;
    }
}

TEST_F(PlayerPlacement, TheNewPlayerIsCachedAndReplacesTheOthers)
{
    three_rooms();
    const auto first = create(10, battle::entry_placement);
    const auto second = create(20, battle::entry_placement);
    EXPECT_EQ(battle::get_player_unit(system()), second);
    EXPECT_FALSE(system().units.contains(std::uint32_t(first->unit_id)));
    EXPECT_EQ(data::get_variable(0), 20);
    EXPECT_EQ(count("remove_actor " + std::to_string(first->unit_id)), 1u);
    // A missing row changes nothing.
    const auto units = system().units.size();
    EXPECT_EQ(create(987654, battle::entry_placement), nullptr);
    EXPECT_EQ(system().units.size(), units);
    EXPECT_EQ(battle::get_player_unit(system()), second);
}

TEST_F(PlayerPlacement, TheEntryVoiceWaitsLongerForTheSameCharacter)
{
    three_rooms();
    struct step_t {
        double advance;
        std::int32_t id;
        std::int32_t mode;
        bool speaks;
    };
    const step_t steps[] = {
        {0.0, speaker_a, 2, true},  // nobody spoke yet
        {4.0, speaker_a, 2, false}, // the same one within 5 s
        {4.0, speaker_b, 0, true},  // another after 3 s (8 s after the last voice)
        {3.5, speaker_a, 2, true},  // another after 3.5 s
        {3.5, speaker_b, 1, false}, // mode 1 never speaks
        {0.1, speaker_b, 5, false}, // nor does the placement
        {0.0, 10, 2, false},        // a row that does not speak
    };
    for (const step_t& step : steps) {
        clock.advance(step.advance);
        const std::size_t before = count("voice");
        ASSERT_TRUE(create(step.id, step.mode));
        EXPECT_EQ(count("voice") - before, step.speaks ? 1u : 0u)
            << step.id << " at +" << step.advance << " mode " << step.mode;
    }
}

TEST_F(PlayerPlacement, AnUnsetPositionTakesThePeekedRoomsCentre)
{
    three_rooms();
    const battle::battle_generator_t before = system().rng_locate;
    battle::battle_generator_t draw = before;
    const std::uint32_t next = draw.next();
    const stratum::stratum_t& floor = *system().stratum_holder->floor();
    ASSERT_EQ(floor.room_count, 3u);
    const stratum::cell_box room = floor.room_boxes[next % 3];
    const battle::set_player_result_t placed =
        battle::set_player(system(), 10, stratum::unset_cell_pos, -1);
    ASSERT_TRUE(placed.ok);
    const auto player = battle::get_player_unit(system());
    EXPECT_EQ(player->area.x0, room.x0 + (room.x1 - room.x0) / 2);
    EXPECT_EQ(player->area.y0, room.y0 + (room.y1 - room.y0) / 2);
    EXPECT_EQ(player->dir, 4);
    EXPECT_EQ(system().handled_cell, stratum::to_grid_no({player->area.x0, player->area.y0}));
    // Only looked at: the next draw is still the same value.
    EXPECT_EQ(system().rng_locate.next(), next);
    // One coordinate given keeps it.
    system().rng_locate = before;
    ASSERT_TRUE(battle::set_player(system(), 20, {9, stratum::unset_coord}, 2).ok);
    EXPECT_EQ(battle::get_player_unit(system())->area.x0, 9);
    EXPECT_EQ(battle::get_player_unit(system())->area.y0, room.y0 + (room.y1 - room.y0) / 2);
}

TEST_F(PlayerPlacement, AFloorWithoutRoomsPlacesNothingForAnUnsetPosition)
{
    activate({valet_a});
    const battle::set_player_result_t placed = battle::set_player(system(), 10, stratum::unset_cell_pos, 4);
    EXPECT_FALSE(placed.ok);
    EXPECT_TRUE(system().units.empty());
    EXPECT_EQ(battle::get_player_unit(system()), nullptr);
}

TEST_F(PlayerPlacement, ValetsLineUpBehindThePlayerOnce)
{
    three_rooms();
    activate({valet_b, valet_a});
    // Active in the valet map, in key order, then the rest of the active set (40 has no record).
    data::set_valet_active(40, true);
    const battle::set_player_result_t placed = battle::set_player(system(), 10, {2, 1}, 0);
    ASSERT_TRUE(placed.ok);
    ASSERT_EQ(placed.valets.size(), 3u);
    const auto first = battle::member_unit(system(), valet_a, true);
    const auto second = battle::member_unit(system(), valet_b, true);
    const auto third = battle::member_unit(system(), 40, true);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ((cell_pos{first->area.x0, first->area.y0}), (cell_pos{2, 2}));
    EXPECT_EQ((cell_pos{second->area.x0, second->area.y0}), (cell_pos{2, 3}));
    // Searched around the unit placed before, two eighths past the player's facing, nearest the
    // player.
    using asked_t = spiral_rules_t::asked_t;
    ASSERT_GE(rules.asked.size(), 2u);
    EXPECT_EQ(rules.asked[0], (asked_t{{2, 1}, 2, valet_a, {2, 1}}));
    EXPECT_EQ(rules.asked[1], (asked_t{{2, 2}, 2, valet_b, {2, 1}}));
    EXPECT_EQ(battle::collect_tracked_units(system(), true),
              (std::vector<std::shared_ptr<battle::unit::unit_t>>{first, second, third}));
    EXPECT_EQ(battle::member_sort_key(system(), *first), (battle::valet_order_t{0, false}));
    EXPECT_EQ(battle::member_sort_key(system(), *second), (battle::valet_order_t{1, false}));
    for (const auto& [valet, node] : placed.valets)
        EXPECT_NE(node, nullptr);
    // Placed again: both stand already, nothing more is made.
    const std::size_t units = system().units.size();
    EXPECT_TRUE(battle::set_player(system(), 10, {5, 1}, 0).valets.empty());
    EXPECT_EQ(system().units.size(), units);
}

TEST_F(PlayerPlacement, SpawnedValetsStartFullAndShowTheirPanelAfterTheToken)
{
    three_rooms();
    activate({valet_a});
    create(10, battle::entry_placement);
    auto& members = data::change_party_record().members;
    members[valet_a].hp = 3.0;
    battle::valet_spawn_t request;
    auto token = std::make_shared<int>(1);
    request.wait_token = token;
    request.extra = 7;
    request.late = true;
    const battle::spawned_valet_t placed = battle::spawn_valet(system(), valet_a, request);
    ASSERT_TRUE(placed.unit);
    EXPECT_EQ(placed.unit->effective_hp(), placed.unit->get_max_hp());
    EXPECT_EQ(placed.unit->member_arg, 7);
    EXPECT_TRUE(placed.unit->chain_flag);
    EXPECT_TRUE(placed.unit->passive_values().empty());
    const std::string serial = std::to_string(placed.unit->unit_id);
    const auto watched = std::find_if(presentation.calls.begin(), presentation.calls.end(),
                                      [](const std::string& line) { return line.find(" wait_watch") != std::string::npos; });
    ASSERT_NE(watched, presentation.calls.end());
    const std::string watch = watched->substr(0, watched->find(' '));
    EXPECT_EQ(chain_after(watch), (std::vector<std::string>{"add_valet_cockpit"}));
    // No cell: nothing is made.
    rules.finds = false;
    const std::size_t units = system().units.size();
    EXPECT_FALSE(battle::spawn_valet(system(), valet_b, {}).unit);
    EXPECT_EQ(system().units.size(), units);
}

TEST_F(PlayerPlacement, TheCompanionChangesHandsOnEachPlayerChange)
{
    three_rooms();
    create(10, battle::entry_placement);
    ASSERT_TRUE(battle::build_player_actors(system(), 20, {}, nullptr, 2).companion);
    // A second companion is refused while one exists.
    EXPECT_FALSE(battle::build_player_actors(system(), 10, {}, nullptr, 2).companion);
    for (const std::int32_t expected : {10, 20, 10}) {
        const std::int32_t old = system().player_proxy->unit_id;
        const battle::create_player_result_t made = battle::create_player(system(), 20, {2, 2}, 4, 0);
        ASSERT_TRUE(made.unit);
        ASSERT_TRUE(system().player_proxy);
        EXPECT_EQ(system().player_proxy->race->id, expected);
        EXPECT_EQ(count("companion_leaves " + std::to_string(old)), 1u);
        // The leaving needs the old actor: it is removed afterwards.
        const auto call_of = [&](const std::string& call) {
            return std::find_if(presentation.calls.begin(), presentation.calls.end(),
                                [&](const std::string& line) { return line.find(call) != std::string::npos; });
        };
        EXPECT_LT(call_of(" companion_leaves " + std::to_string(old) + " "),
                  call_of(" remove_actor " + std::to_string(old)));
        presentation.calls.clear();
    }
}

TEST_F(PlayerPlacement, TheChangeIsShownInOrder)
{
    three_rooms();
    create(10, battle::entry_placement);
    presentation.calls.clear();
    const auto& shown = *presentation.made.back();
    const std::size_t earlier = shown.callbacks.size();
    const battle::create_player_result_t made = battle::create_player(system(), speaker_a, {2, 2}, 4, 0);
    ASSERT_TRUE(made.unit);
    const auto created = std::find_if(presentation.calls.begin(), presentation.calls.end(), [](const std::string& line) {
        return line.find(" create_actor") != std::string::npos;
    });
    ASSERT_NE(created, presentation.calls.end());
    // The actor's set-up follows its creation; the change's own commands follow the footer.
    const std::vector<std::string> chain = chain_after(created->substr(0, created->find(' ')));
    const auto hide = std::find(chain.begin(), chain.end(), "hide");
    ASSERT_NE(hide, chain.end());
    EXPECT_EQ(std::vector<std::string>(hide, chain.end()),
              (std::vector<std::string>{"hide", "set_focus_actor", "callback", "voice", "swap", "wait", "swap", "wait",
                                        "remove_actor", "set_pc_hp", "set_pc_tp", "callback", "callback"}))
        << "the previous player's actor goes once its swap-out, beside the chain, is over";
    // The main chain waits on the gate until the last callback has run.
    ASSERT_EQ(shown.callbacks.size(), earlier + 3);
    const auto watch = std::find_if(shown.commands.begin(), shown.commands.end(),
                                    [](const auto& command) { return !command->watched.expired(); });
    ASSERT_NE(watch, shown.commands.end());
    shown.callbacks[earlier]();
    EXPECT_EQ(presentation.calls.back(), "show_player_character " + std::to_string(speaker_a));
    shown.callbacks[earlier + 1]();
    EXPECT_EQ(rules.markers, (std::vector<std::int32_t>{made.unit->unit_id}));
    EXPECT_FALSE((*watch)->watched.expired());
    shown.callbacks[earlier + 2]();
    EXPECT_TRUE((*watch)->watched.expired());
}

TEST_F(PlayerPlacement, TheFirstPlacementOfAFloorPlaysTheArrivalOnce)
{
    three_rooms();
    activate({valet_a});
    data::get_or_add_valet(valet_a)->unit_id = valet_a;
    system().arrival_pending = true;
    system().mp_regenerated = true;
    ASSERT_TRUE(battle::set_player(system(), 10, {2, 1}, 0).ok);
    EXPECT_FALSE(system().arrival_pending);
    EXPECT_FALSE(system().mp_regenerated);
    const auto actors_made = [&] {
        return std::count(presentation.calls.begin(), presentation.calls.end(),
                          "add_unit_actor " + std::to_string(info::find_unitinf(valet_a)->image_id()));
    };
    EXPECT_EQ(actors_made(), 1) << "the valet's actor made ahead";
    ASSERT_TRUE(battle::set_player(system(), 10, {5, 1}, 0).ok);
    EXPECT_EQ(actors_made(), 1) << "once a floor";
}

// The line index of the first recorded call that starts with `call` (after its "#n "), from
// `from` on; the end when none.
std::size_t line_of(const std::vector<std::string>& calls, const std::string& call, std::size_t from = 0)
{
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].find(' ' + call) != std::string::npos && calls[i].find(" after ") == std::string::npos)
            return i;
    return calls.size();
}

// The new player takes the previous one's place in its hug, holding or held: the hug names the
// new serial, and the hug is shown resumed on its held unit's actor by its holder's, and then
// ended there.
TEST_F(PlayerPlacement, TheNewPlayerTakesOverThePreviousPlayersHug)
{
    for (const bool holds : {true, false}) {
        system().units.clear();
        system().player_cache.reset();
        three_rooms();
        const auto first = create(10, 5);
        const auto enemy = battle::unit::make_enemy(battle::unit::make_unit_init(
            &system(), *system().serial_counter, *info::find_unitinf(20), 3, 2, 4, 0x100, {}));
        system().units[std::uint32_t(enemy->unit_id)] = enemy;
        std::shared_ptr<battle::unit::hug_t> hug;
        if (holds) {
            hug = first->hug.owned = battle::unit::begin_hug(*enemy, *first);
        } else {
            hug = enemy->hug.owned = battle::unit::begin_hug(*first, *enemy);
            first->hug.held_in = hug;
        }
        const std::size_t seen = presentation.calls.size();
        const auto second = create(20, 5, {6, 2});
        ASSERT_TRUE(second) << holds;
        const battle::unit::unit_ref_t& player_side = holds ? hug->holder : hug->held;
        const battle::unit::unit_ref_t& enemy_side = holds ? hug->held : hug->holder;
        EXPECT_EQ(player_side.unit_id, second->unit_id) << holds;
        EXPECT_EQ(player_side.target.lock(), second) << holds;
        EXPECT_EQ(enemy_side.unit_id, enemy->unit_id) << holds;
        const std::string held = std::to_string(holds ? enemy->unit_id : second->unit_id);
        const std::string holder = std::to_string(holds ? second->unit_id : enemy->unit_id);
        const std::size_t resumed = line_of(presentation.calls, "resume_hug " + held + " " + holder, seen);
        ASSERT_LT(resumed, presentation.calls.size()) << holds;
        EXPECT_LT(line_of(presentation.calls, "end_hug " + held, resumed), presentation.calls.size()) << holds;
    }
}

// Passives 0x24000011 and 0x24000012 of the new player grant conditions 0x24800001 and
// 0x24800002: the outcome is asked with the ids kept without them and the ids with the
// conditions, and shown by one callback.
TEST_F(PlayerPlacement, ThePlayersPassivesGrantTheirConditions)
{
    constexpr std::int32_t other = 0x2400003C;
    struct case_t {
        std::vector<std::int32_t> passives;
        std::vector<std::int32_t> kept;
        std::vector<std::int32_t> granted;
        bool asked;
    };
    const case_t cases[] = {
        {{other}, {}, {}, false},
        {{0x24000011, other}, {0x2400003C}, {0x24000011, 0x2400003C, 0x24800001}, true},
        {{0x24000012}, {}, {0x24000012, 0x24800002}, true},
        {{0x24000011, 0x24000012}, {}, {0x24000011, 0x24000012, 0x24800001, 0x24800002}, true},
    };
    three_rooms();
    for (const case_t& c : cases) {
        create(10, 5);
        // The player's passives are the party record's (these two as a save keeps them).
        data::stored_passive_map_t& passives = data::change_party_record().passives;
        passives.clear();
        for (const std::int32_t id : c.passives)
            passives.insert({0, {id, 0, nullptr, nullptr, 1.0}});
        rules.outcomes.clear();
        const int shown_before = rules.outcome_shown;
        const std::size_t callbacks_before = shown().callbacks.size();
        const auto second = create(20, 5, {6, 2});
        ASSERT_TRUE(second);
        ASSERT_EQ(rules.outcomes.size(), c.asked ? 1u : 0u) << c.passives.size();
        if (!c.asked)
            continue;
        EXPECT_EQ(rules.outcomes[0].unit, second->unit_id);
        EXPECT_EQ(rules.outcomes[0].kept, c.kept);
        EXPECT_EQ(rules.outcomes[0].granted, c.granted);
        // Shown once the callback runs.
        EXPECT_EQ(rules.outcome_shown, shown_before);
        for (std::size_t i = callbacks_before; i < shown().callbacks.size(); ++i)
            shown().callbacks[i]();
        EXPECT_EQ(rules.outcome_shown, shown_before + 1);
    }
}

TEST_F(PlayerPlacement, ThePlayersUnitIdIsThatOfTheLiveDungeonsPlayer)
{
    three_rooms();
    EXPECT_EQ(battle::player_unit_id(), 0);
    create(10, 5);
    EXPECT_EQ(battle::player_unit_id(), 10);
    create(20, 5, {6, 2});
    EXPECT_EQ(battle::player_unit_id(), 20);
    battle::release_process();
    EXPECT_EQ(battle::player_unit_id(), 0);
}

} // namespace
