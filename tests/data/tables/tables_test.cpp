#include "data/fixture_data.h"
#include "data/rules/deviltry.h"
#include "data/rules/drops.h"
#include "data/rules/floor_candidates.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace orvane;
using namespace orvane::info;

namespace {

class Tables : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }
};

std::vector<std::int32_t> ids_of(std::span<const unitinf_t> rows)
{
    std::vector<std::int32_t> ids;
    for (const auto& row : rows)
        ids.push_back(row.id);
    return ids;
}

} // namespace

TEST_F(Tables, UnitRowsSortByIdAndRecordFileOrder)
{
    auto rows = unit_table().rows();
    EXPECT_EQ(ids_of(rows), (std::vector<std::int32_t>{-100, 10, 13, 20, 30, 40, 50, 300, 500, 600, 601, 610, 700, 701, 702, 710, 800, 810, 900}));
    EXPECT_EQ(find_unitinf(300)->order, 0);
    EXPECT_EQ(find_unitinf(-100)->order, 5);
    EXPECT_EQ(find_unitinf(11), nullptr);
    EXPECT_EQ(find_unitinf(501), nullptr);
}

TEST_F(Tables, UnitFieldsReadAtTheirOffsets)
{
    const unitinf_t* food = find_unitinf(300);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->kind, 6);
    EXPECT_TRUE(food->is_kind_6_10_11());
    EXPECT_TRUE(food->is_21000060());
    EXPECT_FALSE(food->is_21000061());
    EXPECT_TRUE(food->identified_by_default());
    EXPECT_TRUE(food->usable());
    EXPECT_EQ(stack_limit(*food), 9);
    EXPECT_EQ(stack_init(*food), 3);
    EXPECT_EQ(item_category(*food), 2);
    EXPECT_EQ(food->price(), 100);
    EXPECT_EQ(static_flags(*food), 0x0881u); // bytes 68-71, little-endian
    EXPECT_TRUE(food->drops_from_object());

    const unitinf_t* sword = find_unitinf(500);
    EXPECT_TRUE(sword->is_equipment());
    EXPECT_EQ(stack_limit(*sword), 1);
    EXPECT_EQ(stack_init(*sword), 1);
    EXPECT_EQ(sword->rank(), 5);
    EXPECT_EQ(sword->minimum_level(), 7);
    EXPECT_EQ(sword->price(), -5);
    EXPECT_EQ(sword->other_currencies(), 0x7FFu);
    EXPECT_EQ(sword->weapon_icon(), 0x1Fu);
    EXPECT_TRUE(sword->cursed_kind());

    const unitinf_t* hero = find_unitinf(10);
    EXPECT_EQ(hero->image_id(), 10);
    EXPECT_TRUE(hero->in_family());
    EXPECT_EQ(find_unitinf(-100)->image_id(), 0x22000001);
    EXPECT_EQ(item_category(*find_unitinf(-100)), 13);
}

TEST_F(Tables, SkillRowsOfOneIdKeepFileOrder)
{
    auto rows = skill_rows(100);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].effect_kind, 1);
    EXPECT_EQ(rows[1].effect_kind, 2);
    EXPECT_EQ(rows[2].effect_kind, 4);
    EXPECT_EQ(rows[3].effect_kind, 8);
    EXPECT_EQ(rows[0].order, 0);
    EXPECT_EQ(rows[3].order, 4);
    EXPECT_EQ(find_skillinf_by_key(100), &rows[0]);
    EXPECT_EQ(find_skillinf_by_key(99), nullptr);
    // The plain lookup is a lower bound: the next skill when the id is missing.
    EXPECT_EQ(find_skillinf(99)->id, 100);
    EXPECT_EQ(find_skillinf(602), nullptr);
    EXPECT_TRUE(skill_rows(101).empty());
}

TEST_F(Tables, HostileSkillRows)
{
    auto rows = skill_rows(100);
    EXPECT_FALSE(rows[0].is_hostile()); // kind 1
    EXPECT_TRUE(rows[1].is_hostile());  // kind 2
    EXPECT_TRUE(rows[2].is_hostile());  // kind 4 naming a bad condition
    EXPECT_TRUE(rows[3].is_hostile());  // kind 8 with a negative value
    EXPECT_FALSE(find_skillinf_by_key(60)->is_hostile()); // kind 4, condition not bad
    EXPECT_FALSE(find_skillinf_by_key(70)->is_hostile()); // kind 8, no negative value
}

