#include "battle/control/controller_fixture.h"
#include "battle/control/lowers_builder.h"
#include "battle/control/trap_chance.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"

#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

// Trap rows of the kit: a skill trap that is revealed (2081), an avoidable skill trap that is
// removed though revealed too (2082, announce act 5, effect 6), a floor exit (2083), a fall
// (2084), a fall after a skill (2085), a silent trap (2086), a trap of no class (2087).
constexpr std::int32_t revealed_skill_trap = 2081;
constexpr std::int32_t avoidable_trap = 2082;
constexpr std::int32_t exit_trap = 2083;
constexpr std::int32_t fall_trap = 2084;
constexpr std::int32_t skill_fall_trap = 2085;
constexpr std::int32_t silent_trap = 2086;
constexpr std::int32_t classless_trap = 2087;
// Passives: a kind-13 sum of -1 (every avoidable trap avoided), a kind-70 protection by the
// Stone.
constexpr std::int32_t sure_avoidance = 0x2C0000C0;
constexpr std::int32_t protection = 0x2C0000C1;
constexpr std::int32_t protecting_item = 0x6300001;

// The turn port answering the trap skills as scripted.
class trap_rules_t : public recording_turn_rules_t {
public:
    std::int32_t run_trap_skill(battle::order_list_t&, battle::unit::lower_t& trap, battle::unit::unit_t&,
                                const info::skillinf_t&, bool takes_effect) override
    {
        calls.push_back("trap_skill " + std::to_string(trap.race->id) + ' ' + std::to_string(int(takes_effect)));
        return answer;
    }
    std::int32_t answer = 0;
};

class TrapWork : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        battle::install_turn_rules(&traps);
        use_texts(battle::bt_text_message_group, {{145, "trap <trap>"},
                                                  {146, "heavy <trap>"},
                                                  {149, "kept by <item>"},
                                                  {150, "avoided"},
                                                  {158, "passed <trap>"},
                                                  {176, "exit log"},
                                                  {299, "listened <unit>"}});
        use_texts(0, {{35, "Leave?"}, {36, "Down"}, {15, "OK"}, {43, " falls. Go on?"}, {44, "Below"}});
        use_texts(battle::bt_text_name_group, {{10, "Hero"}, {protecting_item, "Stone"}, {avoidable_trap, "Snare"}});
        data::item_list_t::reset(data::item_list_id::inventory);
        controller();
    }
    void TearDown() override
    {
        data::change_latest_result().kind = -1;
        ControllerTest::TearDown();
    }

    // The player p beside one trap of each row, a to g, and an item i at the end.
    fixture_floor_t build_floor() override
    {
        return build_fixture_floor(system(), {"###########", "#pabcdefgi#", "###########"},
                                   legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}}},
                                            .lowers = {{'a', {.race = revealed_skill_trap}},
                                                       {'b', {.race = avoidable_trap}},
                                                       {'c', {.race = exit_trap}},
                                                       {'d', {.race = fall_trap}},
                                                       {'e', {.race = skill_fall_trap}},
                                                       {'f', {.race = silent_trap}},
                                                       {'g', {.race = classless_trap}},
                                                       {'i', {.race = protecting_item}}}});
    }
    // The trap of the row, back on the floor when it was removed, and the player without
    // passives.
    battle::unit::ltrap_t& trap_of(std::int32_t race)
    {
        for (const auto& [letter, object] : floor.lowers) {
            if (object->race->id != race)
                continue;
            if (!on_floor(*object))
                system().lowers.add(object);
            player().stored_passives_mut().clear();
            player().reset_caches();
            return static_cast<battle::unit::ltrap_t&>(*object);
        }
        throw std::logic_error("no trap of that row");
    }
    // Works the trap with its description collected first; the lines left to log.
    battle::follow_up_result_t work(battle::unit::ltrap_t& trap, bool passed_over = false)
    {
        battle::lowers_builder_t builder(system());
        builder.add_object(trap);
        mark_calls();
        battle::follow_up_result_t result = controller().work_trap(trap, player(), builder, passed_over);
        lines.clear();
        for (const auto& line : builder.messages)
            lines.push_back(std::string(line.text.view()));
        return result;
    }
    bool on_floor(const battle::unit::lower_t& object) const
    {
        return std::any_of(system().lowers.entries.begin(), system().lowers.entries.end(),
                           [&](const auto& entry) { return entry.lower.get() == &object; });
    }
    long called(const std::string& prefix) const
    {
        const Lines calls = calls_since_mark();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& call) { return call.find(prefix) != std::string::npos; });
    }

    trap_rules_t traps;
    Lines lines;
};

