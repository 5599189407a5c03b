#include "battle/system/world/distributer.h"
#include "battle/system/world/system.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane;
using namespace orvane::battle;

namespace {

run_seeds_t some_seeds()
{
    run_seeds_t seeds;
    seeds.x = 11, seeds.y = 0x9E3779B9, seeds.z = 33, seeds.w = 44;
    return seeds;
}

using entries_t = std::vector<distributer_t<void>::entry_t>;

std::vector<std::int32_t> values_of(const entries_t& entries)
{
    std::vector<std::int32_t> values;
    for (const auto& entry : entries)
        values.push_back(entry.value);
    return values;
}

TEST(Distributer, StartsFromTwoEqualGeneratorsOfItsSelector)
{
    system_t::race_distributer_t races(some_seeds());
    EXPECT_EQ(races.rng.value(), make_generator(some_seeds(), 1, 0).value());
    EXPECT_EQ(races.hit_rng.value(), races.rng.value());
    EXPECT_EQ(races.low, 0.0);
    EXPECT_EQ(races.high, 1.0);
    EXPECT_EQ(races.margin, 0.5);
    EXPECT_TRUE(races.entries.empty());
}

struct prepare_case_t {
    const char* what;
    entries_t entries;
    std::vector<std::int32_t> expected_values; // empty: not checked
    double low, high, margin;
    bool draws;
};

TEST(Distributer, Prepare)
{
    const std::vector<prepare_case_t> cases = {
        {"no entries", {}, {}, 0.0, 1.0, 0.0, false},
        {"one entry", {{4.0, 7}}, {7}, 0.0, 3.0, 0.1, false},
        {"two entries: not shuffled, the heavier last", {{5.0, 1}, {2.0, 2}}, {2, 1}, 0.0, 6.0, 0.1, false},
        {"two entries already in order", {{2.0, 1}, {5.0, 2}}, {1, 2}, 0.0, 6.0, 0.1, false},
        {"all of weight 0: bounds kept, no margin", {{0.0, 1}, {0.0, 2}, {0.0, 3}}, {}, 0.0, 1.0, 0.0, true},
        {"three entries", {{1.0, 1}, {9.0, 2}, {1.0, 3}}, {}, 0.0, 10.0, 0.1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        system_t::race_distributer_t races(some_seeds());
        const auto before = races.rng.value();
        races.entries = c.entries;
        races.prepare();
        if (!c.expected_values.empty()) {
            EXPECT_EQ(values_of(races.entries), c.expected_values);
        }
        EXPECT_EQ(races.low, c.low);
        EXPECT_EQ(races.high, c.high);
        EXPECT_EQ(races.margin, c.margin);
        EXPECT_EQ(races.rng.value() != before, c.draws);
        EXPECT_EQ(races.entries.size(), c.entries.size());
    }
}

TEST(Distributer, TheHeaviestGoesLastAndTiesKeepTheLaterEntry)
{
    system_t::race_distributer_t races(some_seeds());
    races.entries = {{3.0, 1}, {8.0, 2}, {8.0, 3}, {1.0, 4}, {8.0, 5}, {2.0, 6}};
    races.prepare();
    ASSERT_EQ(races.entries.size(), 6u);
    EXPECT_EQ(races.entries.back().weight, 8.0);
    // The entry that was last of the heaviest after the shuffle is now last; the entries after
    // it moved to the front in their order.
    system_t::race_distributer_t shuffled_only(some_seeds());
    shuffled_only.entries = {{3.0, 1}, {8.0, 2}, {8.0, 3}, {1.0, 4}, {8.0, 5}, {2.0, 6}};
    for (std::size_t i = 1; i < shuffled_only.entries.size(); ++i) {
        const std::size_t j = uniform_below(shuffled_only.rng, std::uint32_t(i + 1));
        std::swap(shuffled_only.entries[i], shuffled_only.entries[j]);
    }
    std::size_t last_heaviest = 0;
    for (std::size_t i = 0; i < shuffled_only.entries.size(); ++i)
        if (shuffled_only.entries[i].weight == 8.0)
            last_heaviest = i;
    std::vector<std::int32_t> expected;
    for (std::size_t k = 1; k <= shuffled_only.entries.size(); ++k)
        expected.push_back(shuffled_only.entries[(last_heaviest + k) % shuffled_only.entries.size()].value);
    EXPECT_EQ(values_of(races.entries), expected);
}

TEST(Distributer, EqualSeedsShuffleEqually)
{
    entries_t entries;
    for (int i = 0; i < 20; ++i)
        entries.push_back({double(i % 5), i});
    system_t::race_distributer_t a(some_seeds()), b(some_seeds());
    a.entries = b.entries = entries;
    a.prepare();
    b.prepare();
    EXPECT_EQ(values_of(a.entries), values_of(b.entries));
    EXPECT_NE(values_of(a.entries), values_of(entries));
}

} // namespace
