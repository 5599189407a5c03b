#include "battle/control/controller_fixture.h"

#include "battle/act/playback/log.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/party/active_player.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

constexpr std::int32_t plain_skill = 0x13000101;
constexpr std::int32_t placement_skill = 0x1300010B;
constexpr std::int32_t one_figure_passive = 0x2400F156;
constexpr std::int32_t held_in_place_passive = 0x24000007;

class Executors : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        data::change_players() = {{10, 1}, {20, 2}};
        data::set_variable(data::var_player, 10);
        row = *info::find_skillinf_by_key(plain_skill);
        controller();
    }

    // A command of `row` as the test has set its bytes.
    std::shared_ptr<battle::turn_command_t> command()
    {
        return std::make_shared<battle::turn_command_t>(&row, 0, std::weak_ptr<battle::unit::object_t>{}, 0);
    }
    void lead_with(std::int32_t member)
    {
        ASSERT_TRUE(battle::set_active_player(member, 0, true).ok);
        acknowledge_turn();
    }
    std::int32_t leader() const { return battle::get_player_unit(system())->race->id; }
    bool turn_driven() const { return std::count(rules.calls.begin(), rules.calls.end(), "round") != 0; }
    void run_scheduled()
    {
        rules.calls.clear();
        controller().run_scheduled_command(*battle::get_player_unit(system()), input, command());
    }

    info::skillinf_t row{};
};

TEST_F(Executors, AMemberTheRowNeedsLeadsForTheCommandAndTheLeaderBeforeIsRemembered)
{
    struct case_t {
        const char* name;
        std::int32_t leader;
        std::uint8_t needs; // byte 77
        std::int32_t remembered;
        std::int32_t leads;
        std::int32_t remembered_after;
    };
    const case_t cases[] = {
        {"member 10 needed by 10", 10, 0x02, 0, 10, 0},
        {"member 10 needed by 20", 20, 0x02, 0, 10, 20},
        {"member 20 needed by 10", 10, 0x04, 0, 20, 10},
        {"10 or 20 needed by 10", 10, 0x06, 0, 20, 10},
        {"member 30 is not in the party", 10, 0x08, 0, 10, 0},
        {"the next member", 10, 0x01, 0, 20, 10},
        {"the next member after the last", 20, 0x01, 0, 10, 20},
        {"one remembered already stays", 20, 0x02, 30, 10, 30},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        lead_with(c.leader);
        system().return_member = c.remembered;
        row.leader_switch[1] = c.needs;
        run_scheduled();
        EXPECT_EQ(leader(), c.leads);
        EXPECT_EQ(system().return_member, c.remembered_after);
        EXPECT_TRUE(turn_driven());
        EXPECT_EQ(controller().state, battle::drive_state_t::record);
    }
}

TEST_F(Executors, TheNewLeaderPlaysItsMotionAfterTheSwitch)
{
    lead_with(20);
    row.leader_switch[1] = 0x02;
    mark_calls();
    run_scheduled();
    const std::string id = std::to_string(battle::get_player_unit(system())->unit_id);
    const Lines calls = calls_since_mark();
    const auto anime = std::find_if(calls.begin(), calls.end(), [&](const std::string& line) {
        return line.find(" anime " + id + " 6") != std::string::npos;
    });
    ASSERT_NE(anime, calls.end());
    EXPECT_NE(std::find_if(anime, calls.end(), [](const std::string& line) { return line.ends_with(" wait 0.2"); }),
              calls.end());
    EXPECT_TRUE(controller().buffered_input.skip_next);
}

TEST_F(Executors, ARowThatOnlySwitchesDrivesNoTurnAndForgetsTheRememberedMember)
{
    system().return_member = 30;
    row.leader_switch[0] = 0x20;
    row.leader_switch[1] = 0x04;
    run_scheduled();
    EXPECT_EQ(leader(), 20);
    EXPECT_EQ(system().return_member, 0);
    EXPECT_FALSE(turn_driven());
    EXPECT_EQ(commands_named("anime"), 0);
}

TEST_F(Executors, AReturnCommandSwitchesBackToTheRememberedMemberOnce)
{
    struct case_t {
        const char* name;
        std::int32_t remembered;
        std::int32_t leads;
    };
    const case_t cases[] = {
        {"another member remembered", 20, 20},
        {"the leader remembered", 10, 10},
        {"nobody remembered", 0, 10},
    };
    row.leader_switch[0] = 0x80;
    row.leader_switch[1] = 0x04; // ignored by a return
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        lead_with(10);
        system().return_member = c.remembered;
        run_scheduled();
        EXPECT_EQ(leader(), c.leads);
        EXPECT_EQ(system().return_member, 0);
        EXPECT_TRUE(turn_driven());
        EXPECT_EQ(commands_named("anime"), 0); // no motion on the way back
    }
}

