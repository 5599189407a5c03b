#include "data/fixture_data.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/record_caches.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::data;

namespace {

class Valets : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }
};

} // namespace

// Level table thresholds: level 1: 0, 2: 10, 3: 30, 4: 60, 5: 100.
TEST_F(Valets, SetLevelCases)
{
    struct case_t {
        const char* name;
        level_record_t before;
        std::int32_t level, cap;
        level_mode_t mode;
        level_record_t after;
        std::int32_t code;
    };
    const case_t cases[] = {
        {"up to a new best", {2, 2, 15}, 4, 100, level_mode_t::keep_experience, {4, 4, 60}, 2},
        {"up below the best", {2, 5, 15}, 3, 100, level_mode_t::keep_experience, {3, 5, 30}, 1},
        {"down keeps the best", {4, 4, 70}, 2, 100, level_mode_t::keep_experience, {2, 4, 29}, -1},
        {"same level", {3, 3, 40}, 3, 100, level_mode_t::keep_experience, {3, 3, 40}, 0},
        {"capped", {2, 2, 15}, 9, 3, level_mode_t::keep_experience, {3, 3, 30}, 2},
        {"zeroed experience", {3, 3, 50}, 3, 100, level_mode_t::zero_experience, {3, 3, 30}, 0},
        {"past the table", {5, 5, 100}, 5, 100, level_mode_t::keep_experience, {5, 5, 100}, 0},
        {"no cap resets", {4, 4, 70}, 4, 0, level_mode_t::keep_experience, {1, 4, 0}, -1},
        {"below one", {2, 2, 10}, -3, 100, level_mode_t::keep_experience, {1, 2, 9}, -1},
    };
    for (const case_t& c : cases) {
        level_record_t record = c.before;
        level_result_t result = set_level(record, c.level, c.cap, c.mode);
        EXPECT_EQ(record.level, c.after.level) << c.name;
        EXPECT_EQ(record.best_level, c.after.best_level) << c.name;
        EXPECT_EQ(record.experience, c.after.experience) << c.name;
        EXPECT_EQ(result.code, c.code) << c.name;
        EXPECT_EQ(result.old_level, c.before.level) << c.name;
        EXPECT_EQ(result.new_level, c.after.level) << c.name;
    }
}

TEST_F(Valets, SetExperienceTakesTheLevelItReaches)
{
    level_record_t record;
    EXPECT_EQ(set_experience(record, 35, 100).code, 2);
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.experience, 35);
    set_experience(record, -5, 100);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.experience, 0);
    set_experience(record, 500, 4);
    EXPECT_EQ(record.level, 4);
    EXPECT_EQ(record.experience, 99);
    EXPECT_EQ(max_level(0), 50);
    EXPECT_EQ(max_level(2), 32767);
    EXPECT_EQ(max_level(1), 30);
}

TEST_F(Valets, RecordsAndLevels)
{
    EXPECT_EQ(get_or_add_valet(0), nullptr);
    EXPECT_EQ(valet_record(110).unit_id, 0);
    EXPECT_EQ(valet_level_cap(), 30); // #7 absent: #8
    info::captureinf_t form{10, 110, 3, {}, 0.25f};
    auto first = register_valet(form, 3);
    ASSERT_NE(first.record, nullptr);
    EXPECT_TRUE(first.is_new);
    EXPECT_EQ(first.record->level.level, 3);
    auto again = register_valet(form, 5);
    EXPECT_FALSE(again.is_new);
    EXPECT_EQ(again.record, first.record);
    EXPECT_EQ(get_or_add_valet(120, 1), nullptr);

    EXPECT_EQ(remaining_experience(110), 30);
    EXPECT_EQ(remaining_experience(999), 0);
    set_id_value(id_map_t::best_experience, 110, 65);
    EXPECT_EQ(valet_level_by_id(110), 4);
    EXPECT_EQ(valet_level_by_id(999), 0);
    get_or_add_valet(110)->level.experience = 80;
    note_valet_best_level(110);
    EXPECT_EQ(id_value(id_map_t::best_experience, 110), 80);
    set_id_value(id_map_t::best_experience, 110, 0);
    EXPECT_FALSE(id_values(id_map_t::best_experience).contains(110));

    get_or_add_valet(110)->level = {40, 40, 5000};
    normalize_spoofer();
    EXPECT_EQ(valet_record(110).level.level, 30);
    EXPECT_EQ(remaining_experience(110), 0);
}

TEST_F(Valets, ActiveSet)
{
    set_valet_active(110, true);
    set_valet_active(120, true);
    set_valet_active(110, false);
    EXPECT_EQ(active_valets(), (id_set_t{120}));
    reset_active_valets();
    EXPECT_TRUE(active_valets().empty());
}

TEST_F(Valets, YoukonSlotsShareTheValetTotal)
{
    EXPECT_EQ(add_valet_youkon(110, 1, 5), 0); // no such valet
    get_or_add_valet(110);
    EXPECT_EQ(valet_youkon_limit(110, 4), 20);
    EXPECT_EQ(add_valet_youkon(110, 1, 12), 12);
    EXPECT_EQ(valet_youkon_limit(110, 2), 8);
    EXPECT_EQ(add_valet_youkon(110, 2, 50), 8);
    EXPECT_EQ(valet_youkon(110, 4), 20);
    EXPECT_EQ(add_valet_youkon(110, 1, -30), -12);
    EXPECT_EQ(valet_youkon(110, 1), 0);
    EXPECT_EQ(add_valet_youkon(110, 5, 1), 0);
    EXPECT_EQ(valet_youkon(0, 1), 0);

    EXPECT_EQ(add_youkon_cost(110, 1, 4), 12);   // 4 x #181
    EXPECT_EQ(add_youkon_cost(110, 1, 100), 36); // clamped to the 12 left
    EXPECT_EQ(add_youkon_cost(110, 2, -1), 0);
    EXPECT_EQ(add_youkon_cost(0, 1, 4), 0);

    EXPECT_EQ(set_youkon(700), 500);
    EXPECT_EQ(get_variable(var_youkon), 500);
    EXPECT_EQ(set_youkon(-5), -500);
}

TEST_F(Valets, YourikiValuesAndRanks)
{
    EXPECT_EQ(youriki_limit(), 250);
    EXPECT_EQ(set_valet_youriki(10, 400), 250);
    EXPECT_EQ(valet_youriki(10), 250);
    EXPECT_EQ(set_valet_youriki(10, 0), -250);
    EXPECT_FALSE(id_values(id_map_t::youriki).contains(10));
    EXPECT_EQ(set_valet_youriki(0, 5), 0);

    // Unit 10's master row has a rank entry of rank 2; #190 is 2.
    EXPECT_EQ(valet_youriki_rank_limit(10), 2);
    EXPECT_EQ(valet_youriki_rank_limit(11), 0);
    EXPECT_EQ(set_valet_youriki_rank(10, 5), 2);
    EXPECT_EQ(valet_youriki_rank(10), 2);
    EXPECT_EQ(youriki_rank_threshold(1), 100);
}
