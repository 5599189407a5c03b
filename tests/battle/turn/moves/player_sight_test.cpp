#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/turn/moves/player_sight.h"
#include "battle/turn/moves/sight_orders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace orvane;
using namespace orvane::test;

namespace {

// Records which sight update ran and reports one object gone out of sight.
class sight_rules_t : public battle::turn_rules_t {
public:
    void update_sight(battle::system_t&, battle::unit::unit_t&, std::int32_t radius,
                      std::unique_ptr<std::set<std::int32_t>>&, std::int32_t room, battle::logic::scoped_t& results) override
    {
        updates.push_back("room " + std::to_string(room) + " r" + std::to_string(radius));
        results.hides.push_back(gone);
    }
    void update_sight_all(battle::system_t&, battle::unit::unit_t&, std::int32_t radius,
                          battle::logic::scoped_t& results) override
    {
        updates.push_back("all r" + std::to_string(radius));
        results.hides.push_back(gone);
    }
    void emit_sight_loss(battle::order_list_t&, const battle::unit::unit_t&, battle::logic::scoped_t& results,
                         std::uint8_t mode, std::int32_t blind_level, bool force) override
    {
        handed = results;
        flush = {mode, blind_level, force ? 1 : 0};
    }
    void emit_discard_orders(battle::act::action_t&, battle::logic::scoped_t& results, std::uint8_t hide_option,
                             std::int32_t blind_level, bool force) override
    {
        handed = results;
        flush = {hide_option, blind_level, force ? 1 : 0};
    }

    std::vector<std::string> updates;
    battle::logic::scoped_t::hide_entry_t gone;
    battle::logic::scoped_t handed;
    std::vector<std::int32_t> flush; // mode, blind level, force
};

// A room on the left, a corridor along the top right and a second room below it.
const Strings& rooms_and_corridor()
{
    static const Strings rows{
        "#########",
        "#p.c++++#",
        "#..e#..f#",
        "#########",
    };
    return rows;
}

class PlayerSight : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(rooms_and_corridor(), party_legend());
        sight.gone = {unit('f').unit_id, gone_handle};
        battle::install_turn_rules(&sight);
    }
    void TearDown() override
    {
        battle::install_turn_rules(&rules);
        TurnTest::TearDown();
    }
    battle::unit::unit_t& player() const { return unit('p'); }
    std::shared_ptr<std::uint32_t>& token() const { return player().pc().sight_handle; }
    void give_token(std::uint32_t radius) const { token() = std::make_shared<std::uint32_t>(radius); }

    static constexpr std::int32_t room_cell_x = 1, corridor_cell_x = 5;
    static std::int32_t cell_at(std::int32_t x) { return x < 0 ? -1 : stratum::to_grid_no({x, 1}); }

    std::shared_ptr<void> gone_handle = std::make_shared<int>(0);
    sight_rules_t sight;
};