TEST_F(Executors, AReturnToALeaderShownAsOneFigureRebuildsThePairedFigure)
{
    struct case_t {
        const char* name;
        bool one_figure;
        std::int32_t remembered;
        std::int32_t figure; // 0: no rebuild
    };
    const case_t cases[] = {
        {"not shown as one figure", false, 20, 0},
        {"back to member 20", true, 20, 10},
        {"nobody remembered", true, 0, 20}, // last: the passive stays on this leader
    };
    row.leader_switch[0] = 0x80;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        lead_with(10);
        if (c.one_figure)
            battle::get_player_unit(system())->add_passive(
                std::make_shared<const data::passive_source_t>(data::passive_source_t{one_figure_passive}), 1.0);
        system().return_member = c.remembered;
        shown().callbacks.clear();
        run_scheduled();
        system().player_proxy.reset(); // the rebuild makes a figure only where none is
        for (const auto& callback : shown().callbacks)
            callback();
        EXPECT_EQ(system().player_proxy ? system().player_proxy->race->id : 0, c.figure);
    }
}

TEST_F(Executors, RememberingTheLeaderFadesOutThePreviousLeaderOnce)
{
    const auto previous = floor.shared_unit('e');
    const std::string id = std::to_string(previous->unit_id);
    system().previous_leader = previous;
    row.leader_switch[0] = 0x40;
    mark_calls();
    run_scheduled();
    EXPECT_EQ(system().return_member, 10);
    EXPECT_EQ(system().previous_leader, nullptr);
    const Lines calls = calls_since_mark();
    const Lines fade{"#1 alpha " + id + " 0.6 0.5 0", "#1 into second", "#2 wait 0.5", "#2 after #1",
                     "#3 remove_actor " + id, "#3 after #2"};
    EXPECT_TRUE(std::search(calls.begin(), calls.end(), fade.begin(), fade.end()) == calls.begin());

    system().previous_leader = previous;
    row.leader_switch[0] = 0xC0; // a return keeps it
    run_scheduled();
    EXPECT_EQ(system().previous_leader, previous);
}

TEST_F(Executors, AFreeCommandRunsAtOnceAndOnlyOrdersChangeAnything)
{
    row.flags[7] = 0x02;
    struct case_t {
        const char* name;
        bool orders;
        bool repeat;
        std::int32_t block_reason;
        std::uint32_t turns_added;
    };
    const case_t cases[] = {
        {"no orders", false, true, 3, 0},
        {"orders and a repeat request", true, true, 3, 0},
        {"orders, the skills blocked", true, false, 3, 1},
        {"orders", true, false, 0, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        controller().state = battle::drive_state_t::idle;
        controller().repeat_request.reset();
        port.calls.clear();
        port.block_reason = c.block_reason;
        rules.on_skill = [&](battle::order_list_t& orders, std::unique_ptr<battle::repeat_request_t>& repeat) {
            if (c.orders)
                orders.push_back(std::make_shared<waiting_order_t>(0.0));
            if (c.repeat)
                repeat = std::make_unique<battle::repeat_request_t>();
        };
        const std::uint32_t turns = system().pc_turns;
        run_scheduled();
        EXPECT_EQ(rules.calls, (Lines{"cycle 10", "skill 10"}));
        EXPECT_EQ(controller().state, c.orders ? battle::drive_state_t::record : battle::drive_state_t::idle);
        EXPECT_EQ(port.calls, c.orders ? Lines{"save"} : Lines{});
        EXPECT_EQ(controller().repeat_request != nullptr, c.orders && c.repeat);
        EXPECT_EQ(system().pc_turns, turns + c.turns_added);
        system().pc_turns = turns;
    }

    rules.calls.clear();
    const auto with_second_row = command();
    with_second_row->override_row = &row; // a second row makes it an ordinary turn
    controller().run_scheduled_command(*battle::get_player_unit(system()), input, with_second_row);
    EXPECT_TRUE(turn_driven());
}

TEST_F(Executors, APartnerSkillTakesThePairedMemberWhenThePartyHasMore)
{
    row.id = 0x14000001;
    struct case_t {
        const char* name;
        data::players_t party;
        std::int32_t leader;
        std::int32_t partner_before;
        std::int32_t partner;
    };
    const case_t cases[] = {
        {"member 10", {{10, 1}, {20, 2}}, 10, 0, 20},
        {"member 20", {{10, 1}, {20, 2}}, 20, 0, 10},
        {"member 30", {{10, 1}, {30, 3}}, 30, 0, 0},
        {"alone", {{10, 1}}, 10, 0, 0},
        {"a partner given", {{10, 1}, {20, 2}}, 10, 30, 30},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::change_players() = c.party;
        lead_with(c.leader);
        const auto given = command();
        given->partner_kind = c.partner_before;
        controller().execute_command(*battle::get_player_unit(system()), input, given);
        EXPECT_EQ(given->partner_kind, c.partner);
    }
}

TEST_F(Executors, AnActionIsRefusedWithASoundWhenItCannotBeUsed)
{
    struct case_t {
        const char* name;
        std::int32_t skill;
        bool affordable;
        bool positions_fit;
        bool taken;
        std::uint64_t keys_used;
    };
    const case_t cases[] = {
        {"no such skill", 0x13FFFFFF, true, true, false, 0},
        {"not affordable", plain_skill, false, true, false, 1},
        {"placement without fitting positions", placement_skill, true, false, false, 1},
        {"placement with fitting positions", placement_skill, true, true, true, 1},
        {"a plain skill", plain_skill, true, false, true, 1},
    };
    data::set_valet_active(110, true);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        port.affordable = c.affordable;
        data::dungeon_record_t& record = data::change_dungeon_record();
        record.valet_positions_kept = true;
        record.valet_positions.clear();
        record.valet_positions[c.positions_fit ? 110 : 120] = {};
        shell.sounds.clear();
        rules.calls.clear();
        acknowledge_turn();
        const std::uint64_t key = battle::act::log_sequence;
        EXPECT_EQ(controller().run_action(input, c.skill), c.taken);
        EXPECT_EQ(shell.sounds, c.taken ? Lines{} : Lines{"se003"});
        EXPECT_EQ(turn_driven(), c.taken);
        EXPECT_GE(battle::act::log_sequence, key + c.keys_used);
    }
}

