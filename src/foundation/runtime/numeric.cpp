#include "foundation/runtime/numeric.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

template <class Real>
Real round_ties_even(Real x)
{
    Real y = x < 0 ? x - Real(0.5) : x + Real(0.5);
    Real result = y < 0 ? std::ceil(y) : std::floor(y);
    if (x - std::floor(x) == Real(0.5) && std::fmod(result, Real(2)) != 0)
        result += x > 0 ? Real(-1) : Real(1);
    return result;
}

// Gauss-Jordan elimination in single precision without row exchanges.
void solve_in_place(float system[3][4])
{
    for (int i = 0; i < 3; ++i) {
        float pivot = system[i][i];
        for (int column = 0; column < 4; ++column)
            system[i][column] /= pivot;
        for (int row = 0; row < 3; ++row) {
            if (row == i)
                continue;
            float factor = system[row][i];
            for (int column = 0; column < 4; ++column)
                system[row][column] -= factor * system[i][column];
        }
    }
}

} // namespace

double round_half_even(double x)
{
    return round_ties_even(x);
}

float round_half_even(float x)
{
    return round_ties_even(x);
}

float wrap_to_period(float x, float period)
{
    if (std::isnan(x) || std::isnan(period))
        return std::numeric_limits<float>::quiet_NaN();
    if (period <= 0)
        return 0;
    if (std::isinf(period))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::isinf(x))
        return x < 0 ? 0 : period;
    if (x < 0) {
        float turns = float(std::floor(double(-x / period)) + 1.0);
        x = x + turns * period;
    }
    return float(std::fmod(double(x), double(period)));
}

float remap_range(float x, float a, float b, float c, float d)
{
    if (c == d)
        return c;
    float t = a == b ? 1.0f : (x - a) / (b - a);
    return c + (d - c) * t;
}

quadratic_t fit_quadratic(float t0, float y0, float t1, float y1, float t2, float y2)
{
    int shift = 0;
    while (t0 + float(shift) == 0 || t1 + float(shift) == 0)
        ++shift;
    float system[3][4];
    const float samples[3][2] = {{t0, y0}, {t1, y1}, {t2, y2}};
    for (int i = 0; i < 3; ++i) {
        float u = samples[i][0] + float(shift);
        system[i][0] = u * u;
        system[i][1] = u;
        system[i][2] = 1;
        system[i][3] = samples[i][1];
    }
    solve_in_place(system);
    return {system[0][3], system[1][3], system[2][3], shift};
}

double next_double_down(double x)
{
    if (std::isnan(x) || x == -std::numeric_limits<double>::infinity())
        return x;
    if (x == 0)
        return std::bit_cast<double>(std::uint64_t(0x8000000000000001ull));
    auto bits = std::bit_cast<std::uint64_t>(x);
    return std::bit_cast<double>(x > 0 ? bits - 1 : bits + 1);
}

int byte_setting_or(std::uint8_t stored, int fallback)
{
    constexpr std::uint8_t unset = 127;
    if (stored != unset)
        return stored;
    return fallback > 0 ? fallback : 1;
}

std::int32_t key_to_int(std::string_view name)
{
    std::size_t at = 0;
    while (at < name.size() && std::isspace(static_cast<unsigned char>(name[at])))
        ++at;
    bool negative = false;
    if (at < name.size() && (name[at] == '+' || name[at] == '-'))
        negative = name[at++] == '-';
    std::int64_t value = 0;
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at) {
        value = value * 10 + (name[at] - '0');
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            break;
    }
    value = negative ? -value : value;
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace orvane
