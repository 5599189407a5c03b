#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/act/orders/value_orders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t poison = 0x24000001;     // a plain condition
constexpr std::int32_t unslowed = 0x24000004;   // counts a whole turn even when slowed
constexpr std::int32_t fixed_turns = 0x24000005; // never counts down
constexpr std::int32_t slowing = 0x24000009;    // halves the others' countdown
constexpr std::int32_t hasted = 0x2C000030;     // kind 27
constexpr std::int32_t slowed_state = 0x2C000031; // kind 28
constexpr std::int32_t self_giver = 0x2C0000C0; // kind 135: gives 0x24000004
constexpr std::int32_t temporary_trap_row = 2011;

// Records what the tick asks of the rules.
class recording_port_t : public battle::logic::rules_port_t {
public:
    struct outcome_t {
        std::vector<std::int32_t> before;
        std::vector<std::int32_t> after;
    };
    struct grant_t {
        std::int32_t target;
        std::int32_t source;
        std::int32_t condition;
        std::uint32_t duration;
        std::int32_t bonus;
        std::int32_t index;
    };
    void log_outcome(battle::order_list_t&, battle::unit::unit_t&, const std::vector<std::int32_t>& before,
                     const std::vector<std::int32_t>& after, const std::vector<std::int32_t>& added,
                     const battle::unit::unit_t*) override
    {
        EXPECT_TRUE(added.empty());
        outcomes.push_back({before, after});
    }
    void grant_condition(battle::unit::unit_t& target, battle::unit::unit_t& source, const info::conditioninf_t& row,
                         std::uint32_t duration, std::int32_t bonus, std::int32_t index) override
    {
        grants.push_back({target.unit_id, source.unit_id, row.id, duration, bonus, index});
    }
    std::vector<outcome_t> outcomes;
    std::vector<grant_t> grants;
};

class ConditionTick : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        use_battle_texts({{36, "<trap> crumbles."}, {87, "Mark two fades."}, {89, "Mark eight fades."}});
        build(party_and_two_foes(), party_legend());
        battle::logic::install_rules_port(&port);
    }
    void TearDown() override
    {
        battle::logic::install_rules_port(nullptr);
        battle::reset_bt_text();
        TurnTest::TearDown();
    }
    void build_with_trap()
    {
        legend_t legend = party_legend();
        legend.lowers['t'] = {.race = temporary_trap_row};
        system().units.clear();
        system().lowers = {};
        build({"#########", "#p.c....#", "#..e..f.#", "#t......#", "#########"}, legend);
    }
    battle::unit::ltrap_t& trap() const { return dynamic_cast<battle::unit::ltrap_t&>(*floor.lowers.begin()->second); }
    static std::string text_of(const battle::act::order_t& order)
    {
        return std::string(dynamic_cast<const battle::act::log_t&>(order).message.view());
    }

    recording_port_t port;
};

TEST_F(ConditionTick, ConditionsEndOnTheTickTheirCountFallsBelowTheThreshold)
{
    struct case_t {
        const char* what;
        std::int32_t id;
        double value;
        bool slowed;
        int ends_on; // 0: never within 6 ticks
    };
    const case_t cases[] = {
        {"1.0 left: 0.0, then -1.0", poison, 1.0, false, 2},
        {"0.5 left: -0.5", poison, 0.5, false, 1},
        {"slowed: 0.5 a tick", poison, 1.0, true, 3},
        {"slowed, but this one counts whole turns", unslowed, 1.0, true, 2},
        {"fixed turns", fixed_turns, 0.0, false, 0},
    };
    battle::unit::unit_t& foe = unit('e');
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        foe.clear_stored_passives();
        port.outcomes.clear();
        foe.add_passive(source_of(c.id), c.value);
        if (c.slowed)
            foe.add_passive(source_of(slowing), 100.0);
        int ended = 0;
        for (int tick = 1; tick <= 6 && !ended; ++tick) {
            battle::order_list_t orders;
            battle::logic::tick_unit_conditions(foe, orders, nullptr, false);
            if (foe.has_passive_id(c.id)) {
                EXPECT_TRUE(orders.empty());
                continue;
            }
            ended = tick;
            ASSERT_EQ(port.outcomes.size(), 1u);
            EXPECT_NE(std::find(port.outcomes[0].before.begin(), port.outcomes[0].before.end(), c.id),
                      port.outcomes[0].before.end());
            EXPECT_EQ(port.outcomes[0].after, foe.passive_values());
            ASSERT_EQ(orders.size(), 1u);
            const auto& shown = dynamic_cast<const battle::act::actor_condition_t&>(*orders[0]);
            EXPECT_EQ(shown.serial, foe.unit_id);
            EXPECT_EQ(shown.condition_ids, foe.sorted_condition_ids());
            EXPECT_EQ(shown.unit, foe.unit_id); // the unit's own form without an acting unit
        }
        EXPECT_EQ(ended, c.ends_on);
    }
}

