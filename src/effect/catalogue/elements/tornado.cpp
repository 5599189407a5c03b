#include "effect/catalogue/elements/tornado.h"

#include "effect/catalogue/elements/wind_pieces.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double tornado_rate = 1.5;
constexpr double tornado_piece_tick = 0.02 / tornado_rate;
constexpr std::uint32_t tornado_pieces_a_tick = 5;
constexpr double tornado_glow_tick = 0.2 / tornado_rate;
constexpr double tornado_end = 1.0 / tornado_rate;
constexpr std::uint32_t tornado_piece_colour = 0xA0FFFFFFu;
constexpr std::uint32_t tornado_glow_colour = 0x64FFFFFFu;
constexpr float tornado_pi = 3.1415927f;

// Six pieces a unit of height, truncated; none for a height of no pieces (negative or not a
// number), so that the column still ends.
std::int32_t tornado_piece_total(float height)
{
    const double pieces = 6.0 * double(height);
    if (!(pieces >= 1.0))
        return 0;
    return std::int32_t(std::min(pieces, 2147483647.0));
}

} // namespace

CTornado::CTornado(const D3DXVECTOR3& position, float radius, float height)
    : CCatalogueEffect(16),
      position(position),
      centre(position + D3DXVECTOR3(0, height / 2, 0)),
      radius(radius),
      height(height),
      total(tornado_piece_total(height))
{
    assets.LoadTextures({"wind_00", "wind_03"});
    play_sound("ef077");
    play_sound("ef121");
}

bool CTornado::Update(double dt)
{
    if (count < total) {
        const std::uint32_t ticks = ticks_in_frame(time, dt, tornado_piece_tick);
        const std::int64_t due = std::int64_t(ticks) * tornado_pieces_a_tick;
        const std::int64_t pieces = std::min<std::int64_t>(due, total - count);
        for (std::int64_t k = 0; k < pieces; ++k)
            spawn_piece();
    }
    const std::uint32_t glows = ticks_in_frame(time, dt, tornado_glow_tick);
    for (std::uint32_t k = 0; k < glows; ++k) {
        const double lifetime = double(orvane::random_range(orvane::effect_random(), 1.6f, 2.0f)) / tornado_rate;
        SpawnWindSpinner(centre, 3.0f * radius, 0.0f, tornado_glow_colour, 2, lifetime);
    }
    return !(count >= total && time > tornado_end);
}

// Piece f of the column (0 at the foot): the quads are largest at the foot and the top, their orbit
// widest at mid-height, two turns from the foot to the top.
void CTornado::spawn_piece()
{
    const float f = float(count) / float(total);
    const float l = std::sin(tornado_pi * f);
    const float a = orvane::random_range(orvane::effect_random(), 0.9f, 1.1f);
    const float b = orvane::random_range(orvane::effect_random(), 2.0f, 2.4f);
    const float size = 0.5f * radius * a * (2.0f - l);
    SpawnWindPiece(position + D3DXVECTOR3(0, height * f, 0), tornado_piece_colour, size, size, radius * l / 5.0f,
                   2.0f * effect_turn * f, 2, double(b) / tornado_rate);
    ++count;
}

} // namespace efEffect