TEST_F(Executors, KeptPositionsFitOnlyWhenKeptForExactlyTheActiveValets)
{
    data::set_valet_active(110, true);
    data::set_valet_active(120, true);
    struct case_t {
        const char* name;
        bool kept;
        std::vector<std::int32_t> positions;
        bool fits;
    };
    const case_t cases[] = {
        {"the active valets", true, {110, 120}, true},
        {"not kept", false, {110, 120}, false},
        {"one missing", true, {110}, false},
        {"one more", true, {110, 120, 130}, false},
        {"another one", true, {110, 130}, false},
    };
    for (const case_t& c : cases) {
        data::dungeon_record_t& record = data::change_dungeon_record();
        record.valet_positions_kept = c.kept;
        record.valet_positions.clear();
        for (const std::int32_t id : c.positions)
            record.valet_positions[id] = {};
        EXPECT_EQ(data::kept_positions_fit_party(), c.fits) << c.name;
    }
}

TEST_F(Executors, TheMenuShowsTheFloorCaptionWhileItIsOpen)
{
    mark_calls();
    controller().open_menu(input);
    ASSERT_EQ(port.opened.size(), 1u);
    EXPECT_EQ(port.calls, Lines{"facility 1 0"});
    EXPECT_EQ(commands_named("set_caption"), 1);
    EXPECT_EQ(shell.sounds, Lines{"se001"});
    EXPECT_TRUE(controller().buffered_input.skip_next);
    EXPECT_TRUE(controller().is_busy());
    port.opened.clear(); // the caption does not keep the menu open
    EXPECT_FALSE(controller().is_busy());
}

TEST_F(Executors, AStepIsTakenOnlyWhenThePlayerMayStep)
{
    struct case_t {
        const char* name;
        bool free;
        bool held_in_place;
        const char* notice; // nullptr: the step is taken
    };
    const case_t cases[] = {
        {"free", true, false, nullptr},
        {"held by something", false, false, "cannot step"},
        {"held in place", false, true, "held in place"},
    };
    use_texts(0, {{199, "cannot step"}, {200, "held in place"}});
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        port.free_to_step = c.free;
        if (c.held_in_place)
            player().add_passive(
                std::make_shared<const data::passive_source_t>(data::passive_source_t{held_in_place_passive}), 1.0);
        system().ready_release.reset();
        shell.sounds.clear();
        mark_calls();
        rules.calls.clear();
        const bool taken =
            controller().run_mouse_command(input, {battle::mouse_command_kind::step, 6});
        EXPECT_EQ(taken, c.notice == nullptr);
        const Lines calls = calls_since_mark();
        if (c.notice) {
            EXPECT_EQ(shell.sounds, Lines{"se001"});
            EXPECT_NE(std::find(calls.begin(), calls.end(), "notice_box \"" + std::string(c.notice) + "\""),
                      calls.end());
            EXPECT_EQ(system().ready_release, nullptr);
            EXPECT_TRUE(controller().is_busy()); // until the notice is closed
            shown().boxes.clear();
        } else {
            ASSERT_NE(system().ready_release, nullptr);
            EXPECT_EQ(commands_named("link_node"), 1);
            EXPECT_TRUE(controller().buffered_input.skip_next);
        }
        acknowledge_turn();
    }
}

TEST_F(Executors, TurningInPlaceSpendsNoTurn)
{
    const auto words = system().turn_words();
    rules.calls.clear();
    controller().face_direction(input, {6, false});
    EXPECT_EQ(player().dir, 6);
    EXPECT_EQ(system().turn_words(), words);
    EXPECT_TRUE(rules.calls.empty());
}

} // namespace
