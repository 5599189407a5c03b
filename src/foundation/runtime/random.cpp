#include "foundation/runtime/random.h"

#include <mutex>
#include <random>
#include <sys/random.h>

namespace orvane {

namespace {

std::uint32_t system_random_word()
{
    std::uint32_t word = 0;
    if (getrandom(&word, sizeof word, 0) != ssize_t(sizeof word))
        throw std::runtime_error("invalid random_device value");
    return word;
}

constexpr int twister_warm_up = 100;
constexpr int zero_word_retries = 4;

} // namespace

std::array<std::uint32_t, 4> seed_words_from(const std::function<std::uint32_t()>& draw)
{
    std::uint32_t d1 = draw(), d2 = draw(), d3 = draw(), d4 = draw();
    std::array<std::uint32_t, 4> seed{d4, d3, d2, d1};
    for (auto& word : seed)
        for (int retry = 0; word == 0 && retry < zero_word_retries; ++retry)
            word = draw();
    return seed;
}

namespace {

std::mutex seed_lock;

std::mt19937 warmed_twister(std::uint32_t word)
{
    std::mt19937 built(word);
    built.discard(twister_warm_up);
    return built;
}

// Under `seed_lock`.
std::mt19937& seed_twister()
{
    static std::mt19937 twister = warmed_twister(system_random_word());
    return twister;
}

// The effects' generator is seeded from a twister of its own, so when it is first used never
// changes the seeds the rules' generators get.
std::mt19937& effect_seed_twister()
{
    static std::mt19937 twister = warmed_twister(system_random_word());
    return twister;
}

// Any fixed word other than 0 keeps the effects' seed apart from the program's.
constexpr std::uint32_t effect_seed_offset = 0x9E3779B9;

std::array<std::uint32_t, 4> seed_from(std::mt19937& twister)
{
    std::lock_guard guard(seed_lock);
    return seed_words_from([&twister] { return std::uint32_t(twister()); });
}

} // namespace

std::array<std::uint32_t, 4> make_random_seed()
{
    return seed_from(seed_twister());
}

void fix_random_seed(std::uint32_t word)
{
    std::lock_guard guard(seed_lock);
    seed_twister() = warmed_twister(word);
    effect_seed_twister() = warmed_twister(word ^ effect_seed_offset);
}

std::uint32_t random_seed_word()
{
    return make_random_seed()[0];
}

void Xorshift::xorshift_t<64>::reseed()
{
    auto seed = make_random_seed();
    words = {seed[1], seed[0]};
}

namespace {

Xorshift::xorshift128_t xorshift128_from(const std::array<std::uint32_t, 4>& seed)
{
    return Xorshift::xorshift128_t{seed[0], seed[1], seed[2], seed[3]};
}

} // namespace

// Each is seeded from the system's random source when first used: a generator of zero words
// would answer zero for ever.
Xorshift::xorshift128_t& program_random()
{
    static Xorshift::xorshift128_t generator = xorshift128_from(make_random_seed());
    return generator;
}

Xorshift::xorshift128_t& effect_random()
{
    static Xorshift::xorshift128_t generator = xorshift128_from(seed_from(effect_seed_twister()));
    return generator;
}

Xorshift::xorshift_t<32>& presentation_random()
{
    static Xorshift::xorshift_t<32> generator(random_seed_word());
    return generator;
}

std::uint32_t random_u32()
{
    return program_random().next();
}

std::int32_t random_between(std::int32_t lo, std::int32_t hi)
{
    std::uint32_t span = std::uint32_t(hi) - std::uint32_t(lo) + 1;
    std::uint32_t offset = span == 0 ? random_u32() : uniform_below(program_random(), span);
    return std::int32_t(std::uint32_t(lo) + offset);
}

std::uint32_t random_between_u32(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t lo = a < b ? a : b;
    const std::uint32_t hi = a < b ? b : a;
    return std::uint32_t(random_between(std::int32_t(lo), std::int32_t(hi)));
}

namespace {

template <class Generator>
double between(Generator& generator, double a, double b)
{
    if (a == b)
        return a;
    double lo = a < b ? a : b;
    double hi = a < b ? b : a;
    return lo + (hi - lo) * canonical_double(generator);
}

} // namespace

double random_between(double a, double b)
{
    return between(program_random(), a, b);
}

double random_between_32(double a, double b)
{
    return between(presentation_random(), a, b);
}

double random_unit()
{
    return between(program_random(), 0.0, 1.0);
}

float random_range(float a, float b)
{
    return random_range(program_random(), a, b);
}

float random_range(Xorshift::xorshift128_t& generator, float a, float b)
{
    float u = float(generator.next()) / 4294967296.0f;
    return (b - a) * u + a;
}

double random_range_double(double a, double b)
{
    return a + (b - a) * canonical_double(program_random());
}

} // namespace orvane
