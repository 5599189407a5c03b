// The reward a floor script hands out: the tiers' slots and their layout order, items without a
// cell, rare items by the difficulty's chance, the kept item generators and what the defeated
// unit yields.
#include "battle/kit/fixture_floor.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/population/reward_items.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "floor_fixture.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace orvane;
using namespace orvane::battle;

namespace {

// Cells in a row east of the origin, one per item found a place; a request for a refused id
// finds nothing. Every search is remembered.
struct row_of_cells_t : logic::rules_port_t {
    struct search_t {
        stratum::cell_pos origin;
        std::int32_t direction;
        std::int32_t id;
        bool spiral;
    };
    logic::cell_search_t answer(stratum::cell_pos origin, std::int32_t direction, std::int32_t id, bool spiral)
    {
        searches.push_back({origin, direction, id, spiral});
        if (refused.contains(id))
            return {origin, false};
        return {{origin.x + placed++, origin.y}, true};
    }
    logic::cell_search_t find_spiral_cell(stratum::cell_pos origin, std::int32_t direction,
                                          const logic::placement_request_t& request,
                                          std::optional<stratum::grid_point>) override
    {
        return answer(origin, direction, request.id, true);
    }
    logic::cell_search_t find_adjacent_cell(stratum::cell_pos origin, std::int32_t direction,
                                            const logic::placement_request_t& request, std::int32_t,
                                            std::optional<stratum::grid_point>) override
    {
        return answer(origin, direction, request.id, false);
    }

    std::set<std::int32_t> refused;
    std::vector<search_t> searches;
    std::int32_t placed = 0;
};

constexpr stratum::cell_pos origin{20, 10};

class RewardItems : public test::FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        ASSERT_TRUE(initialize(false, true));
        system = current_system();
        difficulty = *info::find_difficulty(1);
        system->difficulty = &difficulty;
        system->item_reference = nullptr;
        system->floor_info->floor_extra = 5;
        reward_row.youkon_amount[1] = 5;
        system->reward_reference = &reward_row;
        logic::install_rules_port(&cells);
        tier(1);
    }
    void TearDown() override
    {
        logic::install_rules_port(nullptr);
        FloorTest::TearDown();
    }

    static void tier(std::int32_t value) { data::set_variable(13, value); }

    std::int32_t reward(std::int32_t direction = 4, float rate = 0.0f, std::int32_t unit = 0, bool exclude = false,
                        stratum::cell_pos position = origin)
    {
        return add_reward_items(*system, position, direction, rate, unit, exclude);
    }

    // The ids of the floor's items in the order they were made.
    std::vector<std::int32_t> items() const
    {
        std::vector<std::int32_t> ids;
        for (const lower_map_t::entry_t& entry : system->lowers.entries)
            ids.push_back(static_cast<const unit::litem_t&>(*entry.lower).item.id);
        return ids;
    }

    std::int32_t rare_count() const
    {
        std::int32_t count = 0;
        for (std::int32_t id : items())
            count += id >= 0x6300001 && id <= 0x6300008;
        return count;
    }

    system_t* system = nullptr;
    info::difficultyinf_t difficulty{};
    info::floorinf_t reward_row{};
    row_of_cells_t cells;
};

} // namespace

TEST_F(RewardItems, EachTierLaysOutItsSlotsInItsOrder)
{
    struct case_t {
        std::int32_t tier;
        bool exclude;
        std::vector<std::int32_t> expected;
    };
    // Slots: 0 {0x02000001, 0x02000005}, 1 {0x02000002}, 2 {0x02000004}, 3 {0x03000001, 0x03000002
    // (excluded from rewards)}, 4 {0x04000001}, 5 {0x06000003}, 6 {0x06000001}, 7 {0x06000004}.
    const case_t cases[] = {
        {1, false,
         {0x04000001, 0x06000003, 0x06000001, 0x02000001, 0x02000005, 0x06000004, 0x03000001, 0x03000002}},
        // Tier 2 never takes from slots 2 and 5-7, tier 3 never from 5-7.
        {2, false, {0x04000001, 0x02000002, 0x02000001, 0x02000005, 0x03000001, 0x03000002}},
        {3, false, {0x04000001, 0x02000002, 0x02000001, 0x02000005, 0x02000004, 0x03000001, 0x03000002}},
        {3, true, {0x04000001, 0x02000002, 0x02000001, 0x02000005, 0x02000004, 0x03000001}},
        // Outside 1-3 the tier is clamped.
        {0, false,
         {0x04000001, 0x06000003, 0x06000001, 0x02000001, 0x02000005, 0x06000004, 0x03000001, 0x03000002}},
        {7, false, {0x04000001, 0x02000002, 0x02000001, 0x02000005, 0x02000004, 0x03000001, 0x03000002}},
    };
    for (const case_t& c : cases) {
        system->lowers = {};
        // A kind seen before is no reward of the run.
        data::change_dungeon_record().rewards.clear();
        data::change_dungeon_record().item_marks.clear();
        tier(c.tier);
        EXPECT_EQ(reward(4, 0.0f, 0, c.exclude), 0);
        EXPECT_EQ(items(), c.expected) << "tier " << c.tier << " exclude " << c.exclude;
        const data::id_value_map_t& rewards = data::dungeon_record().rewards;
        for (std::int32_t id : c.expected)
            EXPECT_EQ(rewards.count(id), 1u) << std::hex << id << " is in the reward map";
    }
    // The kinds are seen now: a second reward of them records nothing more.
    const data::id_value_map_t before = data::dungeon_record().rewards;
    reward();
    EXPECT_EQ(data::dungeon_record().rewards, before);
}

