#include "battle/turn/turn_fixture.h"

#include "battle/act/orders/life_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/stratum/grid.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/npc_steps.h"
#include "battle/unit/lower.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

// The reach test answered by the test, and the one-unit sight updates recorded.
class npc_rules_t : public battle::turn_rules_t {
public:
    bool basic_skill_reaches(battle::unit::unit_t& unit, const stratum::cell_box& area) override
    {
        return reaches(unit, area);
    }
    void update_sight_of(battle::unit::unit_t&, battle::unit::unit_t& unit, std::int32_t radius,
                         battle::logic::scoped_t&) override
    {
        sight.push_back("of " + name(unit) + " " + std::to_string(radius));
    }
    void update_sight_one(battle::unit::unit_t& unit, bool seen, battle::logic::scoped_t&) override
    {
        sight.push_back("one " + name(unit) + (seen ? " seen" : " unseen"));
    }
    std::function<bool(battle::unit::unit_t&, const stratum::cell_box&)> reaches =
        [](battle::unit::unit_t&, const stratum::cell_box&) { return false; };
    std::function<std::string(const battle::unit::unit_t&)> name;
    std::vector<std::string> sight;
};

// The player p and the companion c in a room on the left with the enemy e and exits east and
// south, the enemy f in a room on the right.
const Strings& rooms_with_the_party()
{
    static const Strings rows{
        "###########",
        "#p.c.+....#",
        "#.e..#....#",
        "##+###..f.#",
        "##+########",
        "##+########",
        "###########",
    };
    return rows;
}

constexpr std::int32_t kind79_passive = 0x2C000D11; // kind 79
constexpr std::int32_t object_1014_row = 1014;

class NpcSteps : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(rooms_with_the_party(), party_legend());
        npc.name = [this](const battle::unit::unit_t& unit) {
            for (const char letter : {'p', 'c', 'e', 'f'})
                if (&unit == &this->unit(letter))
                    return std::string(1, letter);
            return std::string("?");
        };
        battle::install_turn_rules(&npc);
    }
    void TearDown() override
    {
        battle::install_turn_rules(&rules);
        TurnTest::TearDown();
    }
    static std::int32_t cell(std::int32_t x, std::int32_t y) { return stratum::to_grid_no({x, y}); }
    static void place(battle::unit::unit_t& unit, std::int32_t at)
    {
        unit.area = stratum::cell_box::single(stratum::from_grid_no(at));
    }
    // The unit moved by the test from `from` to `to`, then the move's consequences.
    void step(char letter, std::int32_t from, std::int32_t to, bool with_player = true,
              const battle::logic::npc_reach_handler_t& on_reach = {})
    {
        place(unit(letter), to);
        battle::logic::npc_cell_reactions(
            unit(letter), to, from, with_player, [this](battle::logic::scoped_t&&) { ++sight_calls; },
            [](bool) {}, on_reach);
    }
    void both_switches(bool first, bool second)
    {
        system().passive_flags_cache = {data::player_level_record().best_level, {first, second}};
    }

    npc_rules_t npc;
    int sight_calls = 0;
};

TEST_F(NpcSteps, TheMoversTrailIsKeptForThoseWhoFollowIt)
{
    battle::logic::log_t& memory = unit('e').controller();
    step('e', cell(2, 2), cell(3, 2), false);
    EXPECT_EQ(memory.trail, (battle::logic::cell_trail_t{cell(3, 2), cell(2, 2)}));
    EXPECT_TRUE(memory.moved);
    // At the enemies' reset turn the trail starts again.
    memory.trail_reset_turn = std::int32_t(system().en_turns);
    step('e', cell(3, 2), cell(4, 2), false);
    EXPECT_EQ(memory.trail, (battle::logic::cell_trail_t{cell(4, 2)}));
    EXPECT_EQ(memory.trail_reset_at, system().en_turns);
    // A companion keeps the cell of the unit ahead of it: the player.
    step('c', cell(3, 1), cell(4, 1), false);
    EXPECT_EQ(unit('c').ai().value_a, std::uint32_t(cell(1, 1)));
    EXPECT_EQ(unit('c').controller().trail.front(), cell(4, 1));
}

