// The party just placed on a floor: the conditions its units carried in are dropped and shown
// after each unit's own node, and a pending fall gives the player alone its conditions.
#include "battle/system/player_placement_fixture.h"

#include "battle/system/party/party_queries.h"
#include "battle/system/party/placement_refresh.h"
#include "battle/system/party/player_lookup.h"
#include "battle/unit/valet_unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"

using namespace orvane;

namespace {

constexpr std::size_t falling_exit_variable = 22;
constexpr std::int32_t confusion = 0x24000006;
constexpr std::int32_t fall_condition = 0x2400000C; // the fall's one condition, fixed turns

class PlacementRefresh : public test::PlayerPlacement {
protected:
    // The player and one valet placed, each carrying a confusion in from the last floor.
    battle::set_player_result_t place_carrying()
    {
        three_rooms();
        activate({test::valet_a});
        battle::set_player_result_t placed = battle::set_player(system(), 10, {2, 1}, 0);
        EXPECT_TRUE(placed.ok);
        EXPECT_EQ(placed.valets.size(), 1u);
        for (battle::unit::unit_t* unit : {static_cast<battle::unit::unit_t*>(player().get()), valet().get()})
            unit->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{confusion}), 3.0);
        return placed;
    }
    std::shared_ptr<battle::unit::player_unit_t> player() { return battle::get_player_unit(system()); }
    std::shared_ptr<battle::unit::unit_t> valet() { return battle::member_unit(system(), test::valet_a, false); }
    std::string node_name(const battle::command_chain_ptr& node) const
    {
        return std::static_pointer_cast<test::recorded_command_t>(node)->name;
    }
    // The shown conditions of the unit, each line with the node it follows.
    std::vector<std::string> shown_conditions(std::int32_t unit) const
    {
        std::vector<std::string> lines;
        const std::string call = " actor_condition " + std::to_string(unit) + ' ';
        for (const std::string& line : presentation.calls)
            if (line.find(call) != std::string::npos)
                lines.push_back(line.substr(line.find(' ') + 1));
        return lines;
    }
    // The node the command of that line was pushed after.
    std::string pushed_after(const std::string& line_start) const
    {
        const auto made = std::find_if(presentation.calls.begin(), presentation.calls.end(),
                                       [&](const std::string& line) { return line.find(line_start) != std::string::npos; });
        if (made == presentation.calls.end())
            return {};
        const std::string name = made->substr(0, made->find(' '));
        for (const std::string& line : presentation.calls)
            if (line.starts_with(name + " after "))
                return line.substr(name.size() + 7);
        return {};
    }
};

TEST_F(PlacementRefresh, CarriedConditionsAreDroppedAndShownAfterEachUnitsNode)
{
    const battle::set_player_result_t placed = place_carrying();
    ASSERT_EQ(player()->passive_values(), (std::vector<std::int32_t>{confusion}));
    ASSERT_EQ(valet()->passive_values(), (std::vector<std::int32_t>{confusion}));
    data::set_variable(falling_exit_variable, 0);
    battle::refresh_after_placement(system(), placed);
    const std::int32_t player_id = player()->unit_id, valet_id = valet()->unit_id;
    EXPECT_TRUE(player()->passive_values().empty());
    EXPECT_TRUE(valet()->passive_values().empty());
    EXPECT_EQ(data::get_variable(falling_exit_variable), 0) << "no fall pending";
    EXPECT_EQ(shown_conditions(player_id), (std::vector<std::string>{"actor_condition " + std::to_string(player_id) +
                                                                     " [] [2:1]"}));
    EXPECT_EQ(shown_conditions(valet_id).size(), 1u);
    EXPECT_EQ(pushed_after("actor_condition " + std::to_string(player_id)), node_name(placed.node));
    EXPECT_EQ(pushed_after("actor_condition " + std::to_string(valet_id)), node_name(placed.valets.begin()->second));
}

TEST_F(PlacementRefresh, APendingFallGivesItsConditionsToThePlayerAlone)
{
    const battle::set_player_result_t placed = place_carrying();
    for (const std::int32_t pending : {1, 2}) {
        data::set_variable(falling_exit_variable, pending);
        battle::refresh_after_placement(system(), placed);
        EXPECT_EQ(data::get_variable(falling_exit_variable), -1) << pending;
        EXPECT_EQ(player()->passive_values(), (std::vector<std::int32_t>{fall_condition})) << pending;
        EXPECT_TRUE(valet()->passive_values().empty()) << pending;
        // The party's turns of the fall's row; the row naming no condition gave nothing.
        const data::stored_passive_map_t& stored = player()->stored_passives();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored.begin()->second.value, 4.0);
    }
    // The fall is taken once: the next placement only drops what was carried.
    battle::refresh_after_placement(system(), placed);
    EXPECT_TRUE(player()->passive_values().empty());
}

TEST_F(PlacementRefresh, NothingChangedShowsNothingAndAMissingNodeWaitsForEverything)
{
    three_rooms();
    const battle::set_player_result_t placed = battle::set_player(system(), 10, {2, 1}, 0);
    ASSERT_TRUE(placed.ok);
    data::set_variable(falling_exit_variable, 0);
    battle::refresh_after_placement(system(), placed);
    EXPECT_TRUE(shown_conditions(player()->unit_id).empty());
    // Without a node the change is shown once everything running has finished.
    player()->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{confusion}), 3.0);
    battle::refresh_unit_conditions(system(), *player(), nullptr, false);
    const std::string after = pushed_after("actor_condition " + std::to_string(player()->unit_id));
    ASSERT_FALSE(after.empty());
    const auto joined = std::find(presentation.calls.begin(), presentation.calls.end(), after + " join_tails main");
    EXPECT_NE(joined, presentation.calls.end());
}

TEST_F(PlacementRefresh, TheMembersPendingStatesAreDropped)
{
    three_rooms();
    data::change_party_record().members[test::valet_a].pending_states = {0x24000006, 0x2400000C};
    data::change_party_record().members[test::valet_b].pending_states = {};
    battle::refresh_after_placement(system(), battle::set_player(system(), 10, {2, 1}, 0));
    for (const auto& [member, state] : data::party_record().members)
        EXPECT_TRUE(state.pending_states.empty()) << member;
}

} // namespace
