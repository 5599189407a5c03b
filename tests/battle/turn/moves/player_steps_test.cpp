#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/value_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/stratum/floor_holder.h"
#include "battle/stratum/grid.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/marker_refresh.h"
#include "battle/turn/moves/player_steps.h"
#include "battle/turn/step/unit_activation.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/object_init.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace orvane;
using namespace orvane::test;

namespace {

// The reach test answered by the test: who reaches which cell box.
class reach_rules_t : public battle::turn_rules_t {
public:
    bool basic_skill_reaches(battle::unit::unit_t& unit, const stratum::cell_box& area) override
    {
        return reaches(unit, area);
    }
    std::function<bool(battle::unit::unit_t&, const stratum::cell_box&)> reaches =
        [](battle::unit::unit_t&, const stratum::cell_box&) { return false; };
};

// A room on the left with the enemy e and exits east and south, the enemy f in a room on the
// right.
const Strings& two_rooms()
{
    static const Strings rows{
        "###########",
        "#p...+....#",
        "#.e..#....#",
        "##+###..f.#",
        "##+########",
        "###########",
    };
    return rows;
}

class PlayerSteps : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(two_rooms(), party_legend());
        battle::install_turn_rules(&reach);
    }
    void TearDown() override
    {
        battle::install_turn_rules(&rules);
        TurnTest::TearDown();
    }
    battle::unit::unit_t& player() const { return unit('p'); }
    static std::int32_t cell(std::int32_t x, std::int32_t y) { return stratum::to_grid_no({x, y}); }
    // The player moved by the test from `from` to `to`, then the step's consequences.
    void step(std::int32_t from, std::int32_t to, const battle::logic::reach_handler_t& on_reach)
    {
        const stratum::cell_pos at = stratum::from_grid_no(to);
        player().area = {at.x, at.y, at.x + 1, at.y + 1};
        battle::logic::player_step_core(player(), to, from, player().sight_radius(), [](bool) {}, on_reach);
    }
    void both_switches(bool first, bool second)
    {
        system().passive_flags_cache = {data::player_level_record().best_level, {first, second}};
    }

    reach_rules_t reach;
};

TEST_F(PlayerSteps, LeavingARoomIsRememberedByThePlayerAndTheEnemiesInIt)
{
    step(cell(4, 1), cell(5, 1), {});
    EXPECT_EQ(player().pc().left_room_cell, std::uint32_t(cell(5, 1)));
    // The enemy in the room left behind remembers its other exit; the one elsewhere nothing.
    EXPECT_EQ(unit('e').ai().exit_memory, (battle::logic::cell_trail_t{cell(2, 3)}));
    EXPECT_TRUE(unit('f').ai().exit_memory.empty());
    // A step that keeps the cell remembers no exit.
    player().pc().left_room_cell = battle::logic::no_cell_index;
    step(cell(5, 1), cell(5, 1), {});
    EXPECT_EQ(player().pc().left_room_cell, battle::logic::no_cell_index);
}

