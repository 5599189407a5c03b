// The items a floor starts with: the counts cut to the total, the rare kinds behind their
// streak chances, all of each, and the per-category draws.
#include "battle/system/population/initial_items.h"
#include "data/record/run_records.h"
#include "battle/system/population_fixture.h"

#include <cstring>
#include <numeric>

using namespace orvane;

namespace {

class InitialItems : public test::PopulationTest {
protected:
    void SetUp() override
    {
        PopulationTest::SetUp();
        std::memset(&difficulty, 0, sizeof difficulty);
        system().difficulty = &difficulty;
    }

    // The (minimum, maximum) pair of a category; 0 the total.
    void counts(std::size_t pair, std::int8_t minimum, std::int8_t maximum)
    {
        reference.item_counts[2 * pair] = minimum;
        reference.item_counts[2 * pair + 1] = maximum;
    }
    void rare_chances(float a, float b)
    {
        difficulty.rare_a_chances[0] = a;
        difficulty.rare_b_chances[0] = b;
    }

    info::difficultyinf_t difficulty;
};

TEST_F(InitialItems, CountsAreCutToTheTotalNeverBelowZero)
{
    for (const bool early : {true, false})
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            system().rng_trap = battle::battle_generator_t(seed);
            battle::item_counts_t counts{3, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0};
            battle::cut_item_counts(system(), counts, early);
            EXPECT_EQ(std::accumulate(counts.begin() + 1, counts.end(), 0), 3) << early << " " << seed;
            for (std::int32_t c : counts)
                EXPECT_GE(c, 0);
        }
}

TEST_F(InitialItems, EarlyFloorsCutTheFirstCategoriesLessOften)
{
    // Category 1 (one entry) against category 6 (three entries while more than one is left).
    const auto left_after = [&](bool early) {
        std::int32_t first = 0, sixth = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            system().rng_trap = battle::battle_generator_t(seed);
            battle::item_counts_t counts{4, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0};
            battle::cut_item_counts(system(), counts, early);
            first += counts[1];
            sixth += counts[6];
        }
        return std::pair{first, sixth};
    };
    const auto [first, sixth] = left_after(true);
    EXPECT_GT(first, 2 * sixth);
    const auto [other_first, other_sixth] = left_after(false);
    EXPECT_LT(std::abs(other_first - other_sixth), first - sixth);
}

TEST_F(InitialItems, TheCategoriesDrawFromTheirOwnBuckets)
{
    counts(0, 5, 5);
    counts(6, 3, 3);
    counts(7, 2, 2);
    EXPECT_TRUE(battle::add_initial_items(system(), false));
    EXPECT_EQ(objects_by_row(), (std::map<std::int32_t, int>{{600, 3}, {700, 2}}));
    // A total below 1 places nothing.
    build_rooms();
    counts(0, 0, 0);
    EXPECT_FALSE(battle::add_initial_items(system(), false));
    EXPECT_TRUE(system().lowers.entries.empty());
}

TEST_F(InitialItems, AllOfEachPlacesEveryEntryOfACategoryThatMayCome)
{
    counts(0, 0, 0);
    counts(6, 0, 4);
    counts(7, 2, -1);
    counts(8, -3, 0);
    EXPECT_TRUE(battle::add_initial_items(system(), true));
    EXPECT_EQ(objects_by_row(), (std::map<std::int32_t, int>{{600, 1}, {700, 1}}));
}

TEST_F(InitialItems, RareKindsFollowTheirChances)
{
    counts(0, 1, 1);
    const auto rare_placed = [&] {
        int placed = 0;
        for (const auto& [id, n] : objects_by_row())
            if ((id >= 0x6300001 && id <= 0x6300008) || id == 0x620000A || id == 0x620000B)
                placed += n;
        return placed;
    };
    // Chance 0: never, and the streak records stay as they were.
    rare_chances(0.0f, 0.0f);
    const auto untouched = data::dungeon_record().rare_items;
    EXPECT_FALSE(battle::add_initial_items(system(), false));
    EXPECT_EQ(rare_placed(), 0);
    EXPECT_EQ(data::dungeon_record().rare_items[0].rng.value(), untouched[0].rng.value());
    EXPECT_EQ(data::dungeon_record().rare_items[1].state.streak, 0);
    // Chance 1: one of each kind on every floor, its streak growing.
    rare_chances(1.0f, 1.0f);
    for (int floor = 1; floor <= 3; ++floor) {
        build_rooms();
        EXPECT_TRUE(battle::add_initial_items(system(), false));
        EXPECT_EQ(rare_placed(), 2);
        EXPECT_EQ(data::dungeon_record().rare_items[0].state.streak, floor);
        EXPECT_EQ(data::dungeon_record().rare_items[1].state.streak, floor);
    }
}

} // namespace
