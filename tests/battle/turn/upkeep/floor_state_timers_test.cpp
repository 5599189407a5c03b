#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/orders/field_state_orders.h"
#include "battle/act/playback/log.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/upkeep/floor_state_timers.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t trap_every_5 = 0x2C0000B0;  // 2 traps while fewer than 5
constexpr std::int32_t trap_every_3 = 0x2C0000B1;  // 1 trap while fewer than 6
constexpr std::int32_t keeps_dark = 0x2C0000B2;    // kind 131
constexpr std::int32_t trap_row = 2011;            // a floor object of kind 4

// Records the trap placements the trap passive asks for.
class trap_rules_t : public battle::turn_rules_t {
public:
    std::int32_t add_initial_traps(battle::system_t&, const info::floorinf_t* reference, std::int32_t count,
                                   bool exclude_heavy, bool with_fixed, bool flagged_only,
                                   battle::command_chain_ptr owner) override
    {
        EXPECT_EQ(reference, nullptr);
        EXPECT_TRUE(exclude_heavy);
        EXPECT_FALSE(with_fixed);
        EXPECT_TRUE(flagged_only);
        placed.push_back(count);
        owners.push_back(owner);
        return count;
    }
    std::vector<std::int32_t> placed;
    std::vector<std::weak_ptr<void>> owners;
};

class FloorStateTimers : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        use_battle_texts({{297, "<unit> moves again."}, {252, "<unit> is found."}});
        build(party_and_two_foes(), party_legend());
        battle::install_turn_rules(&traps);
    }
    void TearDown() override
    {
        battle::install_turn_rules(&rules);
        battle::reset_bt_text();
        TurnTest::TearDown();
    }

    // The floor of the other tests with `count` kind-4 objects in its bottom row.
    void build_with_traps(int count)
    {
        std::string bottom = "#.......#";
        for (int i = 0; i < count; ++i)
            bottom[1 + i] = 't';
        legend_t legend = party_legend();
        legend.lowers['t'] = {.race = trap_row};
        // A fresh floor: the fixture adds to the units and objects it finds.
        system().units.clear();
        system().lowers = {};
        build({"#########", "#p.c....#", "#..e..f.#", bottom, "#########"}, legend);
    }
    std::string text_of(const battle::act::order_t& order) const
    {
        return std::string(dynamic_cast<const battle::act::log_t&>(order).message.view());
    }

    trap_rules_t traps;
};

TEST_F(FloorStateTimers, TheStoppedWorldAndTheLossEndOnTheirLastStepWithTheOrderBeforeTheLogLine)
{
    struct case_t {
        const char* what;
        bool world_stop;
        bool with_acting;
    };
    const case_t cases[] = {
        {"world stop, acting unit", true, true},
        {"world stop, none acting", true, false},
        {"loss, acting unit", false, true},
        {"loss, none acting", false, false},
    };
    auto& world = system().world;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.world_stop)
            world.stw = std::make_unique<battle::world_state_t::stw_t>(battle::world_state_t::stw_t{3, nullptr});
        else
            world.loss = std::make_unique<std::int32_t>(3);
        const battle::unit::unit_t* acting = c.with_acting ? &unit('c') : nullptr;
        const auto step = [&](battle::order_list_t& orders) {
            if (c.world_stop)
                battle::logic::end_world_stop(unit('p'), orders, acting);
            else
                battle::logic::end_loss(unit('p'), orders, acting);
        };
        for (int turn = 1; turn <= 2; ++turn) {
            battle::order_list_t orders;
            step(orders);
            EXPECT_TRUE(orders.empty());
        }
        EXPECT_TRUE(c.world_stop ? world.stw != nullptr : world.loss != nullptr);
        battle::order_list_t orders;
        step(orders);
        EXPECT_TRUE(c.world_stop ? world.stw == nullptr : world.loss == nullptr);
        ASSERT_EQ(orders.size(), 2u);
        const auto* shown = dynamic_cast<const battle::act::toppable_t*>(orders[0].get());
        if (c.world_stop) {
            EXPECT_NE(dynamic_cast<const battle::act::restore_the_world_t*>(shown), nullptr);
        } else {
            const auto* loss = dynamic_cast<const battle::act::show_loss_t*>(shown);
            ASSERT_NE(loss, nullptr);
            EXPECT_EQ(loss->on, 0);
        }
        EXPECT_EQ(shown->unit, c.with_acting ? unit('c').unit_id : 0);
        EXPECT_TRUE(shown->side_chain);
        EXPECT_NE(text_of(*orders[1]).find(c.world_stop ? " moves again." : " is found."), std::string::npos);
        EXPECT_NE(text_of(*orders[1]).find(std::string(unit('p').name().view())), std::string::npos);
        EXPECT_EQ(dynamic_cast<const battle::act::log_t&>(*orders[1]).unit, c.with_acting ? unit('c').unit_id : 0);
        // Without the state nothing more happens.
        battle::order_list_t after;
        step(after);
        EXPECT_TRUE(after.empty());
    }
}

