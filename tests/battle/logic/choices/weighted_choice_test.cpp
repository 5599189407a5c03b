// The weighted choice with a memory of earlier picks: what it draws, how the memory damps an
// unlikely repeat and keeps a likely switch back, and how far it moves the caller's generator.
#include "battle/logic/choices/weighted_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::choice_entry_t;
using battle::logic::choice_memory_t;
using battle::logic::choose_weighted;
using battle::logic::remember_choice;
using generator_t = Xorshift::xorshift_t<64>;

// The value the rule's first draw falls on for entries already sorted heaviest first.
std::uint8_t first_draw(generator_t generator, const std::vector<choice_entry_t>& sorted)
{
    double total = 0;
    for (const auto& entry : sorted)
        total += entry.weight;
    double u = canonical_double(generator) * std::nextafter(total, std::numeric_limits<double>::infinity());
    for (const auto& entry : sorted) {
        if (entry.weight > u)
            return entry.value;
        u -= entry.weight;
    }
    return sorted.back().value;
}

TEST(WeightedChoice, WithoutAPositiveWeightTheFallbackComesAndNothingMoves)
{
    choice_memory_t memory;
    generator_t generator(5);
    std::vector<choice_entry_t> entries{{0.0, 1}, {-2.0, 2}, {std::nan(""), 3}};
    EXPECT_EQ(choose_weighted(memory, generator, entries, 9), 9);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(memory.picks, 0);
    EXPECT_EQ(memory.repeats, 0);
    EXPECT_TRUE(memory.picked_at.empty());
    EXPECT_EQ(generator.value(), generator_t(5).value());
}

TEST(WeightedChoice, OnePositiveEntryIsPickedAndRememberedWithoutADraw)
{
    choice_memory_t memory;
    generator_t generator(5);
    std::vector<choice_entry_t> entries{{0.0, 1}, {0.3, 4}};
    EXPECT_EQ(choose_weighted(memory, generator, entries, 9), 4);
    EXPECT_EQ(memory.last, 4);
    EXPECT_EQ(memory.repeats, 1);
    EXPECT_EQ(memory.picks, 1);
    EXPECT_EQ(memory.picked_at.at(4), 1);
    EXPECT_EQ(generator.value(), generator_t(5).value());
}

TEST(WeightedChoice, TheGeneratorMovesOneStepPerCallWhateverIsDrawn)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        choice_memory_t memory;
        // A repeated rare value makes the call draw twice from its copy.
        memory.last = 7;
        memory.repeats = 3;
        generator_t generator(seed);
        std::vector<choice_entry_t> entries{{0.1, 7}, {0.9, 2}};
        choose_weighted(memory, generator, entries, 0);
        generator_t expected(seed);
        expected.discard(1);
        EXPECT_EQ(generator.value(), expected.value()) << seed;
    }
}

TEST(WeightedChoice, EqualWeightsAreWalkedHigherValueFirst)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        choice_memory_t memory;
        generator_t generator(seed);
        std::vector<choice_entry_t> entries{{1.0, 2}, {1.0, 5}, {1.0, 3}};
        const std::uint8_t expected = first_draw(generator, {{1.0, 5}, {1.0, 3}, {1.0, 2}});
        EXPECT_EQ(choose_weighted(memory, generator, entries, 0), expected) << seed;
    }
}

TEST(WeightedChoice, ARareValueRepeatedIsDrawnAgainAmongTheOthers)
{
    // 7 holds a tenth of the weight and came last: the band test answers yes after one repeat,
    // so a draw of 7 is replaced by a second draw from the same copy over the rest.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        choice_memory_t memory;
        remember_choice(memory, 7);
        generator_t generator(seed);
        generator_t copy = generator;
        std::vector<choice_entry_t> entries{{0.1, 7}, {0.9, 2}};
        const std::uint8_t first = first_draw(copy, {{0.9, 2}, {0.1, 7}});
        const std::uint8_t picked = choose_weighted(memory, generator, entries, 0);
        EXPECT_EQ(picked, 2) << seed << " first draw " << int(first);
        EXPECT_EQ(memory.last, 2);
    }
}

TEST(WeightedChoice, WhenEveryEntryCarriesTheRepeatedValueItIsKept)
{
    // Ten entries of one rare share each: removing the repeated value leaves nothing to draw.
    choice_memory_t memory;
    remember_choice(memory, 7);
    generator_t generator(11);
    std::vector<choice_entry_t> entries(10, {1.0, 7});
    EXPECT_EQ(choose_weighted(memory, generator, entries, 0), 7);
    EXPECT_EQ(memory.last, 7);
    EXPECT_EQ(memory.repeats, 2);
    EXPECT_EQ(memory.picks, 2);
}

TEST(WeightedChoice, ALikelyValueReplacesTheLastOneJustPicked)
{
    // The last value was picked at the latest pick, so the hold-back band never decides: a draw
    // of the likely 2 (p = 0.9) goes ahead, and a draw of the last value 1 is a rare repeat that
    // is drawn again among the rest.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        choice_memory_t memory;
        remember_choice(memory, 3);
        remember_choice(memory, 1);
        generator_t generator(seed);
        std::vector<choice_entry_t> entries{{0.1, 1}, {0.9, 2}};
        EXPECT_EQ(choose_weighted(memory, generator, entries, 0), 2) << seed;
        EXPECT_EQ(memory.picks, 3);
    }
}

TEST(WeightedChoice, AnEvenShareIsNeverOverruled)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        choice_memory_t memory;
        remember_choice(memory, 3);
        generator_t generator(seed);
        const std::uint8_t first = first_draw(generator, {{1.0, 4}, {1.0, 3}});
        std::vector<choice_entry_t> entries{{1.0, 3}, {1.0, 4}};
        EXPECT_EQ(choose_weighted(memory, generator, entries, 0), first) << seed;
    }
}

TEST(WeightedChoice, RememberingCountsPicksAndRepeats)
{
    choice_memory_t memory;
    remember_choice(memory, 0); // the fresh memory's last value is 0 too
    EXPECT_EQ(memory.repeats, 1);
    remember_choice(memory, 0);
    remember_choice(memory, 5);
    EXPECT_EQ(memory.last, 5);
    EXPECT_EQ(memory.repeats, 1);
    EXPECT_EQ(memory.picks, 3);
    EXPECT_EQ(memory.picked_at.at(0), 2);
    EXPECT_EQ(memory.picked_at.at(5), 3);
}

} // namespace
} // namespace orvane::test