TEST_F(PlayerSight, TheTokenFollowsTheRoomTheRadiusAndTheFlags)
{
    struct case_t {
        const char* what;
        std::uint32_t held; // 0: no token
        std::int32_t x;     // on row 1; -1 off the floor
        battle::unit::sight_t request;
        bool scope_flag, recheck;
        std::uint32_t after; // 0: no token
        bool same_token;
        std::size_t expired;
        std::size_t made;
        std::vector<std::string> updates;
    };
    const case_t cases[] = {
        {"corridor, no token", 0, corridor_cell_x, {3, false}, false, true, 3, false, 0, 1, {"all r3"}},
        {"corridor, unchanged radius", 3, corridor_cell_x, {3, false}, false, true, 3, true, 0, 0, {"all r3"}},
        {"corridor, radius changed", 3, corridor_cell_x, {4, false}, false, true, 4, false, 1, 1, {"all r4"}},
        {"entering a room", 3, room_cell_x, {3, false}, false, false, 0, false, 1, 0, {"room 0 r3"}},
        // The token ended for its radius: the room is seen only when asked, as without one.
        {"entering a room, radius changed", 3, room_cell_x, {5, false}, false, false, 0, false, 1, 0, {}},
        {"entering a room, radius changed, recheck", 3, room_cell_x, {5, false}, false, true, 0, false, 1, 0,
         {"room 0 r5"}},
        {"in a room, nothing asked", 0, room_cell_x, {3, false}, false, false, 0, true, 0, 0, {}},
        {"in a room, recheck", 0, room_cell_x, {3, false}, false, true, 0, true, 0, 0, {"room 0 r3"}},
        {"in a room, scope flag", 0, room_cell_x, {3, false}, true, false, 0, true, 0, 0, {"room 0 r3"}},
        {"unlimited sight in a room", 0, room_cell_x, {2, true}, false, false, 2, false, 0, 1, {"all r2"}},
        {"off the floor", 0, -1, {3, false}, false, false, 3, false, 0, 1, {"all r3"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        token().reset();
        if (c.held)
            give_token(c.held);
        const std::shared_ptr<std::uint32_t> before = token();
        sight.updates.clear();
        std::vector<std::shared_ptr<std::uint32_t>> made;
        battle::logic::scoped_t results;
        battle::logic::refresh_player_sight(
            player(), cell_at(c.x), c.request, c.scope_flag, c.recheck,
            [&](battle::unit::unit_t& unit, std::int32_t radius, const std::shared_ptr<std::uint32_t>& new_token,
                bool flag) {
                EXPECT_EQ(&unit, &player());
                EXPECT_EQ(radius, c.request.radius);
                EXPECT_EQ(flag, c.scope_flag);
                made.push_back(new_token);
            },
            [&](battle::logic::scoped_t&& handed) { results = std::move(handed); });

        EXPECT_EQ(token() ? *token() : 0u, c.after);
        EXPECT_EQ(token() == before, c.same_token);
        ASSERT_EQ(made.size(), c.made);
        if (c.made) {
            EXPECT_EQ(made.front(), token());
        }
        ASSERT_EQ(results.discards.size(), c.expired);
        if (c.expired) {
            EXPECT_EQ(results.discards.front(), before);
        }
        EXPECT_EQ(sight.updates, c.updates);
        EXPECT_EQ(results.hides.size(), c.updates.size());
        EXPECT_EQ(results.blind, &player().pc()) << "the batch remembers the player's blind state";
    }
}

TEST_F(PlayerSight, AnEmptyHandlerItWouldCallIsRefusedBeforeAnythingChanges)
{
    const auto on_unit = [](battle::unit::unit_t&, std::int32_t, const std::shared_ptr<std::uint32_t>&, bool) {};
    const auto on_scope = [](battle::logic::scoped_t&&) {};
    give_token(3);
    const std::shared_ptr<std::uint32_t> held = token();

    EXPECT_THROW(battle::logic::refresh_player_sight(player(), cell_at(room_cell_x), {3, false}, false, true, on_unit,
                                                     nullptr),
                 std::bad_function_call);
    EXPECT_THROW(battle::logic::refresh_player_sight(player(), cell_at(corridor_cell_x), {4, false}, false, true,
                                                     nullptr, on_scope),
                 std::bad_function_call);
    EXPECT_EQ(token(), held);
    EXPECT_TRUE(sight.updates.empty());

    // A kept token makes no call of the unit handler.
    EXPECT_NO_THROW(battle::logic::refresh_player_sight(player(), cell_at(corridor_cell_x), {3, false}, false, true,
                                                        nullptr, on_scope));
    EXPECT_EQ(token(), held);
}

TEST_F(PlayerSight, TheOrderFormAppendsAScopeOrderAndHandsOnTheLoss)
{
    battle::order_list_t orders;
    give_token(2);
    const std::shared_ptr<std::uint32_t> old = token();
    battle::logic::refresh_sight_with_actor(orders, player(), cell_at(corridor_cell_x), {4, false}, true, false);

    ASSERT_EQ(orders.size(), 1u);
    const auto* scope = dynamic_cast<const battle::act::scope_t*>(orders.front().get());
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->serial, player().unit_id);
    EXPECT_EQ(scope->token.lock(), token());
    EXPECT_EQ(scope->flag, 1);
    EXPECT_EQ(scope->unit, 0);
    EXPECT_TRUE(scope->units.empty());
    EXPECT_TRUE(scope->side_chain);
    ASSERT_EQ(sight.handed.discards.size(), 1u);
    EXPECT_EQ(sight.handed.discards.front(), old);
    ASSERT_EQ(sight.handed.hides.size(), 1u);
    EXPECT_EQ(sight.handed.hides.front().unit_id, unit('f').unit_id);
    // The scope flag chains the flush; limited sight is blind level 2; no recheck, no forcing.
    EXPECT_EQ(sight.flush, (std::vector<std::int32_t>{1, 2, 0}));

    // The scope lasts as long as the token: walking on keeps it, entering a room ends it.
    battle::logic::refresh_sight_with_actor(orders, player(), cell_at(corridor_cell_x + 1), {4, false}, false, true);
    EXPECT_EQ(orders.size(), 1u);
    sight.handed = {};
    battle::logic::refresh_sight_with_actor(orders, player(), cell_at(room_cell_x), {4, false}, false, true);
    EXPECT_EQ(orders.size(), 1u);
    sight.handed.discards.clear();
    EXPECT_TRUE(scope->token.expired());
}

TEST_F(PlayerSight, TheSuborderFormAppendsToTheActionBeingPresented)
{
    battle::act::action_t action(battle::act::user_t(player(), false, false), info::skillinf_t{}, nullptr, 0, nullptr);
    const std::size_t before = action.suborders.size();
    battle::logic::refresh_sight_with_value(action, player(), cell_at(corridor_cell_x), {3, false}, false, true);

    ASSERT_EQ(action.suborders.size(), before + 1);
    const auto* scope = dynamic_cast<const battle::act::scope_so*>(action.suborders.back().get());
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->unit, player().unit_id);
    EXPECT_EQ(scope->token.lock(), token());
    EXPECT_EQ(scope->flag, 0);
    EXPECT_EQ(sight.handed.hides.size(), 1u);
    // The same flush as the order form: no scope flag, limited sight, the recheck forces.
    EXPECT_EQ(sight.flush, (std::vector<std::int32_t>{0, 2, 1}));
}