TEST_F(FloorStateTimers, TheTrapPassiveFillsTheFloorUpToItsCapOnSchedule)
{
    struct case_t {
        const char* what;
        std::vector<std::int32_t> passives;
        int traps_on_floor;
        std::int32_t trap_turn; // before; the ex count is 10
        std::vector<std::int32_t> placed;
        std::int32_t next_turn;
    };
    const case_t cases[] = {
        {"no trap passive clears the schedule", {}, 0, 7, {}, 0},
        {"the first activation only schedules", {trap_every_5}, 0, 0, {}, 15},
        {"not yet", {trap_every_5}, 0, 11, {}, 11},
        {"room for both", {trap_every_5}, 2, 10, {2}, 15},
        {"a cap partly filled", {trap_every_5}, 4, 9, {1}, 15},
        {"the cap reached still schedules", {trap_every_5}, 5, 9, {}, 15},
        {"the second entry sees the first's traps; the shortest interval wins",
         {trap_every_5, trap_every_3}, 3, 10, {3}, 13},
        {"the second alone under its cap", {trap_every_5, trap_every_3}, 5, 10, {1}, 13},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        build_with_traps(c.traps_on_floor);
        system().ex_turns = 10;
        unit('p').clear_stored_passives(); // the player's are the party's, kept in the game record
        for (const std::int32_t id : c.passives)
            unit('p').add_passive(source_of(id), 1.0);
        data::change_dungeon_record().trap_turn = c.trap_turn;
        traps.placed.clear();
        traps.owners.clear();
        battle::order_list_t orders;
        battle::logic::spawn_passive_traps(unit('p'), orders, &unit('c'));
        EXPECT_EQ(traps.placed, c.placed);
        EXPECT_EQ(data::dungeon_record().trap_turn, c.next_turn);
        ASSERT_EQ(orders.size(), c.placed.size());
        if (!orders.empty()) {
            // One discard of the placement's token ends the new traps on screen.
            const auto& discard = dynamic_cast<const battle::act::discard_t&>(*orders[0]);
            ASSERT_EQ(discard.held.size(), 1u);
            EXPECT_EQ(discard.held[0], traps.owners[0].lock());
            EXPECT_EQ(discard.unit, unit('c').unit_id);
        }
    }
}

TEST_F(FloorStateTimers, DarknessEndsOnlyWhenNoUnitKeepsTheFloorDark)
{
    struct case_t {
        const char* what;
        bool dark;
        bool kept;
        bool with_acting;
        bool wait_actor;
        bool ends;
    };
    const case_t cases[] = {
        {"not dark", false, false, true, true, false},
        {"a unit keeps it dark", true, true, true, true, false},
        {"ends on the acting unit's chain", true, false, true, true, true},
        {"ends beside the acting unit", true, false, true, false, true},
        {"ends without an acting unit", true, false, false, false, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        unit('f').clear_stored_passives();
        if (c.kept)
            unit('f').add_passive(source_of(keeps_dark), 1.0);
        for (const bool suborder : {false, true}) {
            auto& dark = system().world.dkfh;
            dark = c.dark ? std::make_unique<float>(1.0f) : nullptr;
            battle::order_list_t orders;
            battle::act::action_t owner(battle::act::user_t(unit('c'), false, false), info::skillinf_t{}, nullptr, 0,
                                        nullptr);
            if (suborder)
                battle::act::emit_show_dark_so(system(), owner);
            else
                battle::act::emit_show_dark(system(), orders, c.with_acting ? &unit('c') : nullptr, c.wait_actor);
            EXPECT_EQ(dark == nullptr, c.ends || !c.dark);
            if (suborder) {
                EXPECT_TRUE(orders.empty());
                ASSERT_EQ(owner.suborders.size(), c.ends ? 1u : 0u);
                if (c.ends) {
                    const auto& shown = dynamic_cast<const battle::act::show_dark_so&>(*owner.suborders[0]);
                    EXPECT_EQ(shown.values.first, 0);
                    EXPECT_EQ(shown.values.second, 1);
                }
                continue;
            }
            ASSERT_EQ(orders.size(), c.ends ? 1u : 0u);
            if (!c.ends)
                continue;
            const auto& shown = dynamic_cast<const battle::act::show_dark_t&>(*orders[0]);
            EXPECT_EQ(shown.values.first, 0);
            EXPECT_EQ(shown.values.second, 1);
            EXPECT_EQ(shown.unit, c.with_acting ? unit('c').unit_id : 0);
            EXPECT_EQ(shown.side_chain, c.wait_actor);
            EXPECT_FALSE(shown.continue_chain);
        }
    }
}

} // namespace
