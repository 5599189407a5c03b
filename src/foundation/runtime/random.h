#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

// The program's random numbers: small xorshift generators whose states the game stores and
// replays, so every mapping below (draws consumed, rejection rule, conversion to reals) is fixed.
namespace orvane {

namespace Xorshift {

template <int Bits>
class xorshift_t;

// One word; 31-bit outputs.
template <>
class xorshift_t<32> {
public:
    static constexpr std::uint32_t max_output = 0x7FFFFFFF;

    xorshift_t() = default;
    explicit xorshift_t(std::uint32_t seed) : x(seed) {}

    std::uint32_t next()
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x >> 1;
    }
    void discard(std::uint64_t steps)
    {
        for (; steps > 0; --steps)
            next();
    }

    std::uint32_t x = 0;
};

// One 64-bit value stored as two words, low word first; outputs the low 32 bits.
template <>
class xorshift_t<64> {
public:
    static constexpr std::uint32_t max_output = 0xFFFFFFFF;
    // The published xorshift64 seed, for rules that ask for a fixed stream.
    static constexpr std::uint64_t default_seed = 88172645463325252ull;

    xorshift_t() = default;
    explicit xorshift_t(std::uint64_t seed) { set(seed); }

    std::uint32_t next()
    {
        std::uint64_t s = value();
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        set(s);
        return words[0];
    }
    void discard(std::uint64_t steps)
    {
        for (; steps > 0; --steps)
            next();
    }
    // High word = seed word 0, low word = seed word 1 of a fresh seed.
    void reseed();

    std::uint64_t value() const { return std::uint64_t(words[1]) << 32 | words[0]; }
    void set(std::uint64_t s) { words = {std::uint32_t(s), std::uint32_t(s >> 32)}; }

    std::array<std::uint32_t, 2> words{};
};

// The program-wide four-word generator (shifts 11, 8, 19); outputs the new w.
class xorshift128_t {
public:
    static constexpr std::uint32_t max_output = 0xFFFFFFFF;

    std::uint32_t next()
    {
        std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }

    std::uint32_t x = 0, y = 0, z = 0, w = 0;
};

} // namespace Xorshift

// Four non-zero words from the system's random source through a Mersenne twister.
std::array<std::uint32_t, 4> make_random_seed();
// Steps 3 and 4 of the seeding, over any source of twister outputs.
std::array<std::uint32_t, 4> seed_words_from(const std::function<std::uint32_t()>& draw);
std::uint32_t random_seed_word();
// The twister behind every seed starts again from this word instead of the system's random
// source, so a recorded run draws the same numbers every time.
void fix_random_seed(std::uint32_t word);

// The process-wide generators: the program-wide one, and the presentation orders' one-word one,
// each seeded from the system's random source when first used.
Xorshift::xorshift128_t& program_random();
Xorshift::xorshift_t<32>& presentation_random();
// The visual effects' own four-word generator: what effects draw never moves the rules' numbers,
// so a fight ends the same with effects shown or not. Tests set its state directly.
Xorshift::xorshift128_t& effect_random();

// The canonical double in [0, 1) from two draws.
template <class Generator>
double canonical_double(Generator& generator)
{
    constexpr double range = double(Generator::max_output) + 1.0;
    double g1 = generator.next();
    double g2 = generator.next();
    double u = (g1 + g2 * range) / (range * range);
    // Rounding can reach 1.0 for the largest draws; the result must stay below 1.
    return u < 1.0 ? u : std::nextafter(1.0, 0.0);
}

// An unbiased integer in [0, n), n >= 1; draws until one is accepted.
template <class Generator>
std::uint32_t uniform_below(Generator& generator, std::uint32_t n)
{
    if (n == 0)
        throw std::invalid_argument("uniform_below: empty range");
    if (n == 1)
        return 0;
    constexpr std::uint32_t m = Generator::max_output;
    for (;;) {
        std::uint32_t r = generator.next();
        if (r / n < m / n || m % n == n - 1)
            return r % n;
    }
}

// A forward Fisher-Yates pass: for each position from 1 up, an index in [0, i] by
// `uniform_below`, swapped in unless it is i itself.
template <class Generator, class T>
void shuffle_forward(Generator& generator, std::span<T> items)
{
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::size_t j = uniform_below(generator, std::uint32_t(i + 1));
        if (j != i) {
            T held = std::move(items[i]);
            items[i] = std::move(items[j]);
            items[j] = std::move(held);
        }
    }
}

std::uint32_t random_u32();
// lo <= hi; the whole 32-bit range takes one full draw.
std::int32_t random_between(std::int32_t lo, std::int32_t hi);
// The same over unsigned bounds in either order; equal bounds consume nothing.
std::uint32_t random_between_u32(std::uint32_t a, std::uint32_t b);
// Uniform between the bounds in either order; equal bounds consume nothing.
double random_between(double a, double b);
double random_between_32(double a, double b);
double random_unit();
// One draw in single precision; may return exactly b.
float random_range(float a, float b);
float random_range(Xorshift::xorshift128_t& generator, float a, float b);
double random_range_double(double a, double b);

// p >= 1 is always true and p <= 0 (or not a number) always false, without drawing.
template <class Generator>
bool random_chance(Generator& generator, double p)
{
    if (p >= 1.0)
        return true;
    if (!(p > 0.0))
        return false;
    return canonical_double(generator) < p;
}

template <class Value>
struct weighted_entry_t {
    double weight;
    Value value;
};

// Walks individual weights against u * total; a rounding overshoot picks the last entry.
template <class Value, class Generator>
Value random_weighted_index(Generator& generator, std::span<const weighted_entry_t<Value>> entries, double total)
{
    if (entries.empty())
        throw std::invalid_argument("random_weighted_index: no entries");
    double r = canonical_double(generator) * total;
    for (const auto& entry : entries) {
        if (entry.weight >= r)
            return entry.value;
        r -= entry.weight;
    }
    return entries.back().value;
}

} // namespace orvane
