#pragma once
// The run seeds of a battle and the generators derived from them. Every random choice of a
// floor draws from one of these, so that a restored floor continues the same sequences.
#include "foundation/runtime/random.h"

#include <cstdint>

namespace orvane::battle {

using run_seeds_t = Xorshift::xorshift128_t;
using battle_generator_t = Xorshift::xorshift_t<64>;

// How a battle generator is derived from the seeds, and its key in the battle-state document.
struct generator_derivation_t {
    int selector;
    std::uint64_t skip;
    const char* key;
};

inline constexpr generator_derivation_t rng_locate_derivation{0, 3, "rlocate"};
inline constexpr generator_derivation_t rng_trap_derivation{30, 13, "rtrap"};
inline constexpr generator_derivation_t rng_reloc_derivation{16, 11, "reloc"};
inline constexpr generator_derivation_t rng_item_derivation{2, 5, "ritem"};
inline constexpr generator_derivation_t rng_acqs_derivations[4] = {
    {16, 7, "racqs"}, {16, 11, "racqs"}, {16, 13, "racqs"}, {16, 17, "racqs"}};
inline constexpr generator_derivation_t rng_bomb_derivation{22, 17, "rbomb"};
// The race distributer's two generators.
inline constexpr int race_distributer_selector = 1;

// The low word of the published xorshift64 seed, the first word of every derived generator.
inline constexpr std::uint32_t derived_generator_low_word = 0xCBBF7A44;

// First word 0xCBBF7A44; second word seed word (selector & 3) rotated left by (selector & 31);
// then `skip` steps.
battle_generator_t make_generator(const run_seeds_t& seeds, int selector, std::uint64_t skip);
inline battle_generator_t make_generator(const run_seeds_t& seeds, const generator_derivation_t& derivation)
{
    return make_generator(seeds, derivation.selector, derivation.skip);
}

// The seeds of a run from game variables 8-11, stirred by the floor (variables 6 and 7); never
// the stopped all-zero state.
run_seeds_t seed_run();

} // namespace orvane::battle