TEST_F(Tables, ExperienceThresholds)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-3, 0}, {0, 0}, {1, 0}, {2, 10}, {5, 100}, {6, INT_MAX}, {1000, INT_MAX},
    };
    for (auto [level, threshold] : cases)
        EXPECT_EQ(exp_for_level(level), threshold) << "level " << level;
    EXPECT_DOUBLE_EQ(level_table().rows()[2].exp_value, 10.5);
}

TEST_F(Tables, CurvePercent)
{
    const growinf_t* grow = find_grow(1);
    ASSERT_NE(grow, nullptr);
    const std::pair<std::int32_t, double> cases[] = {
        {0, 0.0}, {1, 0.0}, {10, 1.0}, {11, 1.0}, {16, (100.0 - 50.0 * 5 / 9) / 100}, {20, 0.5}, {25, 0.0}, {31, 0.0},
    };
    for (auto [level, fraction] : cases)
        EXPECT_NEAR(curve_percent(grow->curve(0), level), fraction, 1e-9) << "level " << level;
    EXPECT_NEAR(curve_percent(grow->curve(0), 4), 1.0 / 3.0, 1e-9);
    EXPECT_EQ(curve_percent(grow->curve(1), 5), 0.0);
}

TEST_F(Tables, MasterEntriesInRange)
{
    auto skills = [](std::int32_t unit, std::int32_t level, std::int32_t rank) {
        std::vector<std::int32_t> ids;
        for (const master_entry_t* entry : master_entries_in_range(unit, level, rank))
            ids.push_back(entry->skill_id);
        return ids;
    };
    EXPECT_EQ(skills(10, 1, 0), (std::vector<std::int32_t>{1000}));
    EXPECT_EQ(skills(10, 5, 0), (std::vector<std::int32_t>{1001}));
    EXPECT_EQ(skills(10, 4, 2), (std::vector<std::int32_t>{1000, 2000}));
    EXPECT_EQ(skills(10, 0, 1), (std::vector<std::int32_t>{}));
    EXPECT_EQ(skills(0, 5, 0), (std::vector<std::int32_t>{}));
    EXPECT_EQ(skills(11, 5, 0), (std::vector<std::int32_t>{}));
    EXPECT_EQ(find_master(10)->entries[0].value, 7);
}

TEST_F(Tables, FloorsSortBySignedIdAndSerialsScanInTableOrder)
{
    auto rows = floor_table().rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, floorinf_t::columns_row_id);
    EXPECT_FLOAT_EQ(rows[0].enemy_weights[1], 20.0f);
    EXPECT_EQ(find_floor(3)->level, 7);
    EXPECT_EQ(find_floor(4), nullptr);
    EXPECT_EQ(find_floor_by_serial(0x25000002)->id, 3);
    EXPECT_EQ(find_floor_by_serial(0x25000001)->id, 1);
    EXPECT_EQ(find_floor_by_serial(0x25000003), nullptr);
    EXPECT_EQ(find_floor_by_serial(5)->id, 5);
    EXPECT_EQ(floor_upper_bound(3)->id, 5);
    EXPECT_EQ(floor_upper_bound(5), nullptr);
    EXPECT_TRUE(find_floor(1)->is_boss_floor());
    EXPECT_STREQ(find_floor(5)->terrain, "cave");
    EXPECT_EQ(find_floor(5)->category_total(1), 4);
    EXPECT_EQ(find_floor(5)->category_count(1), 2);
}

TEST_F(Tables, FloorUpkeepFlagsLieInTheirOwnByteNotInTheId)
{
    struct case_t {
        std::int32_t id;
        bool hunger;
        bool on_object;
    };
    for (const case_t& c : {case_t{5, true, false}, case_t{1, false, true}, case_t{3, false, false}}) {
        SCOPED_TRACE(c.id);
        const floorinf_t* row = find_floor(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->hunger_floor(), c.hunger);
        EXPECT_EQ(row->every_unit_on_object(), c.on_object);
    }
}