TEST_F(NpcSteps, EnteringARoomFromItsExitIsRemembered)
{
    const stratum::floor_view_t view = system().stratum_holder->floor()->view();
    ASSERT_EQ(stratum::room_of(view, cell(2, 3)), -1);
    step('e', cell(2, 3), cell(2, 2), false);
    EXPECT_EQ(unit('e').ai().exit_memory, (battle::logic::cell_trail_t{cell(2, 3)}));
    // Inside a room, or into a passage, nothing.
    step('f', cell(8, 3), cell(7, 3), false);
    step('f', cell(7, 3), cell(7, 3), false);
    EXPECT_TRUE(unit('f').ai().exit_memory.empty());
}

TEST_F(NpcSteps, ThePlayersSightOfTheMoverFollowsItsRoom)
{
    const std::int32_t radius = unit('p').sight_radius().radius;
    ASSERT_LT(radius, 4) << "the passage's far end lies out of the player's sight";
    struct case_t {
        const char* what;
        char mover;
        std::int32_t from, to;
        std::uint32_t token; // 0: none, the player sees its room
        bool with_player;
        std::vector<std::string> sight;
    };
    const case_t cases[] = {
        {"a move inside the player's room", 'e', cell(2, 2), cell(3, 2), 0, true, {}},
        {"leaving the player's room", 'e', cell(2, 2), cell(2, 5), 0, true, {"one e unseen"}},
        {"entering it", 'e', cell(2, 5), cell(2, 2), 0, true, {"one e seen"}},
        {"staying on the cell", 'f', cell(8, 3), cell(8, 3), 0, true, {"one f unseen"}},
        {"a move in another room", 'f', cell(8, 3), cell(7, 3), 0, true, {}},
        {"by the player's token", 'f', cell(8, 3), cell(7, 3), 4, true, {"of f 4"}},
        {"without the player", 'e', cell(2, 2), cell(2, 5), 0, false, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        npc.sight.clear();
        sight_calls = 0;
        unit('p').pc().sight_handle = c.token ? std::make_shared<std::uint32_t>(c.token) : nullptr;
        step(c.mover, c.from, c.to, c.with_player);
        EXPECT_EQ(npc.sight, c.sight);
        EXPECT_EQ(sight_calls, int(c.sight.size()));
    }
    // The player in a passage sees nothing by room.
    unit('p').pc().sight_handle.reset();
    place(unit('p'), cell(5, 1));
    npc.sight.clear();
    step('e', cell(2, 2), cell(2, 5));
    EXPECT_TRUE(npc.sight.empty());
}

TEST_F(NpcSteps, ReachReactionsFollowTheTwoSwitches)
{
    battle::unit::unit_t* const foe = &unit('e');
    const std::int32_t from = cell(3, 2), to = cell(2, 2);
    const stratum::cell_box at_to{2, 2, 3, 3};
    struct case_t {
        const char* what;
        bool first, second;
        bool foe_reaches_now, foe_reached_before, player_reaches_new, player_reaches_old;
        std::int32_t from_cell;
        std::int32_t foe_side;
        std::vector<std::tuple<char, bool, bool>> heard;
    };
    const case_t cases[] = {
        {"the enemy brought the player into its reach", true, false, true, false, false, false, from, 0x100,
         {{'p', true, false}}},
        {"it reached the player before", true, false, true, true, false, false, from, 0x100, {}},
        {"the enemy stepped into the player's reach", false, true, false, false, true, false, from, 0x100,
         {{'p', false, true}}},
        {"the player reached it before", false, true, false, false, true, true, from, 0x100, {}},
        {"both", true, true, true, false, true, false, from, 0x100, {{'p', true, true}}},
        {"no switch", false, false, true, false, true, false, from, 0x100, {}},
        {"the cell kept", true, true, true, false, true, false, to, 0x100, {}},
        {"not a foe", true, true, true, false, true, false, from, 0x02, {}},
        {"farther than five cells", true, true, true, false, true, false, from, 0x100, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        both_switches(c.first, c.second);
        foe->side_flags = std::uint32_t(c.foe_side);
        const bool far = std::string(c.what).starts_with("farther");
        place(unit('p'), far ? cell(9, 1) : cell(1, 1));
        if (far)
            unit('p').area = {9, 1, 10, 2};
        npc.reaches = [&](battle::unit::unit_t& unit, const stratum::cell_box& area) {
            if (&unit == foe)
                return foe->area == at_to ? c.foe_reaches_now : c.foe_reached_before;
            if (&unit == &this->unit('p'))
                return area == at_to ? c.player_reaches_new : c.player_reaches_old;
            return false;
        };
        std::vector<std::tuple<char, bool, bool>> heard;
        step('e', c.from_cell, to, false, [&heard, this](battle::unit::unit_t& player, bool a1, bool a2) {
            heard.emplace_back(npc.name(player)[0], a1, a2);
        });
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(foe->area, at_to) << "the position is put back";
    }
}

TEST_F(NpcSteps, AFailingReachTestLeavesEveryPositionAsItWas)
{
    both_switches(true, false);
    const stratum::cell_box at_to{2, 2, 3, 3};
    npc.reaches = [&](battle::unit::unit_t& unit, const stratum::cell_box&) {
        if (&unit == &this->unit('e') && !(unit.area == at_to))
            throw std::runtime_error("reach test failed");
        return true;
    };
    EXPECT_THROW(step('e', cell(3, 2), cell(2, 2), false, [](battle::unit::unit_t&, bool, bool) {}),
                 std::runtime_error);
    EXPECT_EQ(unit('e').area, at_to);
}

TEST_F(NpcSteps, AMoverWakesTheUnitsItTouchesAndAnInertOneDropsTheCachedCells)
{
    info::unitinf_t waker = *unit('e').race;
    waker.flags74 |= 0x01;
    info::unitinf_t sleeper = *unit('f').race;
    sleeper.flags69 |= 0x40;
    unit('e').race = &waker;
    unit('f').race = &sleeper;
    step('e', cell(2, 2), cell(3, 2), false);
    EXPECT_FALSE(system().wake_queue) << "touching nobody";
    step('e', cell(3, 2), cell(8, 3), false);
    ASSERT_TRUE(system().wake_queue);
    EXPECT_EQ(*system().wake_queue, (std::deque<std::int32_t>{unit('f').unit_id}));

    system().blocking_cells_cache = std::make_unique<std::vector<std::int32_t>>();
    step('f', cell(8, 3), cell(7, 3), false);
    EXPECT_TRUE(system().blocking_cells_cache) << "a unit that is not inert";
    sleeper.place_flags |= 0x02;
    step('f', cell(7, 3), cell(8, 3), false);
    EXPECT_FALSE(system().blocking_cells_cache);
}

TEST_F(NpcSteps, TheOrderFormShowsTheMoversAuraOnTheSpecialObject)
{
    battle::unit::unit_t& foe = unit('e');
    foe.add_passive(source_of(kind79_passive), 1.0);
    foe.controller().tally = -1;
    const auto object = std::make_shared<battle::unit::lower_t>(battle::unit::make_object_init(
        &system(), *system().serial_counter, *info::find_unitinf(object_1014_row), 3, 2));
    ASSERT_TRUE(system().lowers.add(object));
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "stepping onto it" : "staying there");
        place(foe, cell(3, 2));
        battle::order_list_t orders;
        battle::logic::run_cell_reactions(orders, foe, first ? cell(2, 2) : cell(3, 2));
        std::size_t auras = 0;
        for (const auto& order : orders)
            if (const auto* aura = dynamic_cast<const battle::act::change_aura_t*>(order.get())) {
                ++auras;
                EXPECT_EQ(aura->serial, foe.unit_id);
                EXPECT_TRUE(aura->on);
            }
        EXPECT_EQ(auras, first ? 1u : 0u);
    }
}

} // namespace
