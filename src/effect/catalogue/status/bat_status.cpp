#include "effect/catalogue/status/bat_status.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"

namespace efEffect {
namespace {

constexpr double status_bubbles_from = 0.7;
constexpr std::int32_t status_trail_group = 5;
constexpr double status_trail_gap = 0.3;

struct status_colours_t {
    std::uint32_t smoke;
    std::uint32_t bubbles;
};

// The conditions the combined cloud shows, in the order it starts them.
constexpr status_colours_t every_status[] = {
    {0xA032C832, 0x7832C832}, {0xA0C86496, 0x78C86496}, {0xA0C86432, 0x78C86432},
    {0x78FFFFFF, 0x5AFFFFFF}, {0xA0C83232, 0x78C83232},
};
constexpr std::uint32_t status_dark_smoke = 0x78000000;
constexpr std::uint32_t status_dark_trail = 0xF0000000;
constexpr std::uint32_t status_white_trail = 0x5AFFFFFF;

// A scale of 0 still gives trails of the usual unit's size.
float trail_size(float scale)
{
    return 0.6f * (scale != 0.0f ? scale : 3.0f);
}

void spawn_trail(const D3DXVECTOR3& position, std::uint32_t colour, float scale, std::int32_t group, int i)
{
    orvane::effect::catalogue().SpawnBall02Trail(position, colour, trail_size(scale), group, status_trail_gap * i);
}

// A ring `lift` up, its smoke sized by the lift; none without a lift.
void spawn_status_ring(const D3DXVECTOR3& position, std::uint32_t colour, float lift, float scale)
{
    if (lift > 0.0f)
        SpawnSmokeRing(position + D3DXVECTOR3(0.0f, lift, 0.0f), colour, scale, lift);
}

} // namespace

CBatStatus::CBatStatus(const D3DXVECTOR3& position, std::uint32_t smokeColour, std::uint32_t bubbleColour,
                       std::int32_t bubbleGroup)
    : CStatusCloud(position, 1.0f, 1.0f, status_bubbles_from, smokeColour, bubbleColour, bubbleGroup)
{
    orvane::effect::play_sound("ef072");
    orvane::effect::play_sound("ef098");
}

void SpawnBatStatus(const D3DXVECTOR3& position, std::uint32_t smokeColour, float lift, float scale,
                    std::uint32_t bubbleColour, std::int32_t bubbleGroup)
{
    spawn_status_ring(position, smokeColour, lift, scale);
    new CBatStatus(position, smokeColour, bubbleColour, bubbleGroup);
}

void SpawnBatStatusTrail(const D3DXVECTOR3& position, std::uint32_t smokeColour, float lift, float scale,
                         std::uint32_t bubbleColour, std::int32_t bubbleGroup)
{
    for (int i = 0; i < 3; ++i)
        spawn_trail(position, bubbleColour, scale, status_trail_group, i);
    SpawnBatStatus(position, smokeColour, lift, scale, bubbleColour, bubbleGroup);
}

void SpawnBatStatusAll(const D3DXVECTOR3& position, float scale)
{
    for (int i = 0; i < 3; ++i) {
        spawn_trail(position, status_dark_trail, scale, 2, i);
        spawn_trail(position, status_white_trail, scale, status_trail_group, i);
    }
    const float lift = scale / 3.0f;
    for (const status_colours_t& status : every_status) {
        spawn_status_ring(position, status.smoke, lift, scale);
        new CBatStatus(position, status.smoke, status.bubbles, status_trail_group);
    }
    spawn_status_ring(position, status_dark_smoke, lift, scale);
}

} // namespace efEffect