TEST_F(PlayerSight, BothFormsFlushAtBlindLevelTwoForLimitedSightAndOneForUnlimited)
{
    struct case_t {
        const char* name;
        bool suborders;
        bool unlimited;
        std::int32_t blind_level;
    };
    const case_t cases[] = {
        {"orders, limited", false, false, 2},
        {"orders, unlimited", false, true, 1},
        {"suborders, limited", true, false, 2},
        {"suborders, unlimited", true, true, 1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        sight.flush.clear();
        token().reset();
        const battle::unit::sight_t seen{4, c.unlimited};
        if (c.suborders) {
            battle::act::action_t action(battle::act::user_t(player(), false, false), info::skillinf_t{}, nullptr, 0,
                                         nullptr);
            battle::logic::refresh_sight_with_value(action, player(), cell_at(corridor_cell_x), seen, false, false);
        } else {
            battle::order_list_t orders;
            battle::logic::refresh_sight_with_actor(orders, player(), cell_at(corridor_cell_x), seen, false, false);
        }
        EXPECT_EQ(sight.flush, (std::vector<std::int32_t>{0, c.blind_level, 0}));
    }
}

TEST_F(PlayerSight, ThePortHandsTheTokenAndTheLostObjectsToTheStepsHandlers)
{
    std::vector<std::int32_t> radii;
    std::size_t lost = 0;
    battle::sight_handlers_t handlers;
    handlers.scope = [&](battle::unit::unit_t&, std::int32_t radius, std::weak_ptr<void> handed, std::int32_t flag) {
        radii.push_back(radius);
        EXPECT_EQ(handed.lock(), token());
        EXPECT_EQ(flag, 0);
    };
    handlers.sight_batch = [&](battle::logic::scoped_t&& batch) { lost += batch.hides.size(); };
    sight.turn_rules_t::refresh_player_sight(player(), cell_at(corridor_cell_x), {3, false}, 0, 1, handlers);
    sight.turn_rules_t::refresh_player_sight(player(), cell_at(corridor_cell_x), {3, false}, 0, 1, handlers);
    EXPECT_EQ(radii, std::vector<std::int32_t>{3});
    EXPECT_EQ(lost, 2u);
}

TEST_F(PlayerSight, ThePortRefusesAnEmptyHandlerBeforeMakingAToken)
{
    battle::sight_handlers_t handlers;
    handlers.sight_batch = [](battle::logic::scoped_t&&) {};
    token().reset();
    EXPECT_THROW(sight.turn_rules_t::refresh_player_sight(player(), cell_at(corridor_cell_x), {3, false}, 0, 1, handlers),
                 std::bad_function_call);
    EXPECT_EQ(token(), nullptr);
}

TEST_F(PlayerSight, TheAuraOrderCarriesTheUnitsAuraAndItsChaining)
{
    for (const bool unchained : {false, true}) {
        SCOPED_TRACE(unchained);
        battle::order_list_t orders;
        battle::act::emit_change_aura(orders, unit('e'), 1, unchained);
        ASSERT_EQ(orders.size(), 1u);
        const auto* aura = dynamic_cast<const battle::act::change_aura_t*>(orders.front().get());
        ASSERT_NE(aura, nullptr);
        EXPECT_EQ(aura->serial, unit('e').unit_id);
        EXPECT_EQ(aura->unit, unit('e').unit_id);
        EXPECT_EQ(aura->aura.first, 2);
        EXPECT_EQ(aura->aura.second, unit('e').aura());
        EXPECT_TRUE(aura->on);
        EXPECT_FALSE(aura->continue_chain);
        EXPECT_EQ(aura->side_chain, !unchained);
    }
}

} // namespace
