#include "effect/catalogue/status/status_cloud.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/sprite_sheets.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

namespace efEffect {
namespace {

constexpr double cloud_tick = 0.04;
constexpr double cloud_end = 1.2;

// The point at radius sizes along the direction around a centre lift sizes up (heights stretched
// by the height factor).
D3DXVECTOR3 on_shell(const D3DXVECTOR3& position, float size, float heightFactor, const D3DXVECTOR3& direction,
                     float radius, float lift)
{
    const D3DXVECTOR3 offset(radius * direction.x, (radius * direction.y + lift) * heightFactor, radius * direction.z);
    return position + offset * size;
}

} // namespace

void SpawnStatusSmoke(const D3DXVECTOR3& position, float size, float heightFactor, std::uint32_t colour)
{
    D3DXVECTOR3 d;
    RandomDirection(&d);
    const float S = size;
    const float H = heightFactor;
    const float k = 3.0f - 2.0f * effect_unit();
    const D3DXVECTOR3 puff = on_shell(position, S, H, d, k, 5.0f);
    const float puffSize = (1.0f + effect_unit()) * S;
    const D3DXVECTOR3 drift(-k * d.x * S / 2.0f, -(3.0f + 2.0f * effect_unit()) * H, -k * d.z * S / 2.0f);
    SpawnSmokeTrio(puff, colour, puffSize, &drift, 0.0, 1.0);
}

CStatusCloud::CStatusCloud(const D3DXVECTOR3& position, float size, float heightFactor, double bubblesFrom,
                           std::uint32_t smokeColour, std::uint32_t bubbleColour, std::int32_t particleGroup)
    : CCatalogueEffect(16),
      position(position),
      size(size),
      heightFactor(heightFactor),
      bubblesFrom(bubblesFrom),
      smokeColour(smokeColour),
      bubbleColour(bubbleColour),
      particleGroup(particleGroup)
{
    assets.LoadTextures({"smoke_00"});
}

bool CStatusCloud::Update(double dt)
{
    const std::uint32_t ticks = ticks_in_frame(time, dt, cloud_tick);
    // Every tick of a frame takes the phase of the frame's time.
    for (std::uint32_t tick = 0; tick < ticks; ++tick) {
        if (time < bubblesFrom)
            SpawnStatusSmoke(position, size, heightFactor, smokeColour);
        else
            emit_bubble();
    }
    return time < cloud_end;
}

void CStatusCloud::emit_bubble() const
{
    D3DXVECTOR3 d;
    RandomDirection(&d);
    const float S = size;
    const float H = heightFactor;
    const D3DXVECTOR3 start = on_shell(position, S, H, d, 6.0f - 4.0f * effect_unit(), 2.5f);
    const float w = (0.3f + 0.2f * effect_unit()) * S;
    CBBSprite* bubble = hand_over("bubble_00", new CBBSprite(quad_desc(start, w, w, bubbleColour), 1.0, particleGroup));
    if (!bubble)
        return;
    bubble->anim = held_sheet(2, 1.0);
    bubble->positionTween = {&TweenLerp3, &EaseLinear,
                             start + D3DXVECTOR3(0.0f, (1.5f + effect_unit()) * S * H, 0.0f), {}};
    bubble->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    bubble->depthTest = false;
}

} // namespace efEffect
