#include "foundation/runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

using namespace orvane;
using Xorshift::xorshift_t;

namespace {

// Outputs handed out from a list, counting the draws.
template <std::uint32_t Max>
struct scripted_t {
    static constexpr std::uint32_t max_output = Max;
    std::uint32_t next()
    {
        ++draws;
        std::uint32_t value = outputs.front();
        outputs.pop_front();
        return value;
    }
    std::deque<std::uint32_t> outputs;
    int draws = 0;
};
using scripted_generator = scripted_t<0xFFFFFFFF>;

void seed_program(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w)
{
    auto& g = program_random();
    g.x = x;
    g.y = y;
    g.z = z;
    g.w = w;
}

// Marsaglia's published seeds.
void seed_program_reference() { seed_program(123456789, 362436069, 521288629, 88675123); }

} // namespace

// Reference values worked out from the published algorithms, independently of this code.
TEST(Random, GeneratorsFollowThePublishedSequences)
{
    xorshift_t<64> two_words(xorshift_t<64>::default_seed);
    EXPECT_EQ(two_words.words[0], 0xCBBF7A44u); // low word first
    EXPECT_EQ(two_words.words[1], 0x0139408Du);
    EXPECT_EQ(two_words.next(), 4225635760u); // low half of 8748534153485358512
    EXPECT_EQ(two_words.value(), 8748534153485358512ull);
    EXPECT_EQ(two_words.next(), 2922169755u);

    xorshift_t<32> one_word(2463534242u);
    EXPECT_EQ(one_word.next(), 723471715u >> 1);
    EXPECT_EQ(one_word.next(), 1248683453u);

    seed_program_reference();
    EXPECT_EQ(random_u32(), 3701687786u);
    EXPECT_EQ(random_u32(), 458299110u);
    EXPECT_EQ(random_u32(), 2500872618u);
}

TEST(Random, DiscardAdvancesExactlyThatManySteps)
{
    xorshift_t<64> stepped(12345), discarded(12345);
    discarded.discard(0);
    EXPECT_EQ(discarded.value(), stepped.value());
    for (int i = 0; i < 6; ++i)
        stepped.next();
    discarded.discard(5);
    EXPECT_EQ(discarded.next(), std::uint32_t(stepped.value()));

    xorshift_t<32> a(99), b(99);
    a.discard(3);
    b.next(), b.next(), b.next();
    EXPECT_EQ(a.x, b.x);
}

TEST(Random, UniformBelowDrawsAndRejectsByTheRule)
{
    struct case_t {
        std::uint32_t n;
        std::deque<std::uint32_t> outputs;
        std::uint32_t expected;
        int draws;
    } cases[] = {
        {1, {}, 0, 0},
        {10, {123}, 3, 1},
        // 2^31 + 1 accepts only draws below n.
        {0x80000001u, {0x80000001u, 0xFFFFFFFFu, 7}, 7, 3},
        // 2^32 - 1 accepts everything but 2^32 - 1 itself.
        {0xFFFFFFFFu, {0xFFFFFFFFu, 0xFFFFFFFEu}, 0xFFFFFFFEu, 2},
        // m mod n == n - 1 (n divides 2^32) accepts every draw.
        {256, {0xFFFFFFFFu}, 255, 1},
    };
    for (auto& c : cases) {
        scripted_generator generator{c.outputs};
        EXPECT_EQ(uniform_below(generator, c.n), c.expected) << c.n;
        EXPECT_EQ(generator.draws, c.draws) << c.n;
    }
}

TEST(Random, UniformBelowFromTheOneWordGeneratorUses31BitLimits)
{
    scripted_t<0x7FFFFFFF> generator{{0x7FFFFFFEu, 5}};
    // m = 2^31 - 1, n = 2^31 - 1: every draw but m itself is accepted.
    EXPECT_EQ(uniform_below(generator, 0x7FFFFFFFu), 0x7FFFFFFEu);
    EXPECT_EQ(generator.draws, 1);
}

