// A unit's command carried out at once: the bookkeeping around the resolution, the consequences
// of the units that moved, and the answer that tells a user that moved from one that stayed.
#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/system/world/system.h"
#include "battle/kit/stream_audit.h"
#include "battle/turn/commands/command_runner.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t confusion = 0x24000006;

// Records the consequences of moves the runner hands on.
class consequence_recorder_t : public battle::turn_rules_t {
public:
    void on_player_relocated(battle::act::action_t&, battle::unit::unit_t& player, std::int32_t new_cell,
                             std::int32_t old_cell) override
    {
        std::ostringstream line;
        line << "relocated " << player.unit_id << ' ' << new_cell << ' ' << old_cell;
        calls.push_back(line.str());
    }
    void run_cell_reaction(battle::act::action_t&, battle::unit::unit_t& unit, std::int32_t, std::int32_t) override
    {
        calls.push_back("reaction " + std::to_string(unit.unit_id));
    }
    Strings calls;
};

class CommandRunner : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
        battle::install_turn_rules(&recorder);
        row.id = 0x13990070;
        row.effect_kind = 10; // shows only
        row.reach_range = logic::range_id::whole_floor;
        row.area_range = logic::range_id::each_unit;
        row.target_byte = 0x20; // foes
        row.shape_byte = 0x04;
        row.target_mask = 0xFF;
    }
    void TearDown() override
    {
        logic::install_condition_log({});
        battle::install_turn_rules(nullptr);
        TurnTest::TearDown();
    }

    // The row becomes a sure confusion skill, whose condition log runs while the skill resolves.
    void make_condition_skill()
    {
        row.effect_kind = 4;
        row.param = confusion;
        for (std::int32_t& value : row.values)
            value = info::unset_int;
        row.reals[0] = row.reals[1] = 100.0f;
        row.reals[2] = std::nanf("");
    }
    std::int32_t cell_of(char letter) { return stratum::to_grid_no({unit(letter).area.x0, unit(letter).area.y0}); }

    consequence_recorder_t recorder;
    info::skillinf_t row{};
    battle::order_list_t orders;
};

