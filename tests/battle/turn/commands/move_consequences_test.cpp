// What follows units that moved during an action: each moved enemy or companion's cell
// reactions, then the player's own move, or the player's sight.
#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/move_consequences.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace orvane;
using namespace orvane::test;

namespace {

// Records the turn flow's parts that the consequences call.
class consequence_rules_t : public battle::turn_rules_t {
public:
    explicit consequence_rules_t(const fixture_floor_t& floor) : floor_(floor) {}

    void run_cell_reaction(battle::act::action_t&, battle::unit::unit_t& unit, std::int32_t cell,
                           std::int32_t old_cell) override
    {
        record("reaction", unit, cell, old_cell);
    }
    void run_cell_reactions(battle::order_list_t&, battle::unit::unit_t& unit, std::int32_t old_cell) override
    {
        record("reactions", unit, old_cell, old_cell);
    }
    void on_player_relocated(battle::act::action_t&, battle::unit::unit_t& player, std::int32_t new_cell,
                             std::int32_t old_cell) override
    {
        record("relocated", player, new_cell, old_cell);
    }
    void on_player_moved(battle::order_list_t&, battle::unit::unit_t& player, std::int32_t new_cell,
                         std::int32_t old_cell, bool, bool) override
    {
        record("moved", player, new_cell, old_cell);
    }
    void refresh_sight_with_value(battle::act::action_t&, battle::unit::unit_t& player, std::int32_t cell,
                                  battle::unit::sight_t, std::int32_t, std::int32_t) override
    {
        record("sight", player, cell, cell);
    }
    void refresh_sight_with_actor(battle::order_list_t&, battle::unit::unit_t& player, std::int32_t cell,
                                  battle::unit::sight_t, std::int32_t, std::int32_t) override
    {
        record("sight", player, cell, cell);
    }

    Strings calls;

private:
    void record(const char* what, const battle::unit::unit_t& unit, std::int32_t a, std::int32_t b)
    {
        std::ostringstream line;
        char letter = '?';
        for (const auto& [key, shared] : floor_.units)
            if (shared.get() == &unit)
                letter = key;
        line << what << ' ' << letter << ' ' << a << ' ' << b;
        calls.push_back(line.str());
    }

    const fixture_floor_t& floor_;
};

class MoveConsequences : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
        action = std::make_unique<battle::act::action_t>(battle::act::user_t(unit('p'), false, false),
                                                         info::skillinf_t{}, nullptr, 0, nullptr);
        battle::install_turn_rules(&recorder);
    }
    void TearDown() override
    {
        battle::install_turn_rules(nullptr);
        TurnTest::TearDown();
    }
    void moved(char letter, std::int32_t old_cell)
    {
        const auto& shared = floor.shared_unit(letter);
        moves.units[shared->unit_id] = {shared, old_cell};
    }
    std::int32_t cell_of(char letter) { return stratum::to_grid_no({unit(letter).area.x0, unit(letter).area.y0}); }
    bool ai_flag(char letter) { return unit(letter).ai().player_relocated; }

    consequence_rules_t recorder{floor};
    battle::logic::moves_t moves;
    battle::order_list_t orders;
    std::unique_ptr<battle::act::action_t> action;
};

TEST_F(MoveConsequences, NothingMovedCallsNothing)
{
    EXPECT_EQ(battle::logic::run_scoped(*action, moves, 1), 0);
    EXPECT_EQ(battle::logic::run_scoped_plain(orders, moves, 1), 0);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(MoveConsequences, OnlyThePlayerMovedRunsThePlayersConsequences)
{
    moved('p', 3);
    EXPECT_EQ(battle::logic::run_scoped(*action, moves, 0), 1);
    EXPECT_EQ(battle::logic::run_scoped_plain(orders, moves, 0), 1);
    const std::string cell = std::to_string(cell_of('p'));
    EXPECT_EQ(recorder.calls, (Strings{"relocated p " + cell + " 3", "moved p " + cell + " 3"}));
}

TEST_F(MoveConsequences, MovedEnemiesReactAndTheFlagDecidesThePlayersSight)
{
    // e's recorded cell is its own: it still reacts, but the enemies' AI flag stays clear.
    moved('e', cell_of('e'));
    EXPECT_EQ(battle::logic::run_scoped(*action, moves, 0), -1);
    EXPECT_FALSE(ai_flag('e'));
    const std::string e = std::to_string(cell_of('e'));
    EXPECT_EQ(recorder.calls, (Strings{"reaction e " + e + " " + e}));

    recorder.calls.clear();
    EXPECT_EQ(battle::logic::run_scoped(*action, moves, 1), 0);
    EXPECT_EQ(battle::logic::run_scoped_plain(orders, moves, 1), 0);
    const std::string p = std::to_string(cell_of('p'));
    EXPECT_EQ(recorder.calls,
              (Strings{"reaction e " + e + " " + e, "sight p " + p + " " + p, "reactions e " + e + " " + e,
                       "sight p " + p + " " + p}));
}

TEST_F(MoveConsequences, AMovedCompanionSetsTheEnemiesFlagAndThePlayerComesLast)
{
    moved('c', 1);
    moved('f', 2);
    moved('p', 3);
    EXPECT_EQ(battle::logic::run_scoped(*action, moves, 1), 1);
    EXPECT_TRUE(ai_flag('e'));
    EXPECT_TRUE(ai_flag('f'));
    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls.back().substr(0, 11), "relocated p");
}

TEST_F(MoveConsequences, AnEnemyOffTheFloorStandsOnNoCell)
{
    unit('f').area = {-3, 1, -2, 2};
    moved('f', 5);
    battle::logic::run_scoped(*action, moves, 1);
    EXPECT_EQ(recorder.calls.front(), "reaction f -1 5");
}

} // namespace
