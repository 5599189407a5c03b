#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/command_entries.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

constexpr std::int32_t strike_twice_passive = 0x2C000093; // kind 64

class CommandEntries : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
    }

    static info::skillinf_t row_with(std::int32_t id, std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes)
    {
        info::skillinf_t row{};
        row.id = id;
        for (const auto& [offset, value] : bytes)
            reinterpret_cast<std::uint8_t*>(&row)[offset] = value;
        return row;
    }
    std::shared_ptr<battle::turn_command_t> command_for(const info::skillinf_t* row) const
    {
        return std::make_shared<battle::turn_command_t>(row, 0, std::weak_ptr<battle::unit::object_t>{}, 0);
    }
    // An answer of the resolver appending one action order of `actor` with `motion`.
    scripted_answer_t acting_with_motion(char actor, std::int32_t motion, const info::skillinf_t& row,
                                         std::int32_t extra_orders = 0)
    {
        scripted_answer_t answer(1, extra_orders);
        answer.append = [this, actor, motion, &row](battle::order_list_t& orders) {
            auto action = std::make_shared<battle::act::action_t>(battle::act::user_t(unit(actor), false, false), row,
                                                                  nullptr, 0, nullptr);
            action->presentation_id = motion;
            orders.push_back(action);
        };
        return answer;
    }
    std::vector<std::int32_t> motions(const battle::order_list_t& orders) const
    {
        std::vector<std::int32_t> out;
        for (const auto& order : orders)
            if (const auto* action = dynamic_cast<const battle::act::action_t*>(order.get()))
                out.push_back(action->presentation_id);
        return out;
    }
};

TEST_F(CommandEntries, APlainRowResolvesOnceWithTheCommandRecordWritten)
{
    const info::skillinf_t row = row_with(0x10000001, {});
    std::uint32_t recorded = 0;
    rules.script("resolve p", {{1, 0, [&] { recorded = unit('p').pc().command_id; }}});
    battle::run_command_turn(unit('p'), false, command_for(&row));
    EXPECT_EQ(calls_of("resolve"), Lines{"resolve p mode=0x03 flick=set flags=- row=0x10000001"});
    EXPECT_EQ(recorded, 0x10000001u);
    // The enemy turn was counted: the record is empty again.
    EXPECT_EQ(unit('p').pc().command_id, 0u);
    EXPECT_EQ(unit('p').pc().command_row, nullptr);
}

TEST_F(CommandEntries, TheOverrideRowIsTheCommandsRow)
{
    const info::skillinf_t row = row_with(0x10000001, {}), override = row_with(0x10000002, {});
    std::uint32_t recorded = 0;
    rules.script("resolve p", {{1, 0, [&] { recorded = unit('p').pc().command_id; }}});
    const auto command = command_for(&row);
    command->override_row = &override;
    battle::run_command_turn(unit('p'), false, command);
    EXPECT_EQ(recorded, 0x10000002u);
}

TEST_F(CommandEntries, ACommandWithoutARowDoesNothingButTheTurnRuns)
{
    system().reactions.push_back(std::make_unique<battle::reaction_t>());
    battle::run_command_turn(unit('p'), false, command_for(nullptr));
    EXPECT_TRUE(calls_of("resolve").empty());
    EXPECT_TRUE(calls_of("skill").empty());
    EXPECT_TRUE(system().reactions.empty());
    EXPECT_EQ(passes(), (Lines{"c1", "c2", "c3", "e1", "f1", "e2", "f2", "spawn"}));
    EXPECT_EQ(calls_of("valet_cycle").front(), "valet_cycle c phase=1 full=1 last=-");
}

TEST_F(CommandEntries, TheBasicSkillIsTheUnitsCommand)
{
    const info::skillinf_t basic = row_with(0x10000005, {});
    const std::uint64_t before = battle::act::log_sequence;
    battle::run_unit_command(unit('p'), false);
    // No basic skill row: the no-op command, one advance of the log sequence.
    EXPECT_TRUE(calls_of("resolve").empty());
    EXPECT_EQ(battle::act::log_sequence, before + 1);

    rules.calls.clear();
    unit('p').basic_skill_cache = battle::unit::unit_t::basic_skill_cache_t{false, {basic.id, &basic, 0x22000001}};
    battle::run_unit_command(unit('p'), true);
    EXPECT_EQ(calls_of("resolve"), Lines{"resolve p mode=0x03 flick=set flags=- row=0x10000005"});
    EXPECT_EQ(passes(), Lines{"c0"});
    // The entry, the command turn and the callback each advance it.
    EXPECT_EQ(battle::act::log_sequence, before + 4);
}