TEST_F(ConditionTick, AnActingUnitGivesThePairForm)
{
    battle::unit::unit_t& foe = unit('e');
    foe.add_passive(source_of(poison), 0.5);
    battle::order_list_t orders;
    battle::logic::tick_unit_conditions(foe, orders, &unit('c'), false);
    ASSERT_EQ(orders.size(), 1u);
    const auto& shown = dynamic_cast<const battle::act::toppable_t&>(*orders[0]);
    EXPECT_EQ(shown.unit, 0);
    EXPECT_FALSE(shown.units.empty());
    EXPECT_FALSE(shown.side_chain);
}

TEST_F(ConditionTick, SelfGivenConditionsComeEvenWithoutATick)
{
    struct case_t {
        const char* what;
        bool skip_tick;
        bool held;
        bool granted;
    };
    const case_t cases[] = {
        {"ticked", false, false, true},
        {"skipped tick", true, false, true},
        {"already held", false, true, false},
    };
    battle::unit::unit_t& foe = unit('e');
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        foe.clear_stored_passives();
        port.grants.clear();
        foe.add_passive(source_of(self_giver), 1.0);
        foe.add_passive(source_of(poison), 5.0);
        if (c.held)
            foe.add_passive(source_of(unslowed), 5.0);
        battle::order_list_t orders;
        battle::logic::tick_unit_conditions(foe, orders, nullptr, c.skip_tick);
        ASSERT_EQ(port.grants.size(), c.granted ? 1u : 0u);
        if (c.granted) {
            const recording_port_t::grant_t& grant = port.grants[0];
            EXPECT_EQ(grant.target, foe.unit_id);
            EXPECT_EQ(grant.source, foe.unit_id);
            EXPECT_EQ(grant.condition, unslowed);
            EXPECT_EQ(grant.duration, 0x80000000u);
            EXPECT_EQ(grant.bonus, 0);
            EXPECT_EQ(grant.index, -1);
        }
        bool counted = false;
        for (const auto& [key, entry] : foe.stored_passives())
            if (entry.id == poison)
                counted = entry.value < 5.0;
        EXPECT_EQ(counted, !c.skip_tick);
    }
}

TEST_F(ConditionTick, WithTheGamesRulesTheSelfGivenConditionIsHeldForItsTableTurns)
{
    battle::logic::install_game_rules();
    battle::unit::unit_t& foe = unit('e');
    foe.add_passive(source_of(self_giver), 1.0);
    battle::order_list_t orders;
    battle::logic::tick_unit_conditions(foe, orders, nullptr, true);
    ASSERT_TRUE(foe.has_passive_id(unslowed));
    const std::optional<std::int32_t> turns = battle::logic::condition_turns(
        foe, foe, *info::find_condition(unslowed), 0, battle::logic::table_turns, 0);
    for (const auto& [key, entry] : foe.stored_passives())
        if (entry.id == unslowed) {
            EXPECT_EQ(entry.value, double(turns.value_or(-1)));
        }
}