TEST_F(TrapWork, SilentAndClasslessTrapsDoNothing)
{
    for (const std::int32_t race : {silent_trap, classless_trap}) {
        SCOPED_TRACE(race);
        auto& trap = trap_of(race);
        const auto result = work(trap);
        EXPECT_EQ(result.chain, nullptr);
        EXPECT_EQ(calls_since_mark(), Lines{});
        EXPECT_EQ(lines.size(), 1u); // only the description
        EXPECT_TRUE(on_floor(trap));
    }
}

TEST_F(TrapWork, UnderAListenerOnlyKindThreeWorks)
{
    system().trap_listener = 1;
    auto& avoidable = trap_of(avoidable_trap);
    auto result = work(avoidable);
    EXPECT_EQ(lines.back(), "listened [ff8000]Snare[]");
    EXPECT_EQ(called("callback"), 1); // the notice sound
    EXPECT_TRUE(traps.calls.empty());
    EXPECT_TRUE(on_floor(avoidable));

    auto& listened = trap_of(revealed_skill_trap);
    result = work(listened);
    EXPECT_EQ(traps.calls, Lines{"trap_skill 2081 1"});
}

struct avoidable_case_t {
    const char* name;
    bool passed_over;
    std::int32_t passive; // 0 none
    Lines lines;
    bool acted;     // its announce act and effect
    bool effective; // the skill takes effect
    int items_left;
};

TEST_F(TrapWork, AnAvoidableTrapIsPassedAvoidedOrStoppedByAnItem)
{
    const avoidable_case_t cases[] = {
        {"passed over", true, 0, {"passed [40ff40]Snare[]"}, false, false, 2},
        {"avoided", false, sure_avoidance, {"heavy [40ff40]Snare[]", "avoided"}, false, false, 2},
        {"stopped by an item", false, protection, {"kept by [ffff40]Stone[]"}, true, false, 1},
        {"triggered", false, 0, {"heavy [40ff40]Snare[]"}, true, true, 2},
    };
    for (const avoidable_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        traps.calls.clear();
        data::item_list_t::reset(data::item_list_id::inventory);
        data::item_t stones(info::find_unitinf(protecting_item));
        stones.owner_or_count = 2;
        data::item_list_t::change(data::item_list_id::inventory).insert(stones);
        auto& trap = trap_of(avoidable_trap);
        if (c.passive != 0)
            player().add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{c.passive}), 1.0);
        work(trap, c.passed_over);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(called("unit_act"), c.acted ? 1 : 0);
        EXPECT_EQ(called("unit_effect"), c.acted ? 1 : 0);
        EXPECT_EQ(traps.calls, Lines{"trap_skill 2082 " + std::to_string(int(c.effective))});
        EXPECT_EQ(data::item_list_t::unpack(data::item_list_id::inventory).slots[0].count(), c.items_left);
        // Removal wins over the reveal.
        EXPECT_FALSE(on_floor(trap));
        EXPECT_EQ(called("remove_actor"), 1);
        EXPECT_EQ(called("ignite_actor"), 0);
    }
}

TEST_F(TrapWork, ARevealedTrapStaysShownAndANegativeSkillAnswerStopsTheFollowUps)
{
    auto& trap = trap_of(revealed_skill_trap);
    trap.ext = true;
    traps.answer = -1;
    const auto result = work(trap);
    EXPECT_FALSE(trap.ext);
    EXPECT_TRUE(on_floor(trap));
    EXPECT_EQ(called("ignite_actor"), 1);
    EXPECT_TRUE(result.stop);
}