TEST_F(CommandEntries, WhichRowsStrikeTwice)
{
    struct case_t {
        const char* what;
        info::skillinf_t row;
        bool passive_64;
        std::size_t strikes;
    };
    const case_t cases[] = {
        {"byte 0x52 bit 0x80", row_with(0x10000001, {{0x52, 0x80}}), false, 2},
        {"byte 0x54 bit 0x80 with a kind-64 passive", row_with(0x10000001, {{0x54, 0x80}}), true, 2},
        {"byte 0x54 bit 0x80 alone", row_with(0x10000001, {{0x54, 0x80}}), false, 1},
        {"neither", row_with(0x10000001, {{0x52, 0x7F}, {0x54, 0x7F}}), true, 1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rules.calls.clear();
        unit('p').clear_stored_passives();
        if (c.passive_64)
            unit('p').add_passive(source_of(strike_twice_passive), 1.0);
        rules.script("resolve p", {{1}, {1}});
        battle::run_command_turn(unit('p'), false, command_for(&c.row));
        EXPECT_EQ(calls_of("resolve").size(), c.strikes);
    }
}

TEST_F(CommandEntries, TheDoubleStrikesTwoRuns)
{
    const info::skillinf_t row = row_with(0x10000001, {{0x52, 0x80}});
    struct case_t {
        const char* what;
        scripted_answer_t first;
        std::function<void()> after_first;
        Lines resolves;
        const char* valet_cycle; // last=p: the command counted as carried out
    };
    const Lines both{"resolve p mode=0x05 flick=- flags=- row=0x10000001",
                     "resolve p mode=0x06 flick=- flags=10 row=0x10000001"};
    const Lines first_only{both[0]};
    const case_t cases[] = {
        {"both strikes", {1}, [] {}, both, "valet_cycle c phase=1 full=1 last=p"},
        {"a first strike that fails", {0}, [] {}, first_only, "valet_cycle c phase=1 full=1 last=-"},
        {"the unit dies in the first strike", {1}, [this] { unit('p').set_hp(0.0, false); }, first_only,
         "valet_cycle c phase=1 full=1 last=p"},
        // No pass runs on a floor that has ended.
        {"the floor ends with the first strike", {1}, [] { data::change_latest_result().kind = 2; }, first_only, ""},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rules.calls.clear();
        system().valet_cycle_open = true;
        unit('p').set_hp(10.0, false);
        data::reset_battle_result();
        scripted_answer_t first = c.first;
        first.effect = c.after_first;
        rules.script("resolve p", {first, {1}});
        battle::run_command_turn(unit('p'), false, command_for(&row));
        EXPECT_EQ(calls_of("resolve"), c.resolves);
        const Lines cycles = calls_of("valet_cycle");
        EXPECT_EQ(cycles.empty() ? "" : cycles.front(), c.valet_cycle);
    }
    data::reset_battle_result();
}

TEST_F(CommandEntries, TheDoubleStrikesMotions)
{
    const info::skillinf_t plain = row_with(0x10000001, {{0x52, 0x80}});
    const info::skillinf_t marked = row_with(0x10000001, {{0x52, 0x80}, {0x55, 0x01}, {0x56, 0x08}});
    const info::skillinf_t half_marked = row_with(0x10000001, {{0x52, 0x80}, {0x55, 0x01}});
    struct case_t {
        const char* what;
        const info::skillinf_t* row;
        scripted_answer_t first;
        scripted_answer_t second;
        std::vector<std::int32_t> motions;
    };
    const case_t cases[] = {
        {"one action each", &plain, acting_with_motion('p', 0x23000001, plain), acting_with_motion('p', 0x23000001, plain),
         {0x23020001, 0x23020002}},
        {"the marked row", &marked, acting_with_motion('p', 0x23000001, marked),
         acting_with_motion('p', 0x23000001, marked), {0x23020000, 0x23020002}},
        {"one of the two bytes", &half_marked, acting_with_motion('p', 0x23000001, half_marked),
         acting_with_motion('p', 0x23000001, half_marked), {0x23020001, 0x23020002}},
        {"a first strike with two orders", &plain, acting_with_motion('p', 0x23000001, plain, 1),
         acting_with_motion('p', 0x23000001, plain), {0x23000001, 0x23000001}},
        {"another motion", &plain, acting_with_motion('p', 0x23000005, plain),
         acting_with_motion('p', 0x23000001, plain), {0x23000005, 0x23000001}},
        {"another unit's action", &plain, acting_with_motion('e', 0x23000001, plain),
         acting_with_motion('p', 0x23000001, plain), {0x23000001, 0x23000001}},
        {"a second strike with two orders", &plain, acting_with_motion('p', 0x23000001, plain),
         acting_with_motion('p', 0x23000001, plain, 1), {0x23020001, 0x23000001}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rules.script("resolve p", {c.first, c.second});
        const battle::order_list_t orders = battle::run_command_turn(unit('p'), false, command_for(c.row));
        EXPECT_EQ(motions(orders), c.motions);
    }
}

} // namespace