TEST_F(RewardItems, AnItemWithoutACellGivesWayToItsSlotsNext)
{
    cells.refused = {0x03000001, 0x06000003};
    reward();
    // Slot 5 has nothing else; slot 3's second item takes the first of its places and leaves the
    // second empty.
    EXPECT_EQ(items(),
              (std::vector<std::int32_t>{0x04000001, 0x06000001, 0x02000001, 0x02000005, 0x06000004, 0x03000002}));
}

TEST_F(RewardItems, TheSameCallTwiceLaysOutTheSameItemsAndKeepsTheGenerators)
{
    // A chance of 50 % makes 0x02000005 a draw of the item generator; the appends draw from the
    // first append generator.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        system->rng_item = battle_generator_t(seed);
        const std::uint64_t item_state = system->rng_item.value();
        const std::uint64_t acqs_state = system->rng_acqs[0].value();
        system->lowers = {};
        reward(4, 1.5f);
        const std::vector<std::int32_t> first = items();
        system->lowers = {};
        reward(4, 1.5f);
        EXPECT_EQ(items(), first);
        EXPECT_EQ(system->rng_item.value(), item_state);
        EXPECT_EQ(system->rng_acqs[0].value(), acqs_state);
    }
}

TEST_F(RewardItems, DirectionsOutsideTheCompassAndUnsetPositions)
{
    for (const std::int32_t direction : {9, -1, 8, 0, 7}) {
        cells.searches.clear();
        reward(direction);
        ASSERT_FALSE(cells.searches.empty());
        EXPECT_EQ(cells.searches.front().direction, direction >= 0 && direction <= 7 ? direction : 4) << direction;
    }
    // Without a floor the centre of no room is the origin cell; with one, its first room's.
    cells.searches.clear();
    reward(4, 0.0f, 0, false, {stratum::unset_coord, 3});
    EXPECT_EQ(cells.searches.front().origin, (stratum::cell_pos{0, 0}));
    test::build_fixture_floor(*system, {"#########", "#....#..#", "#....#..#", "#....#..#", "#########"}, {});
    cells.searches.clear();
    reward(4, 0.0f, 0, false, {3, stratum::unset_coord});
    // Cells 1-4 by 1-3: (1 + (5 - 1 - 1) / 2, 1 + (4 - 1 - 1) / 2).
    EXPECT_EQ(cells.searches.front().origin, (stratum::cell_pos{2, 2}));
}