TEST_F(CommandRunner, AUserThatStaysAnswersWhetherTheResolutionActed)
{
    battle::turn_command_t command(&row, 0, {}, 0);
    const std::uint64_t sequence = battle::act::log_sequence;
    EXPECT_EQ(logic::run_command(orders, unit('p'), command, nullptr, nullptr, false), logic::command_result::done);
    EXPECT_EQ(battle::act::log_sequence, sequence + 1);
    EXPECT_TRUE(command.alternate()) << "the command is marked as run by the entry";
    EXPECT_EQ(orders.size(), 1u) << "free targeting: the action goes ahead";
    EXPECT_TRUE(recorder.calls.empty()) << "nobody moved";

    battle::turn_command_t without_row(static_cast<const info::skillinf_t*>(nullptr), 0, {}, 0);
    EXPECT_EQ(logic::run_command(orders, unit('p'), without_row, nullptr, nullptr, false),
              logic::command_result::nothing);
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(CommandRunner, AUserMovedByItsOwnActionAnswersMinusOneAndItsMoveIsFollowed)
{
    // The condition's log stands in for a knock-back of the user: it moves the user one cell.
    make_condition_skill();
    battle::unit::unit_t& player = unit('p');
    logic::install_condition_log([&](battle::act::action_t&, battle::unit::unit_t&, const std::vector<std::int32_t>&,
                                     const std::vector<std::int32_t>&, std::int32_t) {
        player.area = {player.area.x0, player.area.y0 + 1, player.area.x1, player.area.y1 + 1};
    });
    const std::int32_t old_cell = cell_of('p');
    battle::turn_command_t command(&row, 0, {}, 0);
    EXPECT_EQ(logic::run_command(orders, player, command, nullptr, nullptr, false), logic::command_result::user_moved);
    ASSERT_EQ(orders.size(), 1u) << "the resolver carried the action out";
    EXPECT_EQ(recorder.calls, (Strings{"relocated " + std::to_string(player.unit_id) + " " +
                                       std::to_string(cell_of('p')) + " " + std::to_string(old_cell)}));
}

TEST_F(CommandRunner, AMapEventsCommandStartsARoundAndCarriesItsWords)
{
    data::change_capture_record().own.stamp = 3;
    battle::unit::unit_t& player = unit('p');
    EXPECT_EQ(logic::run_event_command(orders, player, 7, true, &row, 0), logic::command_result::done);
    EXPECT_EQ(data::capture_record().own.stamp, 4);
    ASSERT_EQ(orders.size(), 1u);
    const auto* order = dynamic_cast<battle::act::action_t*>(orders.front().get());
    ASSERT_NE(order, nullptr);
    for (const auto& subject : order->subjects)
        EXPECT_TRUE(subject.untouched) << "the no-effect flag keeps every target untouched";
}

TEST_F(CommandRunner, ASupportPassiveStartsANewRoundBeforeItRunsItsSkillAtOnce)
{
    // A condition skill: its log, while the skill resolves, reads the round's stamp.
    make_condition_skill();
    std::vector<std::int32_t> stamps_seen;
    logic::install_condition_log([&](battle::act::action_t&, battle::unit::unit_t&, const std::vector<std::int32_t>&,
                                     const std::vector<std::int32_t>&, std::int32_t) {
        stamps_seen.push_back(data::capture_record().races_stamp);
    });
    data::change_capture_record().races_stamp = 0;
    const logic::passive_predicate_t run_now = logic::run_support_now(orders, unit('p'));
    const info::passiveinf_t passive{};
    EXPECT_TRUE(run_now(20, passive, row, {})) << "the test stops at the first row";
    EXPECT_EQ(stamps_seen, std::vector<std::int32_t>{1}) << "the round began before the skill";
    ASSERT_EQ(orders.size(), 1u);
}

TEST_F(CommandRunner, ATrapsSkillActsForTheUnitThatMetItAndNobodyPaysForIt)
{
    make_condition_skill();
    row.sp_cost = 5;
    data::set_variable(14, 20); // the party's most points
    data::set_sp(10);
    battle::unit::unit_t& player = unit('p');
    const struct {
        const char* name;
        bool takes_effect;
        bool carried_off;
        std::int32_t answer;
        bool given;
    } cases[] = {
        {"worked", true, false, logic::command_result::done, true},
        {"avoided: its effects only show", false, false, logic::command_result::done, false},
        {"the unit carried off the trap", true, true, logic::command_result::user_moved, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool given = false;
        logic::install_condition_log([&](battle::act::action_t&, battle::unit::unit_t&, const std::vector<std::int32_t>&,
                                         const std::vector<std::int32_t>&, std::int32_t) {
            given = true;
            if (c.carried_off)
                player.area = {player.area.x0, player.area.y0 + 1, player.area.x1, player.area.y1 + 1};
        });
        orders.clear();
        const std::uint64_t sequence = battle::act::log_sequence;
        EXPECT_EQ(logic::run_trap_skill(orders, player, row, c.takes_effect), c.answer);
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(battle::act::log_sequence, sequence + 1);
        EXPECT_EQ(orders.size(), 1u);
        EXPECT_EQ(data::party_sp(), 10) << "nobody pays for a trap";
    }
    logic::install_condition_log({}); // the loop's log writes to its own case's flag

    battle::turn_command_t command(&row, 0, {}, 0);
    logic::run_command(orders, player, command, nullptr, nullptr, false);
    EXPECT_EQ(data::party_sp(), 5) << "the same row as the unit's own command costs its points";
}

TEST_F(CommandRunner, AStepsReachReactionsRunTheirSkillsOnlyForTheFlagsGiven)
{
    constexpr std::int32_t entered_reach = 0x2C000F69, brought_reach = 0x2C000F6A;
    data::change_players() = {{10, 1}, {20, 1}}; // the level-granted skills need a second player
    const struct {
        bool entered;
        bool brought;
        std::vector<std::int32_t> passives;
        std::size_t actions;
    } cases[] = {
        {false, false, {entered_reach, brought_reach}, 0},
        {true, false, {entered_reach, brought_reach}, 1},
        {false, true, {entered_reach, brought_reach}, 1},
        {true, true, {entered_reach, brought_reach}, 2},
        {true, true, {brought_reach}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entered) + std::to_string(c.brought) + " with " +
                     std::to_string(c.passives.size()));
        battle::unit::unit_t& player = unit('p');
        player.clear_stored_passives();
        for (const std::int32_t id : c.passives)
            player.add_passive(source_of(id), 1.0);
        orders.clear();
        const stream_steps_t drawn =
            streams_drawn_by([&] { logic::run_reach_reactions(orders, player, c.entered, c.brought); });
        EXPECT_EQ(orders.size(), c.actions);
        if (!c.entered && !c.brought) {
            EXPECT_TRUE(drawn.empty()) << "no passive test at all";
        }
    }
}

} // namespace
