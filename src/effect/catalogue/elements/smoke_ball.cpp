#include "effect/catalogue/elements/smoke_ball.h"

#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

namespace efEffect {

CSmokeBall::CSmokeBall(const D3DXVECTOR3& position, std::uint32_t firstColour, std::uint32_t secondColour,
                       double rate)
    : CCatalogueEffect(16), position(position), firstColour(firstColour), secondColour(secondColour), rate(rate)
{
    assets.LoadTextures({"smoke_00"});
}

bool CSmokeBall::Update(double dt)
{
    const std::uint32_t puffs = ticks_in_frame(time, dt, 0.02 / rate);
    for (std::uint32_t i = 0; i < puffs; ++i)
        emit_puff();
    return time < 1.0 / rate;
}

// A puff 1 to 4 units out in a random direction, drawn back towards the axis as it rises.
void CSmokeBall::emit_puff()
{
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    const D3DXVECTOR3 offset = direction * (4.0f - 3.0f * effect_unit());
    const float size = 1.5f + 1.5f * effect_unit();
    const std::uint32_t alpha = 70 + effect_word() % 70;
    const D3DXVECTOR3 velocity(-0.5f * offset.x, 3.0f + 2.0f * effect_unit(), -0.5f * offset.z);
    const std::uint32_t colour = ((toggle ? firstColour : secondColour) & 0x00FFFFFFu) | (alpha << 24);
    SpawnSmokeTrio(position + offset, colour, size, &velocity, 0.0, 1.0);
    toggle = !toggle;
}

} // namespace efEffect
