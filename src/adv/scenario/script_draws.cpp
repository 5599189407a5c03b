#include "adv/scenario/script_draws.h"

#include "foundation/runtime/random.h"

#include <algorithm>

namespace orvane::adv {

namespace {

constexpr std::uint32_t draw_range = 0x80000000u;

// One draw in 0 ... 2147483647.
std::int64_t script_draw()
{
    return uniform_below(program_random(), draw_range);
}

} // namespace

std::int32_t ScriptRandom(std::int32_t a, std::int32_t b)
{
    const std::int64_t r = script_draw();
    if (a == b)
        return a == 0 ? 0 : std::int32_t(r % a);
    const std::int64_t lo = std::min(a, b);
    // In 64 bits the count cannot overflow; the whole 32-bit range counts as none and gives lo.
    const std::int64_t n = (std::int64_t(std::max(a, b)) - lo + 1) & 0xFFFFFFFF;
    return std::int32_t(n == 0 ? lo : lo + r % n);
}

double ScriptRandomReal(double a, double b)
{
    const float fa = float(a);
    const float fb = float(b);
    if (fa == fb)
        return double(fa * float(random_unit()));
    return double(random_range(std::min(fa, fb), std::max(fa, fb)));
}

std::vector<lot_t>& script_lots()
{
    static std::vector<lot_t> lots;
    return lots;
}

std::int64_t TotalLots()
{
    std::int64_t total = 0;
    for (const lot_t& lot : script_lots())
        total += lot.weight;
    return total;
}

std::int32_t DrawLot()
{
    const std::int64_t total = TotalLots();
    if (total <= 0)
        return -1;
    const std::int64_t t = script_draw() % total;
    std::int64_t sum = 0;
    for (const lot_t& lot : script_lots()) {
        if (lot.weight == 0)
            continue;
        sum += lot.weight;
        if (sum > t)
            return lot.value;
    }
    return -1;
}

} // namespace orvane::adv