TEST_F(Tables, DifficultyFallsBackToTheFirstRowAndFindsThresholds)
{
    EXPECT_EQ(find_difficulty(2)->id, 2);
    EXPECT_EQ(find_difficulty(7)->id, 0);
    const difficultyinf_t* normal = find_difficulty(0);
    EXPECT_TRUE(normal->world_state_flag());
    const std::int8_t fallback[4] = {};
    EXPECT_EQ(find_threshold(3, normal->depths, fallback)[0], 1);
    EXPECT_EQ(find_threshold(5, normal->depths, fallback)[3], 4);
    EXPECT_EQ(find_threshold(6, normal->depths, fallback)[0], 5);
    EXPECT_EQ(find_threshold(11, normal->depths, fallback), fallback);
    EXPECT_EQ(find_threshold(1, find_difficulty(2)->depths, fallback), fallback);
}

TEST_F(Tables, DifficultyFactorAndLevelBonuses)
{
    const difficultyinf_t* normal = find_difficulty(0);
    EXPECT_STREQ(normal->name, "Normal");
    EXPECT_FLOAT_EQ(normal->factor, 1.5f);
    const std::int16_t none = -1;
    struct case_t {
        std::int32_t floor_level;
        std::int16_t ordinary, elite;
    };
    // Thresholds 3 and 6 (ordinary), 3, 6 and 9 (elite); past the last entry the fallback.
    for (const case_t& c : {case_t{1, 1, 4}, case_t{3, 1, 4}, case_t{4, 2, 5}, case_t{6, 2, 5}, case_t{7, none, 6},
                            case_t{10, none, none}}) {
        EXPECT_EQ(find_threshold(c.floor_level, normal->level_bonus, none), c.ordinary) << c.floor_level;
        EXPECT_EQ(find_threshold(c.floor_level, normal->elite_level_bonus, none), c.elite) << c.floor_level;
    }
    EXPECT_EQ(find_threshold(1, find_difficulty(2)->level_bonus, std::int16_t(7)), 7) << "no entry reaches";
}

TEST_F(Tables, PassivesAndConditionsAndCaptures)
{
    EXPECT_EQ(passive_rows(passiveinf_t::level_passives_id).size(), 4u);
    EXPECT_TRUE(passive_rows(0x2C000003).empty());
    std::vector<passive_pick_t> picks;
    select_passive_rows(145, 10, true, picks);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].row->target_id, 7002);
    EXPECT_EQ(picks[0].value, 2);
    EXPECT_TRUE(picks[0].flag);
    select_passive_rows(145, 5, false, picks);
    EXPECT_EQ(picks.size(), 3u);

    EXPECT_TRUE(find_condition(0x24000001)->is_bad());
    EXPECT_EQ(find_condition(0x24000003), nullptr);
    const captureinf_t* capture = find_capture_form(10);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->result_unit, 110);
    EXPECT_FLOAT_EQ(capture->auto_chance, 0.25f);
    EXPECT_EQ(find_capture_form(11), nullptr);
}

TEST_F(Tables, MapOfSets)
{
    map_of_sets_t map{{10, {7001, 7002}}};
    EXPECT_TRUE(map_of_sets_contains(map, 10, 7001));
    EXPECT_FALSE(map_of_sets_contains(map, 10, 7003));
    EXPECT_FALSE(map_of_sets_contains(map, 20, 7001));
    EXPECT_FALSE(map_of_sets_contains(map, 0, 0));
}

TEST_F(Tables, RaceNumbersSortByUnitThenSubKindAndKind)
{
    auto rows = raceno_table().rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].race_no, 3u);
    EXPECT_EQ(rows[1].race_no, 1u);
    EXPECT_EQ(rows[2].race_no, 2u);
    // The reset keeps the race numbers.
    const racenoinf_t* first = rows.data();
    unload_game_tables();
    EXPECT_EQ(raceno_table().rows().data(), first);
}

TEST_F(Tables, FixedItemsForLevel)
{
    struct case_t {
        std::int32_t difficulty, level;
        maze_mode_t mode;
        std::vector<std::int32_t> ids;
    };
    const case_t cases[] = {
        {0, 4, {0, 0}, {0x21000300, 0x21000302}},
        {0, 5, {0, 0}, {}},
        {0, 1, {0, 0}, {0x21000300}},
        {0, 5, {1, 1}, {0x21000301, 0x21000300}},
        {2, 3, {0, 0}, {0x21000300, 0x21000302}}, // nightmare table missing: the mode table alone
    };
    for (const case_t& c : cases)
        EXPECT_EQ(fixed_items_for_level(c.difficulty, c.level, c.mode), c.ids)
            << "difficulty " << c.difficulty << " level " << c.level << " mode " << c.mode.kind;
}