TEST(Random, IntegerRangeConsumesDrawsByTheRule)
{
    seed_program_reference();
    EXPECT_EQ(random_between(7, 7), 7);
    EXPECT_EQ(random_u32(), 3701687786u); // nothing was drawn

    seed_program_reference();
    EXPECT_EQ(random_between(INT32_MIN, INT32_MAX), std::int32_t(0x80000000u + 3701687786u));
    EXPECT_EQ(random_u32(), 458299110u); // exactly one draw

    seed_program_reference();
    EXPECT_EQ(random_between(-5, 4), -5 + std::int32_t(3701687786u % 10));
    for (int i = 0; i < 1000; ++i) {
        int value = random_between(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
    }
}

TEST(Random, CanonicalDoubleCombinesTwoDrawsAndStaysBelowOne)
{
    scripted_generator generator{{1, 2}};
    EXPECT_EQ(canonical_double(generator), (1.0 + 2.0 * 4294967296.0) / 18446744073709551616.0);
    scripted_generator top{{0xFFFFFFFFu, 0xFFFFFFFFu}};
    EXPECT_LT(canonical_double(top), 1.0);

    xorshift_t<32> one_word(2463534242u);
    double expected = (double(723471715u >> 1) + double(1248683453u) * 2147483648.0) / 4611686018427387904.0;
    EXPECT_EQ(canonical_double(one_word), expected);
}

TEST(Random, ChanceDrawsOnlyForProbabilitiesStrictlyBetweenZeroAndOne)
{
    struct case_t {
        double p;
        int draws;
    } cases[] = {{1.0, 0}, {0.0, 0}, {-1.0, 0}, {NAN, 0}, {2.0, 0}, {0.5, 2}};
    for (auto& c : cases) {
        scripted_generator generator{{0, 0x80000000u}};
        random_chance(generator, c.p);
        EXPECT_EQ(generator.draws, c.draws) << c.p;
    }
    scripted_generator low{{0, 0x40000000u}}; // u = 0.25
    EXPECT_TRUE(random_chance(low, 0.3));
    scripted_generator high{{0, 0x40000000u}};
    EXPECT_FALSE(random_chance(high, 0.25));
}

TEST(Random, RangeMayReturnTheUpperBound)
{
    seed_program(0, 0, 0, 0xFFFFE000u); // the next output is 2^32 - 1
    EXPECT_EQ(random_range(2.0f, 4.0f), 4.0f); // float(g1) rounds up to 2^32
}

TEST(Random, DoubleRangesOrderTheirBoundsAndSkipEqualOnes)
{
    seed_program_reference();
    EXPECT_EQ(random_between(3.0, 3.0), 3.0);
    EXPECT_EQ(random_u32(), 3701687786u);

    seed_program_reference();
    double u = (3701687786.0 + 458299110.0 * 4294967296.0) / 18446744073709551616.0;
    EXPECT_EQ(random_between(5.0, 1.0), 1.0 + 4.0 * u);
    seed_program_reference();
    EXPECT_EQ(random_range_double(5.0, 1.0), 5.0 - 4.0 * u); // keeps its bounds' order
    seed_program_reference();
    EXPECT_EQ(random_unit(), u);
}

TEST(Random, WeightedIndexWalksIndividualWeights)
{
    std::vector<weighted_entry_t<char>> entries{{1.0, 'a'}, {2.0, 'b'}, {1.0, 'c'}};
    std::span<const weighted_entry_t<char>> all(entries);
    struct case_t {
        std::uint32_t high_word; // u = high_word / 2^32
        double total;
        char expected;
    } cases[] = {
        {0, 4.0, 'a'},
        {0x40000000u, 4.0, 'a'}, // r = 1 exactly: "weight >= r" keeps the first
        {0x40000001u, 4.0, 'b'},
        {0xBFFFFFFFu, 4.0, 'b'},
        {0xC0000001u, 4.0, 'c'},
        {0xC0000000u, 10.0, 'c'}, // the walk runs out: the last entry
    };
    for (auto& c : cases) {
        scripted_generator generator{{0, c.high_word}};
        EXPECT_EQ(random_weighted_index(generator, all, c.total), c.expected) << c.high_word;
        EXPECT_EQ(generator.draws, 2);
    }
    xorshift_t<64> generator(xorshift_t<64>::default_seed);
    // u from the two reference outputs is about 0.68, so r is about 2.72 of 4.
    EXPECT_EQ(random_weighted_index(generator, all, 4.0), 'b');
    EXPECT_THROW(random_weighted_index(generator, std::span<const weighted_entry_t<char>>(), 1.0), std::invalid_argument);
}

TEST(Random, FixedSeedWordGivesTheSameSeedsAgain)
{
    fix_random_seed(7);
    const auto first = make_random_seed();
    const auto second = make_random_seed();
    fix_random_seed(7);
    EXPECT_EQ(make_random_seed(), first);
    EXPECT_EQ(make_random_seed(), second);
    EXPECT_NE(first, second);
    fix_random_seed(8);
    EXPECT_NE(make_random_seed(), first);
}

TEST(Random, SeedWordsAreReorderedAndZeroWordsRedrawn)
{
    std::deque<std::uint32_t> draws{1, 2, 0, 4, 0, 0, 9};
    auto seed = seed_words_from([&] {
        std::uint32_t value = draws.front();
        draws.pop_front();
        return value;
    });
    EXPECT_EQ(seed, (std::array<std::uint32_t, 4>{4, 9, 2, 1}));

    std::deque<std::uint32_t> zeros{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    auto stubborn = seed_words_from([&] {
        std::uint32_t value = zeros.front();
        zeros.pop_front();
        return value;
    });
    EXPECT_EQ(stubborn[0], 0u); // five zeros in a row are kept
    EXPECT_EQ(zeros.size(), 0u);

    auto fresh = make_random_seed();
    for (auto word : fresh)
        EXPECT_NE(word, 0u);
    xorshift_t<64> reseeded;
    reseeded.reseed();
    EXPECT_NE(reseeded.value(), 0u);
}
