#include "battle/system/world/run_seeds.h"

#include "data/record/game_variables.h"

#include <array>
#include <bit>
#include <utility>

namespace orvane::battle {

namespace {

std::array<std::uint32_t, 4> seed_words(const run_seeds_t& seeds)
{
    return {seeds.x, seeds.y, seeds.z, seeds.w};
}

void set_seed_words(run_seeds_t& seeds, const std::array<std::uint32_t, 4>& words)
{
    seeds.x = words[0], seeds.y = words[1], seeds.z = words[2], seeds.w = words[3];
}

// The word pairs swapped for a floor id of remainder 1-6 modulo 7.
constexpr std::pair<int, int> seed_swaps[6] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

void advance_seeds(run_seeds_t& seeds, std::uint64_t steps)
{
    for (; steps > 0; --steps)
        seeds.next();
}

} // namespace

battle_generator_t make_generator(const run_seeds_t& seeds, int selector, std::uint64_t skip)
{
    battle_generator_t generator;
    generator.words = {derived_generator_low_word, std::rotl(seed_words(seeds)[std::size_t(selector & 3)], selector & 31)};
    generator.discard(skip);
    return generator;
}

run_seeds_t seed_run()
{
    run_seeds_t seeds;
    std::array<std::uint32_t, 4> words;
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint32_t(data::get_variable(data::var_seed_first + i));
    set_seed_words(seeds, words);
    const auto floor_word = std::uint32_t(data::get_variable(data::var_floor_word));
    const std::int32_t m = std::int32_t(floor_word >> 16);
    const bool has_floor_id = data::unpack_variables().size() > data::var_floor_id;
    const std::int32_t k = data::get_variable(data::var_floor_id);
    const std::uint64_t steps = has_floor_id ? std::uint64_t(((m ^ k) & 31) + 3) : std::uint64_t((m & 31) + 3);
    advance_seeds(seeds, steps);
    if (has_floor_id && k % 7 >= 1) {
        const auto [a, b] = seed_swaps[k % 7 - 1];
        words = seed_words(seeds);
        std::swap(words[std::size_t(a)], words[std::size_t(b)]);
        set_seed_words(seeds, words);
    }
    advance_seeds(seeds, steps);
    if (seed_words(seeds) == std::array<std::uint32_t, 4>{})
        set_seed_words(seeds, {123456789, 362436069, 521288629, 0});
    return seeds;
}

} // namespace orvane::battle