TEST_F(Tables, DropTablesByModeAndDifficulty)
{
    EXPECT_EQ(drop_table_for_mode({0, 0}), drop_table_t::nml_dungeon);
    EXPECT_EQ(drop_table_for_mode({1, 1}), drop_table_t::kaeraz1);
    EXPECT_EQ(drop_table_for_mode({1, 3}), drop_table_t::kaeraz2);
    EXPECT_EQ(drop_table_for_mode({3, 2}), drop_table_t::kodoku1);
    EXPECT_EQ(drop_table_for_mode({3, 4}), drop_table_t::nml_dungeon);
    EXPECT_EQ(drop_table_for_difficulty(-1), drop_table_t::easy);
    EXPECT_EQ(drop_table_for_difficulty(-2), drop_table_t::veryeasy);
    EXPECT_EQ(drop_table_for_difficulty(3), drop_table_t::nightmare);
    EXPECT_EQ(dropped_end_for(0) - dropped_begin_for(0), 5);
    EXPECT_NEAR(curve_percent(dropped_rows_for_mode({1, 1})[0].curve(), 5), 0.5, 1e-9);
}

TEST_F(Tables, DeviltryIndexByKey)
{
    deviltry_index_t one(1);
    EXPECT_EQ(one.entry_ids(), (std::vector<std::int32_t>{900}));
    EXPECT_EQ(one.maximum(), 100);
    deviltry_index_t two(2);
    EXPECT_EQ(two.entry_ids(), (std::vector<std::int32_t>{900, 901}));
    EXPECT_FLOAT_EQ(two.gain_for(15), 2.0f);
    EXPECT_FLOAT_EQ(two.gain_for(5), 1.5f);
    EXPECT_FLOAT_EQ(two.gain_for(10), 2.0f); // a bound reached takes the next one's gain
    EXPECT_FLOAT_EQ(two.gain_for(25), 2.0f); // past the last bound: the last gain
    EXPECT_EQ(deviltry_index_t(deviltry_cap_key).maximum(), 300);
    const std::int32_t before = summon_change_count();
    note_summons_changed();
    EXPECT_EQ(summon_change_count(), before + 1);
}

TEST_F(Tables, ADeviltryIndexOutlivesAReloadOfTheTables)
{
    const deviltry_index_t index(2);
    unload_game_tables();
    (void)deviltry_table().rows(); // the table is read again into a new buffer
    EXPECT_EQ(index.entry_ids(), (std::vector<std::int32_t>{900, 901}));
    EXPECT_EQ(index.entries().size(), 2u);
    EXPECT_EQ(index.entries()[1]->skill_id, 901);
}

TEST_F(Tables, BasicSkillByLevelAndSupersedingSkills)
{
    struct case_t {
        std::int32_t race;
        std::int32_t level;
        std::int32_t skill;
    };
    for (const case_t& c : {case_t{50, 1, 202}, case_t{50, 9, 202}, case_t{50, 10, 203}, case_t{50, 99, 0},
                            case_t{50, 0, 0}, case_t{10, 5, 0}})
        EXPECT_EQ(basic_skill_at_level(c.race, c.level), c.skill) << c.race << " at " << c.level;
    EXPECT_EQ(superseding_skill(1100), 1101);
    EXPECT_EQ(superseding_skill(1101), 0);
}

TEST(RowLayouts, EveryTableHasALayoutMatchingItsRowSize)
{
    EXPECT_EQ(row_layouts().size(), 35u);
    for (const fld_layout_t& layout : row_layouts()) {
        EXPECT_FALSE(layout.fields.empty()) << layout.data_name;
        EXPECT_EQ(layout.fields[0].offset, 0u) << layout.data_name;
    }
}

TEST_F(Tables, StatBlockScalesByTheGrowthCurve)
{
    const std::array<double, 4> coefficients{10.0, 20.0, 30.0, 40.0};
    auto half = scaled_stat_block(coefficients, find_grow(1), 20);
    EXPECT_DOUBLE_EQ(half[3], 20.0);
    EXPECT_EQ(scaled_stat_block(coefficients, nullptr, 20), coefficients);
}
