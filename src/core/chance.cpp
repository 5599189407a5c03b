#include "core/chance.h"

#include <climits>

namespace orvane {

namespace {

struct band_t {
    double in_low, in_high, out_low, out_high;
    std::int32_t decisive_from; // INT_MAX: never
};

// In the order the bands are tested.
constexpr band_t rare{0, 0.15, 0, 0.175, 1};
constexpr band_t likely{0.85, 1.0, 0.825, 1.001, 1};
constexpr band_t unlikely{0.15, 0.3, 0.149, 0.325, 2};
constexpr band_t fairly_likely{0.7, 0.85, 0.675, 0.851, 2};
constexpr band_t below_even{0.3, 0.45, 0.299, 0.475, INT_MAX};
constexpr band_t above_even{0.55, 0.7, 0.525, 0.701, INT_MAX};
constexpr std::int32_t even_decisive_from = 3;

bool apply(const band_t& band, double& p, std::int32_t streak)
{
    p = (p - band.in_low) / (band.in_high - band.in_low) * (band.out_high - band.out_low) + band.out_low;
    return streak >= band.decisive_from;
}

} // namespace

bool remap_chance(double& p, std::int32_t streak)
{
    if (p <= 0.15)
        return apply(rare, p, streak);
    if (p >= 0.85)
        return apply(likely, p, streak);
    if (p <= 0.3)
        return apply(unlikely, p, streak);
    if (p >= 0.7)
        return apply(fairly_likely, p, streak);
    if (p <= 0.45)
        return apply(below_even, p, streak);
    if (p >= 0.55)
        return apply(above_even, p, streak);
    return streak >= even_decisive_from;
}

int chance_t::roll(const chance_state_t& state, double& p)
{
    if (p <= 0)
        return -1;
    if (p >= 1)
        return +1;
    if (!remap_chance(p, state.streak))
        return 0;
    if (p <= 0.45)
        return state.last ? -1 : 0;
    if (p >= 0.55)
        return state.last ? 0 : +1;
    return state.last ? -1 : +1;
}

void chance_t::record(chance_state_t& state, bool outcome)
{
    if (outcome == state.last) {
        ++state.streak;
    } else {
        state.last = outcome;
        state.streak = 1;
    }
}

} // namespace orvane