TEST_F(TrapWork, TheTriggerChanceFollowsTheSignOfTheParty)
{
    struct case_t {
        const char* name;
        double sum;
        std::deque<bool> draws;
        bool triggers;
        std::vector<double> asked;
    };
    const case_t cases[] = {
        {"above 0, avoided, drawn again", 0.25, {true, true}, true, {0.5, 0.25}},
        {"above 0, avoided, not drawn", 0.25, {true, false}, false, {0.5, 0.25}},
        {"above 0, not avoided", 0.25, {false}, true, {0.5}},
        {"at 0, avoided", 0.0, {true}, false, {0.5}},
        {"at 0, not avoided", 0.0, {false}, true, {0.5}},
        {"below 0, avoided", -0.25, {true}, false, {0.5}},
        {"below 0, not avoided, drawn", -0.25, {false, true}, false, {0.5, 0.25}},
        {"below 0, not avoided, not drawn", -0.25, {false, false}, true, {0.5, 0.25}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<bool> draws = c.draws;
        std::vector<double> asked;
        const bool triggers = battle::trap_triggers(0.5, c.sum, [&](double p) {
            asked.push_back(p);
            const bool drawn = draws.front();
            draws.pop_front();
            return drawn;
        });
        EXPECT_EQ(triggers, c.triggers);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST_F(TrapWork, AFloorExitOfClassTwoLeavesOnlyOnYes)
{
    struct case_t {
        const char* name;
        bool refuse_box;
        bool answer;
        bool leaves;
    };
    const case_t cases[] = {
        {"no", false, false, false},
        {"yes", false, true, true},
        {"no box", true, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::change_latest_result().kind = -1;
        shown().refuse_boxes = c.refuse_box;
        controller().blockers.clear();
        auto& trap = trap_of(exit_trap);
        trap.trap_no = 77;
        const auto result = work(trap);
        EXPECT_EQ(data::get_variable(22), 0);
        if (!c.refuse_box) {
            EXPECT_EQ(called("query_box"), 1);
            EXPECT_FALSE(result.node.expired());
            EXPECT_EQ(lines, Lines{"exit log"});
            shown().answers.back()(c.answer);
        }
        EXPECT_EQ(made.expired(), c.leaves);
        EXPECT_EQ(data::unpack_latest_result().kind, c.leaves ? 4 : -1);
        if (c.leaves) {
            EXPECT_EQ(data::unpack_latest_result().value, 77);
        }
    }
}

TEST_F(TrapWork, AFallLeavesEitherWayYesAfterTheLogViewClosed)
{
    struct case_t {
        const char* name;
        std::int32_t race;
        bool refuse_box;
        bool answer;
    };
    const case_t cases[] = {
        {"no", fall_trap, false, false},
        {"yes", fall_trap, false, true},
        {"no box", fall_trap, true, false},
        {"after a skill", skill_fall_trap, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::change_latest_result().kind = -1;
        shown().refuse_boxes = c.refuse_box;
        auto& trap = trap_of(c.race);
        work(trap);
        EXPECT_EQ(data::get_variable(22), c.race == skill_fall_trap ? 1 : 0);
        EXPECT_EQ(called("focus_camera"), 1);
        if (!c.refuse_box) {
            EXPECT_EQ(called("query_box"), 1);
            EXPECT_EQ(called("anime"), 1); // the fall beside the question
            EXPECT_FALSE(made.expired());
            shown().answers.back()(c.answer);
        }
        if (c.answer) {
            EXPECT_FALSE(made.expired()); // the log view is open
            ASSERT_FALSE(port.opened.empty());
            port.opened.clear();
            shown().callbacks.back()();
        }
        EXPECT_TRUE(made.expired());
        EXPECT_EQ(data::unpack_latest_result().kind, 4);
        controller();
    }
}

TEST_F(TrapWork, AfterAMovePassedTrapsOfKindFourAreWorkedAndAStopDropsTheRest)
{
    use_texts(battle::bt_text_name_group, {{revealed_skill_trap, "Pit"}, {exit_trap, "Hole"}});
    // Over the Pit (kind 3, only described) and the Snare (kind 4, worked as passed), onto the
    // Hole (a floor exit).
    controller().seen_lowers = {{stratum::cell_box::single({2, 1}), false}, {stratum::cell_box::single({3, 1}), false}};
    player().area = stratum::cell_box::single({4, 1});
    controller().follow_up_phase = 0;
    controller().step_follow_up();
    for (int call = 0; call < 3; ++call)
        controller().step_follow_up();
    EXPECT_EQ(traps.calls, Lines{"trap_skill 2082 0"});
    EXPECT_EQ(shown().answers.size(), 1u);
    EXPECT_EQ(controller().lowers, nullptr);

    // A skill trap answering below 0 drops what was still to come: the Snare, stopped on, before
    // the Hole on its cell.
    traps.calls.clear();
    traps.answer = -1;
    shown().answers.clear();
    controller().blockers.clear();
    auto& hole = trap_of(exit_trap);
    system().lowers.erase_by_serial(hole.unit_id);
    hole.x = 3;
    system().lowers.add(floor.lowers.find('c')->second);
    trap_of(avoidable_trap);
    player().area = stratum::cell_box::single({3, 1});
    controller().follow_up_phase = 0;
    controller().step_follow_up();
    controller().step_follow_up();
    EXPECT_EQ(traps.calls, Lines{"trap_skill 2082 1"});
    EXPECT_EQ(controller().lowers, nullptr);
    EXPECT_TRUE(shown().answers.empty());
    EXPECT_EQ(controller().follow_up_phase, 0); // the next call collects anew
}

// Driven commands with the turn step's fakes and the kit's seeds: steps east and a still turn
// over the traps, each question answered no, until the fall leaves the floor. The turns'
// orders, the battle-log lines, the inventory and the latest result are kept as a golden, to be
// recorded again when the real rules come.
TEST_F(TrapWork, AReplayOfDrivenCommandsKeepsItsTranscript)
{
    constexpr std::int32_t east = 2;
    traps.on_move = [this](battle::order_list_t&) {
        player().area = stratum::cell_box::single({player().area.x0 + 1, 1});
    };
    // The item lies with the first trap.
    const auto item = floor.lowers.find('i')->second;
    system().lowers.erase_by_serial(item->unit_id);
    item->x = 2;
    system().lowers.add(item);
    std::string transcript;
    const auto follow_ups = [&] {
        for (int call = 0; call < 16 && !made.expired() && controller().follow_up_phase < 4; ++call) {
            const std::size_t asked = shown().answers.size();
            controller().step_follow_up();
            for (std::size_t box = asked; box < shown().answers.size() && !made.expired(); ++box)
                shown().answers[box](false);
        }
    };
    const bool commands[] = {true, true, false, true, true, true};
    for (const bool step : commands) {
        if (made.expired())
            break;
        battle::order_list_t orders;
        if (step)
            controller().drive_turn(orders, player(), false, input, east);
        else
            controller().drive_still_turn(orders, player(), false, input, east);
        transcript += std::string(step ? "step" : "still") + '\n' + dump_orders(orders);
        follow_ups();
    }
    for (const std::string& call : presentation.calls)
        if (call.find("log_ex ") != std::string::npos || call.starts_with("query_box "))
            transcript += (call.starts_with("#") ? call.substr(call.find(' ') + 1) : call) + '\n';
    for (const data::item_t& slot : data::item_list_t::unpack(data::item_list_id::inventory).slots)
        transcript += "item " + std::to_string(slot.id) + " x" + std::to_string(slot.count()) + '\n';
    const data::latest_result_t& result = data::unpack_latest_result();
    transcript += "result " + std::to_string(result.kind) + ' ' + std::to_string(result.value) + '\n';
    EXPECT_TRUE(made.expired());
    expect_golden(std::filesystem::path(ORVANE_CONTROL_GOLDENS) / "trap_replay.txt", transcript);
}

} // namespace
