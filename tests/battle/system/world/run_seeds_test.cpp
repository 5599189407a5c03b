// Expected words and states come from the formulas of the seeding, worked out here on their
// own, not from the code under test.
#include "battle/system/world/run_seeds.h"
#include "battle/system/battle_fixture.h"

#include <array>
#include <optional>

using namespace orvane;
using namespace orvane::battle;

namespace {

using words_t = std::array<std::uint32_t, 4>;

words_t step128(words_t s)
{
    std::uint32_t t = s[0] ^ (s[0] << 11);
    return {s[1], s[2], s[3], s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8)};
}

words_t steps128(words_t s, int count)
{
    while (count-- > 0)
        s = step128(s);
    return s;
}

// xorshift64 over (high << 32 | low), shifts 13, 7, 17.
std::uint64_t steps64(std::uint64_t s, std::uint64_t count)
{
    while (count-- > 0) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
    }
    return s;
}

words_t expected_seeds(words_t words, std::uint32_t floor_word, std::optional<std::int32_t> floor_id)
{
    const std::int32_t m = std::int32_t(floor_word >> 16);
    const int count = floor_id ? ((m ^ *floor_id) & 31) + 3 : (m & 31) + 3;
    words = steps128(words, count);
    if (floor_id) {
        const int swaps[7][2] = {{-1, -1}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        const int r = *floor_id % 7;
        if (r >= 1)
            std::swap(words[swaps[r][0]], words[swaps[r][1]]);
    }
    words = steps128(words, count);
    if (words == words_t{})
        words = {123456789, 362436069, 521288629, 0};
    return words;
}

words_t words_of(const run_seeds_t& seeds)
{
    return {seeds.x, seeds.y, seeds.z, seeds.w};
}

using RunSeeds = test::BattleTest;

struct seed_case_t {
    words_t variables;
    std::uint32_t floor_word;
    std::optional<std::int32_t> floor_id;
};

TEST_F(RunSeeds, FromTheGameVariables)
{
    const std::vector<seed_case_t> cases = {
        {{0, 0, 0, 0}, 0, std::nullopt},
        {{0, 0, 0, 0}, 0x00050000, 9},
        {{0, 0, 0, 0}, 0x00050000, std::nullopt},
        {{1, 2, 3, 4}, 0, 0},
        {{1, 2, 3, 4}, 0x00140003, 0},
        {{0xDEADBEEF, 7, 0x12345678, 99}, 0x03020011, 1},
        {{5, 6, 7, 8}, 0x00010000, 2},
        {{5, 6, 7, 8}, 0x00010000, 3},
        {{5, 6, 7, 8}, 0x00010000, 4},
        {{5, 6, 7, 8}, 0x00010000, 5},
        {{5, 6, 7, 8}, 0x00010000, 6},
        {{5, 6, 7, 8}, 0x00010000, 7},
        {{5, 6, 7, 8}, 0xFFFF0000, -8},
    };
    for (const auto& c : cases) {
        data::clear_game_data();
        for (std::size_t i = 0; i < 4; ++i)
            data::set_variable(data::var_seed_first + i, std::int32_t(c.variables[i]));
        data::set_variable(data::var_floor_word, std::int32_t(c.floor_word));
        if (c.floor_id) {
            // Variable 7 exists while the vector reaches it, also when it holds 0.
            data::set_variable(data::var_floor_id, *c.floor_id);
            data::set_variable(20, 1);
        }
        EXPECT_EQ(words_of(seed_run()), expected_seeds(c.variables, c.floor_word, c.floor_id))
            << c.variables[0] << " " << c.floor_word << " " << c.floor_id.value_or(-99);
    }
}

TEST_F(RunSeeds, AllZeroWithoutAFloorIdBecomesTheFixedState)
{
    EXPECT_EQ(words_of(seed_run()), (words_t{123456789, 362436069, 521288629, 0}));
}

TEST_F(RunSeeds, DerivedGenerators)
{
    run_seeds_t seeds;
    seeds.x = 0x80000001, seeds.y = 0x12345678, seeds.z = 0x00000003, seeds.w = 0xF0F0F0F0;
    const words_t words = words_of(seeds);
    struct derivation_case_t {
        generator_derivation_t derivation;
        std::uint32_t second_word;
    };
    const std::vector<derivation_case_t> cases = {
        {rng_locate_derivation, words[0]},
        {rng_trap_derivation, std::rotl(words[2], 30)},
        {rng_reloc_derivation, std::rotl(words[0], 16)},
        {rng_item_derivation, std::rotl(words[2], 2)},
        {rng_acqs_derivations[0], std::rotl(words[0], 16)},
        {rng_acqs_derivations[3], std::rotl(words[0], 16)},
        {rng_bomb_derivation, std::rotl(words[2], 22)},
        {{1, 0, ""}, std::rotl(words[1], 1)},
        {{35, 2, ""}, std::rotl(words[3], 3)},
    };
    for (const auto& c : cases) {
        const std::uint64_t start = std::uint64_t(c.second_word) << 32 | 0xCBBF7A44u;
        EXPECT_EQ(make_generator(seeds, c.derivation).value(), steps64(start, c.derivation.skip)) << c.derivation.key;
    }
    EXPECT_EQ(make_generator(seeds, rng_reloc_derivation).value(), make_generator(seeds, rng_acqs_derivations[1]).value());
}

} // namespace