TEST_F(ConditionTick, TheSlowPhaseAlternatesWhileTheUnitIsSlowed)
{
    battle::unit::unit_t& foe = unit('e');
    std::vector<std::int32_t> phases;
    for (int tick = 0; tick < 4; ++tick) {
        foe.tick_conditions(*std::make_unique<battle::unit::advance_conditions_result_t>());
        phases.push_back(foe.controller().slow_phase);
    }
    EXPECT_EQ(phases, (std::vector<std::int32_t>{0, 0, 0, 0}));
    foe.add_passive(source_of(slowed_state), 100.0);
    phases.clear();
    for (int tick = 0; tick < 4; ++tick) {
        foe.tick_conditions(*std::make_unique<battle::unit::advance_conditions_result_t>());
        phases.push_back(foe.controller().slow_phase);
    }
    EXPECT_EQ(phases, (std::vector<std::int32_t>{1, 0, 1, 0}));
    foe.clear_stored_passives();
    foe.tick_conditions(*std::make_unique<battle::unit::advance_conditions_result_t>());
    EXPECT_EQ(foe.controller().slow_phase, 0);
}

TEST_F(ConditionTick, ThePlayersTickMovesTheFloorsTurn)
{
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "world stopped" : "world running");
        battle::system_t& s = system();
        s.world.stw = stopped ? std::make_unique<battle::world_state_t::stw_t>(battle::world_state_t::stw_t{5, nullptr})
                              : nullptr;
        s.ex_turns = 7;
        s.tw_turns = 3;
        data::set_variable(32, 41);
        data::change_dungeon_record().turn_set = {5, 6};
        data::change_dungeon_record().turn_flag = true;
        battle::unit::unit_t& player = unit('p');
        player.clear_stored_passives();
        player.add_passive(source_of(hasted), 100.0);
        player.pc().alternate_turn = false;

        battle::order_list_t orders;
        battle::logic::tick_unit_conditions(player, orders, nullptr, false);
        EXPECT_EQ(s.ex_turns, 8u);
        EXPECT_EQ(s.tw_turns, stopped ? 4u : 3u);
        EXPECT_EQ(data::get_variable(32), 42);
        EXPECT_TRUE(data::dungeon_record().turn_set.empty());
        EXPECT_FALSE(data::dungeon_record().turn_flag);
        EXPECT_TRUE(player.pc().alternate_turn);
        battle::logic::tick_unit_conditions(player, orders, nullptr, false);
        EXPECT_FALSE(player.pc().alternate_turn);

        player.clear_stored_passives();
        player.pc().alternate_turn = true;
        battle::logic::tick_unit_conditions(player, orders, nullptr, false);
        EXPECT_FALSE(player.pc().alternate_turn); // no haste: off
        EXPECT_TRUE(orders.empty());
    }
}

