#pragma once
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane {

// A grid point or offset.
struct int2_t {
    std::int32_t x, y;
};

struct int4_t {
    std::int32_t a, b, c, d;
};

constexpr int2_t int2_make(std::int32_t x, std::int32_t y) { return {x, y}; }
constexpr bool int2_not_equal(const int2_t& p, const int2_t& q) { return p.x != q.x || p.y != q.y; }
constexpr int2_t int2_subtract(const int2_t& p, const int2_t& q) { return {p.x - q.x, p.y - q.y}; }
constexpr bool int4_equal(const int4_t& p, const int4_t& q) { return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d; }
constexpr bool int4_not_equal(const int4_t& p, const int4_t& q) { return !int4_equal(p, q); }
inline D3DXVECTOR2 float2_subtract(const D3DXVECTOR2& p, const D3DXVECTOR2& q) { return p - q; }

} // namespace orvane
