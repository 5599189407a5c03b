#include "data/record/random_streams.h"

#include "data/record/game_record.h"
#include "data/record/game_variables.h"

#include <utility>

namespace orvane::data {

namespace {

// Put in when the seed words would all be zero, which would stop the stream.
constexpr std::uint32_t fallback_low = 123456789;
constexpr std::uint32_t fallback_high = 521288629;

Xorshift::xorshift_t<64> seeded_stream(std::int32_t key)
{
    const std::uint32_t k = std::uint32_t(key);
    std::uint32_t words[4];
    for (std::size_t i = 0; i < 4; ++i)
        words[i] = std::uint32_t(get_variable(var_seed_first + i)) ^ k;
    Xorshift::xorshift_t<64> stream;
    stream.words = {words[0] ^ words[2], words[1] ^ words[3]};
    if (stream.value() == 0)
        stream.words = {fallback_low, fallback_high};
    return stream;
}

} // namespace

Xorshift::xorshift_t<64>& random_stream_for(std::int32_t key)
{
    random_streams_t& streams = game_record().rvalue.change();
    auto found = streams.find(key);
    if (found == streams.end())
        found = streams.emplace(key, seeded_stream(key)).first;
    return found->second;
}

double uniform01(Xorshift::xorshift_t<64>& stream)
{
    return canonical_double(stream);
}

bool reset_game_data()
{
    for (std::size_t i = 0; i < 4; ++i)
        set_variable(var_seed_first + i, std::int32_t(program_random().next()));
    game_record().dungeon.reset();
    return true;
}

std::int32_t uniform_int_draw(std::int32_t lo, std::int32_t hi)
{
    if (lo > hi)
        std::swap(lo, hi);
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo) + 1;
    auto& generator = presentation_random();
    // A draw gives 31 bits: spans below that are drawn from one, a span of exactly that takes the
    // draw as it is, and wider spans combine two.
    constexpr std::uint64_t one_draw = std::uint64_t(Xorshift::xorshift_t<32>::max_output) + 1;
    std::uint64_t offset = 0;
    if (span < one_draw) {
        offset = uniform_below(generator, std::uint32_t(span));
    } else if (span == one_draw) {
        offset = generator.next();
    } else {
        // Two draws are uniform below one_draw squared; drop the top values that would favour
        // the low offsets.
        constexpr std::uint64_t two_draws = one_draw * one_draw;
        const std::uint64_t limit = two_draws - two_draws % span;
        do
            offset = std::uint64_t(generator.next()) * one_draw + generator.next();
        while (offset >= limit);
        offset %= span;
    }
    return std::int32_t(std::int64_t(lo) + std::int64_t(offset));
}

} // namespace orvane::data