TEST_F(ConditionTick, TemporaryTrapsShowTheirTurnsThenVanish)
{
    struct case_t {
        const char* what;
        std::int32_t remaining;
        bool stopped;
        std::vector<std::string> ticks; // per tick: "footer (<turns>)", "removed" or "" (nothing)
    };
    const case_t cases[] = {
        {"one turn left", 1, false, {"removed"}},
        {"three left", 3, false, {"footer (2)", "footer (1)", "removed"}},
        {"the stopped world keeps it", 1, true, {"", ""}},
        {"unlimited", battle::unit::unlimited_uses, false, {"", ""}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        build_with_trap();
        battle::unit::ltrap_t& counted = trap();
        const std::int32_t trap_id = counted.unit_id;
        counted.remaining = c.remaining;
        system().world.stw =
            c.stopped ? std::make_unique<battle::world_state_t::stw_t>(battle::world_state_t::stw_t{9, nullptr}) : nullptr;
        const std::int32_t counter = system().lowers.change_counter;
        for (const std::string& expected : c.ticks) {
            battle::order_list_t orders;
            battle::logic::tick_unit_conditions(unit('p'), orders, nullptr, false);
            if (expected.empty()) {
                EXPECT_TRUE(orders.empty());
            } else if (expected == "removed") {
                ASSERT_EQ(orders.size(), 2u);
                const auto& removal = dynamic_cast<const battle::act::del_unit_actor_t&>(*orders[0]);
                EXPECT_EQ(removal.serial, trap_id);
                EXPECT_EQ(removal.delay, 0.0);
                EXPECT_NE(text_of(*orders[1]).find("crumbles."), std::string::npos);
                EXPECT_EQ(text_of(*orders[1]).find("<trap>"), std::string::npos);
                EXPECT_TRUE(system().lowers.entries.empty());
                EXPECT_NE(system().lowers.change_counter, counter);
            } else {
                ASSERT_EQ(orders.size(), 1u);
                const auto& footer = dynamic_cast<const battle::act::footer_t&>(*orders[0]);
                EXPECT_EQ(footer.serial, trap_id);
                // The fixture's trap row has no name: only the turns show.
                EXPECT_EQ("footer " + std::string(footer.text.view()), expected);
            }
        }
        if (c.ticks.back() != "removed") {
            EXPECT_EQ(system().lowers.entries.size(), 1u);
        }
    }
}

TEST_F(ConditionTick, TimedMarksExpireWithTheFlagsTakenBeforeTheFirstErase)
{
    struct case_t {
        const char* what;
        std::vector<battle::world_state_t::condition_t> marks; // {turns, flags}
        std::uint32_t source_word;
        std::vector<std::string> lines;
        std::uint32_t word_after;
    };
    const case_t cases[] = {
        {"bit 3 and bit 1 together: text 89 only", {{0, 0x08}, {0, 0x02}}, 0, {"Mark eight fades."}, 0},
        {"bit 1 alone", {{0, 0x02}, {4, 0x10}}, 0, {"Mark two fades."}, 0x10},
        {"bit 1 kept by another mark", {{0, 0x02}, {4, 0x02}}, 0, {}, 0x02},
        {"a source word keeps its bit in the aggregate", {{0, 0x08}}, 0x08, {"Mark eight fades."}, 0x08},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        battle::world_state_t& world = system().world;
        world.conditions = c.marks;
        world.flag_words = {c.source_word, 0, 0, 0};
        world.merge_flag_words();
        data::change_dungeon_record().marker = 1;
        battle::order_list_t orders;
        battle::logic::tick_unit_conditions(unit('p'), orders, nullptr, false);
        ASSERT_EQ(orders.size(), c.lines.size() + 1);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(text_of(*orders[i]), c.lines[i]);
        const auto& marker = dynamic_cast<const battle::act::upd_marker_t&>(*orders.back());
        EXPECT_EQ(marker.visibility, c.word_after);
        EXPECT_EQ(world.combined, c.word_after);
        EXPECT_EQ(marker.set_mask, 1);
        EXPECT_EQ(marker.detection, 1);
    }
}

TEST_F(ConditionTick, TwoMarksExpiringTogetherReportTheFlagsOfBoth)
{
    system().world.conditions = {{0, 0x01}, {2, 0x20}, {0, 0x04}};
    auto result = unit('p').advance_conditions();
    const auto& floor = dynamic_cast<const battle::unit::advance_conditions_result_ex&>(*result);
    EXPECT_TRUE(floor.marks_expired);
    EXPECT_EQ(floor.expired_flags, 0x25);
    ASSERT_EQ(system().world.conditions.size(), 1u);
    EXPECT_EQ(system().world.conditions[0].key, 1);
}

TEST_F(ConditionTick, ConditionChangesGoOnTheActionWithTheModeFlag)
{
    battle::unit::unit_t& foe = unit('e');
    foe.add_passive(source_of(poison), 3.0);
    for (const std::int32_t mode : {1, 2}) {
        battle::act::action_t owner(battle::act::user_t(unit('c'), false, false), info::skillinf_t{}, nullptr, 0,
                                    nullptr);
        battle::logic::emit_condition_changes(owner, foe, mode);
        ASSERT_EQ(owner.suborders.size(), 1u);
        const auto& so = dynamic_cast<const battle::act::actor_condition_so&>(*owner.suborders[0]);
        EXPECT_EQ(so.unit, foe.unit_id);
        EXPECT_EQ(so.condition_ids, foe.sorted_condition_ids());
        EXPECT_EQ(so.flag_a, mode == 2 ? 1 : 0);
    }
}

} // namespace