TEST_F(RewardItems, RareItemsByTheDifficultyChance)
{
    struct case_t {
        const char* what;
        float chance;
        float rate;
        bool floor_row;
        std::set<std::int32_t> counts; // over the seeds
    };
    const case_t cases[] = {
        {"2.3: two, and a third by a draw", 2.3f, 1.0f, true, {2, 3}},
        {"exactly 1.0: one", 1.0f, 1.0f, true, {1}},
        {"0.5: by a draw", 0.5f, 1.0f, true, {0, 1}},
        {"no chance", 0.0f, 1.0f, true, {0}},
        {"NaN", std::nanf(""), 1.0f, true, {0}},
        {"a rate below 2^-23", 2.3f, 1.0e-7f, true, {0}},
        {"the rate at 2^-23", 1.0f, rare_reward_rate, true, {1}},
        {"no floor row", 2.3f, 1.0f, false, {0}},
    };
    const info::floorinf_t* row = info::find_floor(1001);
    for (const case_t& c : cases) {
        difficulty.reward_rare_chances[0] = c.chance;
        system->floor_info->floor_row = c.floor_row ? row : nullptr;
        std::set<std::int32_t> counts;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            system->lowers = {};
            system->rng_item = battle_generator_t(seed * 7919);
            reward(4, c.rate);
            counts.insert(rare_count());
        }
        EXPECT_EQ(counts, c.counts) << c.what;
    }
    // The rare items are placed next to the position, marked known and not rewards of the run.
    difficulty.reward_rare_chances[0] = 1.0f;
    system->floor_info->floor_row = row;
    system->lowers = {};
    cells.searches.clear();
    data::change_dungeon_record().rewards.clear();
    tier(1);
    reward(4, 1.0f);
    EXPECT_FALSE(cells.searches.back().spiral);
    const auto& last = static_cast<const unit::litem_t&>(*system->lowers.entries.back().lower);
    EXPECT_GE(last.item.id, 0x6300001);
    EXPECT_TRUE(last.item.is_identified());
    EXPECT_EQ(data::dungeon_record().rewards.count(last.item.id), 0u);
}

TEST_F(RewardItems, AnItemIsShownAfterEverythingBeforeIt)
{
    cells.refused = {0x06000003, 0x06000001, 0x02000001, 0x02000005, 0x06000004, 0x03000001, 0x03000002};
    presentation.calls.clear();
    reward();
    ASSERT_EQ(items(), std::vector<std::int32_t>{0x04000001});
    const std::string id = std::to_string(system->lowers.entries.front().lower->unit_id);
    const auto joined = std::find_if(presentation.calls.begin(), presentation.calls.end(),
                                     [](const std::string& line) { return line.ends_with(" join_tails main"); });
    ASSERT_NE(joined, presentation.calls.end());
    ASSERT_GT(joined - presentation.calls.begin(), 0) << "the actor is made first";
    const int n = std::stoi(joined->substr(1));
    const auto name = [&](int k) { return "#" + std::to_string(n + k); };
    const std::vector<std::string> expected = {
        name(0) + " join_tails main",
        name(1) + " put_at " + id + " 20 10 0x40000000", name(1) + " after " + name(0),
        name(2) + " join_actors main [" + id + "]",    name(2) + " after " + name(1),
        name(3) + " wait 0",                           name(3) + " after " + name(2),
        name(4) + " footer " + id + " \"\"",           name(4) + " after " + name(3),
    };
    EXPECT_EQ(std::vector<std::string>(joined, presentation.calls.end()), expected);
}

TEST_F(RewardItems, WhatTheDefeatedUnitYields)
{
    struct case_t {
        const char* what;
        std::int32_t unit;
        std::int8_t amount;
        bool boss_youkon;
        const char* kotodama; // the script's answer; null: no script
        std::int32_t expected;
    };
    const case_t cases[] = {
        {"unit 0 asks nothing", 0, 5, true, "return 1", 0},
        {"the boss youkon", 2050, 5, true, nullptr, -5},
        {"a youkon amount below 1", 2050, -3, true, nullptr, 0},
        {"youkon switched off", 2050, 5, false, nullptr, 0},
        {"the second grade's kotodama first", 2050, 5, true, "return 1", 2},
        {"the first grade", 2050, 5, true, "return 0", 1},
        {"an answer of 2 gives none", 2050, 5, true, "return 2", -5},
    };
    cells.refused = {0x04000001, 0x06000003, 0x06000001, 0x02000001, 0x02000005, 0x06000004, 0x03000001,
                     0x03000002};
    reset_bt_text();
    bt_text_table().needs_load = false;
    auto& names = bt_text_table().groups[bt_text_name_group].texts;
    names[0x08100000 | 2050] = "Echo";
    names[0x08200000 | 2050] = "Echo II";
    for (const case_t& c : cases) {
        reward_row.youkon_amount[1] = c.amount;
        system->boss_youkon = c.boss_youkon;
        lua_State* L = c.kotodama ? luaL_newstate() : nullptr;
        if (L) {
            const std::string script = std::string("function BTL_GetOpenedKotodama(base) ") + c.kotodama + " end";
            ASSERT_EQ(luaL_dostring(L, script.c_str()), 0);
        }
        system->lua = L;
        EXPECT_EQ(reward(4, 0.0f, c.unit), c.expected) << c.what;
        system->lua = nullptr;
        if (L)
            lua_close(L);
    }
}
