#include "scene/puppet/timing.h"

#include "foundation/runtime/random.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace orvane::puppet {

namespace {

// The random phases' own generator, seeded at first use from the drawing's generator: taking
// its seed from the rules' seed source would move the rules' numbers whenever a puppet first
// plays, and a recorded run would then depend on when that happens.
Xorshift::xorshift_t<64>& phase_random()
{
    static Xorshift::xorshift_t<64> generator = [] {
        Xorshift::xorshift_t<64> made;
        Xorshift::xorshift128_t& drawing = effect_random();
        made.set(std::uint64_t(drawing.next()) << 32 | drawing.next() | 1);
        return made;
    }();
    return generator;
}

// A uniform float in [0, 1) from the top 24 bits of one draw.
float unit_float(Xorshift::xorshift_t<64>& generator) { return float(generator.next() >> 8) * 0x1.0p-24f; }

} // namespace

void normalize_start(double& start, std::int32_t& count, double length)
{
    if (!(length > 0) || !std::isfinite(length)) {
        start = 0;
        count = std::max(count, 0);
        return;
    }
    if (!(start < DBL_MAX)) {
        start = length;
        count = 0;
        return;
    }
    // A start before the beginning (down to -infinity) is the beginning.
    start = std::max(start, 0.0);
    while (start >= length && count > 0) {
        start -= length;
        --count;
    }
    count = std::max(count, 0);
}

double loop_start(double start, double length)
{
    if (!(length > 0) || !std::isfinite(length))
        return 0;
    if (!(start < DBL_MAX))
        return length;
    return start > 0 ? std::fmod(start, length) : 0;
}

double random_start(bool random, double length)
{
    if (!random || !(length > 0) || !std::isfinite(length))
        return 0;
    const float u = unit_float(phase_random());
    return (u * (0.75 - 0) + 0) * length;
}

double next_up(double x)
{
    if (std::isnan(x) || x == std::numeric_limits<double>::infinity())
        return x;
    if (x == 0)
        return std::numeric_limits<double>::denorm_min();
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return std::bit_cast<double>(x > 0 ? bits + 1 : bits - 1);
}

} // namespace orvane::puppet
