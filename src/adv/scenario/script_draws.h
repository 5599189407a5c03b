#pragma once
// The scripts' random numbers and their weighted draw list.
#include <cstdint>
#include <vector>

namespace orvane::adv {

// Equal bounds n: below n (0 for 0); else between the bounds, both included, in either order.
std::int32_t ScriptRandom(std::int32_t a, std::int32_t b);
// Equal bounds: a times a value in [0, 1); else between the bounds.
double ScriptRandomReal(double a, double b);

struct lot_t {
    std::int32_t value = 0;
    std::int32_t weight = 0;
};
std::vector<lot_t>& script_lots();
// The sum of the weights.
std::int64_t TotalLots();
// A value drawn by weight, -1 when the weights leave nothing to draw.
std::int32_t DrawLot();

} // namespace orvane::adv