TEST_F(PlayerSteps, ReachReactionsFollowTheTwoSwitches)
{
    const std::int32_t from = cell(4, 1), to = cell(3, 1);
    const stratum::cell_box at_to{3, 1, 4, 2};
    battle::unit::unit_t* const foe = &unit('e');
    struct case_t {
        const char* what;
        bool first, second;
        bool foe_reaches_new, foe_reaches_old, player_reaches_now, player_reaches_from_old;
        std::int32_t from_cell;
        std::vector<std::pair<bool, bool>> heard;
    };
    const case_t cases[] = {
        {"stepped into the enemy's reach", true, false, true, false, false, false, from, {{true, false}}},
        {"already in its reach", true, false, true, true, false, false, from, {}},
        {"the first switch off", false, true, true, false, false, false, from, {}},
        {"the enemy came into the player's reach", false, true, false, false, true, false, from, {{false, true}}},
        {"the player reached it before", false, true, false, false, true, true, from, {}},
        {"both", true, true, true, false, true, false, from, {{true, true}}},
        {"no switch", false, false, true, false, true, false, from, {}},
        {"the cell kept", true, true, true, false, true, false, to, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        both_switches(c.first, c.second);
        reach.reaches = [&](battle::unit::unit_t& unit, const stratum::cell_box& area) {
            if (&unit == foe)
                return area == at_to ? c.foe_reaches_new : c.foe_reaches_old;
            if (&unit == &player() && area == foe->area)
                return player().area == at_to ? c.player_reaches_now : c.player_reaches_from_old;
            return false;
        };
        std::vector<std::pair<bool, bool>> heard;
        step(c.from_cell, to, [&heard](bool a1, bool a2) { heard.emplace_back(a1, a2); });
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(player().area, at_to) << "the position is put back";
    }
}

TEST_F(PlayerSteps, ASleepingEnemyBroughtIntoReachStirsNoReaction)
{
    both_switches(true, true);
    const stratum::cell_box at_to{3, 1, 4, 2};
    // The enemy's reach covers the new cell only, the player's reaches the enemy only from there.
    reach.reaches = [&](battle::unit::unit_t& unit, const stratum::cell_box& area) {
        return &unit == &player() ? player().area == at_to : area == at_to;
    };
    for (const bool asleep : {false, true}) {
        SCOPED_TRACE(asleep ? "asleep" : "awake");
        if (asleep)
            unit('e').add_passive(source_of(battle::unit::inert_passive_id), 2147483647.0);
        std::vector<std::pair<bool, bool>> heard;
        step(cell(4, 1), cell(3, 1), [&heard](bool a1, bool a2) { heard.emplace_back(a1, a2); });
        EXPECT_EQ(heard, asleep ? (std::vector<std::pair<bool, bool>>{}) : (std::vector<std::pair<bool, bool>>{{true, true}}));
    }
}

TEST_F(PlayerSteps, AFailingReachTestLeavesEveryPositionAsItWas)
{
    both_switches(false, true);
    const stratum::cell_box at_to{3, 1, 4, 2};
    reach.reaches = [&](battle::unit::unit_t& unit, const stratum::cell_box&) {
        if (&unit == &player() && !(player().area == at_to))
            throw std::runtime_error("reach test failed");
        return &unit == &player();
    };
    EXPECT_THROW(step(cell(4, 1), cell(3, 1), [](bool, bool) {}), std::runtime_error);
    EXPECT_EQ(player().area, at_to);
}

TEST_F(PlayerSteps, MarkersAreShownOnlyWhenThePartysMaskChangesTheMarks)
{
    // Above the difficulty's bits 0x01-0x40 of word 0.
    for (const auto& [mask, marked] : {std::pair{0x100u, true}, std::pair{0x100u, false}, std::pair{0x200u, true}}) {
        SCOPED_TRACE(mask);
        data::change_party_record().kind16_mask = mask;
        std::size_t markers = 0;
        for (const auto& order : battle::act::marker_orders(player()))
            if (const auto* marker = dynamic_cast<const battle::act::upd_marker_t*>(order.get())) {
                ++markers;
                EXPECT_EQ(marker->visibility, system().world.combined);
            }
        EXPECT_EQ(system().world.combined & mask, mask);
        EXPECT_EQ(markers, marked ? 1u : 0u);
    }
    // A new mask whose bits another source word holds already changes no mark.
    system().world.flag_words[2] = 0x600;
    system().world.merge_flag_words();
    data::change_party_record().kind16_mask = 0x400;
    std::size_t markers = 0;
    for (const auto& order : battle::act::marker_orders(player()))
        markers += dynamic_cast<const battle::act::upd_marker_t*>(order.get()) != nullptr;
    EXPECT_EQ(markers, 0u);
}

TEST_F(PlayerSteps, ThePlayerProxyFollowsTheStepAndTheRelocation)
{
    const battle::unit::seed_source_t source{1, 2, 3, 4};
    auto proxy = std::make_shared<battle::unit::bogey_unit_t>(battle::unit::make_unit_init(
        &system(), *system().serial_counter, *info::find_unitinf(10), 9, 3, 0, 0x10, source));
    system().player_proxy = proxy;
    for (const bool relocated : {false, true}) {
        SCOPED_TRACE(relocated ? "relocated" : "stepped");
        const std::int32_t from = battle::cell_index(player());
        const std::int32_t x = relocated ? 3 : 2;
        player().area = {x, 1, x + 1, 2};
        player().dir = relocated ? 6 : 2;
        if (relocated) {
            battle::act::action_t owner(battle::act::user_t(player(), false, false), info::skillinf_t{}, nullptr, 0,
                                        nullptr);
            battle::logic::on_player_relocated(owner, player(), cell(x, 1), from);
        } else {
            battle::order_list_t orders;
            battle::logic::on_player_moved(orders, player(), cell(x, 1), from, false, true);
        }
        EXPECT_EQ(proxy->area, player().area);
        EXPECT_EQ(proxy->dir, player().dir);
    }
    system().player_proxy.reset();
}

TEST_F(PlayerSteps, UpdateMarkersPlaysAChangedMarkAtOnceAndNothingOtherwise)
{
    const auto marker_masks = [this] {
        std::vector<std::string> masks;
        for (const std::string& call : presentation.calls)
            if (const std::size_t at = call.find("set_marker_mask "); at != std::string::npos)
                masks.push_back(call.substr(at + 16));
        return masks;
    };
    data::change_party_record().kind16_mask = 0x100;
    presentation.calls.clear();
    battle::act::update_markers(player());
    EXPECT_EQ(marker_masks(), std::vector<std::string>{std::to_string(system().world.combined)});
    // The same mask, nothing else to show: nothing is played.
    presentation.calls.clear();
    battle::act::update_markers(player());
    EXPECT_TRUE(presentation.calls.empty());
}

} // namespace

namespace {

std::uint32_t cell_flags(const stratum::stratum_t& floor, std::int32_t cell)
{
    return floor.map->cells[std::size_t(cell)].flags();
}

std::vector<std::uint32_t> all_flags(const stratum::stratum_t& floor)
{
    std::vector<std::uint32_t> flags;
    for (const ROGUE::SCell& cell : floor.map->cells)
        flags.push_back(cell.flags());
    return flags;
}

// From the corner of the first room with an exit, along the room to the exit, then along the
// passage while it goes on.
std::vector<std::int32_t> walk_out_of_a_room(const stratum::stratum_t& floor)
{
    const stratum::floor_view_t view = floor.view();
    std::int32_t room = 0;
    while (std::size_t(room) < view.room_exits.size() && view.room_exits[std::size_t(room)].empty())
        ++room;
    EXPECT_LT(std::size_t(room), view.room_exits.size()) << "a room with an exit";
    if (std::size_t(room) >= view.room_exits.size())
        return {};
    const stratum::cell_box box = view.room_boxes[std::size_t(room)];
    const stratum::cell_pos exit = stratum::from_grid_no(view.room_exits[std::size_t(room)].front());
    const stratum::cell_pos inner{std::clamp(exit.x, box.x0, box.x1 - 1), std::clamp(exit.y, box.y0, box.y1 - 1)};
    std::vector<std::int32_t> path;
    stratum::cell_pos at{box.x0, box.y0};
    path.push_back(stratum::to_grid_no(at));
    while (at.x != inner.x)
        path.push_back(stratum::to_grid_no(at = {at.x + (inner.x > at.x ? 1 : -1), at.y}));
    while (at.y != inner.y)
        path.push_back(stratum::to_grid_no(at = {at.x, at.y + (inner.y > at.y ? 1 : -1)}));
    path.push_back(stratum::to_grid_no(at = exit));
    for (int step = 0; step < 6; ++step) {
        bool found = false;
        for (const stratum::cell_pos next : {stratum::cell_pos{at.x + 1, at.y}, stratum::cell_pos{at.x - 1, at.y},
                                             stratum::cell_pos{at.x, at.y + 1}, stratum::cell_pos{at.x, at.y - 1}}) {
            const std::int32_t cell = stratum::to_grid_no(next);
            if (!stratum::cell_is_open(view, next) || std::find(path.begin(), path.end(), cell) != path.end())
                continue;
            path.push_back(cell);
            at = next;
            found = true;
            break;
        }
        if (!found)
            break;
    }
    return path;
}

} // namespace

TEST_F(PlayerSteps, WalkingAGeneratedFloorMarksWhatTheLayoutPredicts)
{
    const Xorshift::xorshift128_t seeds{11, 22, 33, 44};
    system().stratum_holder = std::make_unique<stratum::floor_holder_t>();
    ASSERT_TRUE(system().stratum_holder->create_floor(seeds, nullptr, nullptr, 0, 0));
    stratum::stratum_t& floor = *system().stratum_holder->floor();
    const stratum::floor_view_t view = floor.view();
    const std::vector<std::int32_t> path = walk_out_of_a_room(floor);
    ASSERT_GE(path.size(), 3u);
    const battle::unit::sight_t sight = player().sight_radius();
    std::int32_t previous = path.front();
    std::size_t stale_steps = 0;
    for (const std::int32_t cell : path) {
        SCOPED_TRACE(testing::Message() << "cell " << cell);
        const std::vector<std::uint32_t> before = all_flags(floor);
        floor.image_stale = false;
        const stratum::cell_pos at = stratum::from_grid_no(cell);
        player().area = {at.x, at.y, at.x + 1, at.y + 1};
        battle::order_list_t orders;
        battle::logic::on_player_moved(orders, player(), cell, previous, false, true);
        EXPECT_EQ(floor.image_stale, all_flags(floor) != before);
        stale_steps += floor.image_stale ? 1 : 0;
        EXPECT_TRUE(cell_flags(floor, cell) & ROGUE::SCell::flag_lit);
        const std::int32_t room = stratum::room_of(view, cell);
        if (!sight.unlimited && room >= 0) {
            const stratum::cell_box box = view.room_boxes[std::size_t(room)];
            for (std::int32_t y = box.y0; y < box.y1; ++y)
                for (std::int32_t x = box.x0; x < box.x1; ++x)
                    EXPECT_TRUE(cell_flags(floor, stratum::to_grid_no({x, y})) & ROGUE::SCell::flag_explored);
        }
        const std::int32_t grown = sight.unlimited ? 1 : 0;
        for (std::int32_t y = at.y - grown; y <= at.y + grown; ++y)
            for (std::int32_t x = at.x - grown; x <= at.x + grown; ++x)
                if (const std::int32_t near = stratum::to_grid_no({x, y}); near >= 0) {
                    EXPECT_TRUE(cell_flags(floor, near) & ROGUE::SCell::flag_explored);
                }
        previous = cell;
    }
    // Every step lit a new cell; a step back would not.
    EXPECT_EQ(stale_steps, path.size());
    floor.image_stale = false;
    const stratum::cell_pos back = stratum::from_grid_no(path[path.size() - 2]);
    player().area = {back.x, back.y, back.x + 1, back.y + 1};
    battle::order_list_t orders;
    battle::logic::on_player_moved(orders, player(), path[path.size() - 2], path.back(), false, true);
    EXPECT_FALSE(floor.image_stale);
}
