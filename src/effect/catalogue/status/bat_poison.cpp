#include "effect/catalogue/status/bat_poison.h"

#include "effect/catalogue/status/ball02_trail.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double poison_bubbles_from = 0.6;
constexpr std::uint32_t poison_green = 0xA032C832;
constexpr std::uint32_t poison_green_bubbles = 0x7832C832;

} // namespace

CBatPoison::CBatPoison(const D3DXVECTOR3& position, float size, float heightFactor, std::uint32_t smokeColour,
                       std::uint32_t bubbleColour, std::int32_t particleGroup)
    : CStatusCloud(position, size, heightFactor, poison_bubbles_from, smokeColour, bubbleColour, particleGroup)
{
}

void SpawnPoisonMarker(const D3DXVECTOR3& position, float scale)
{
    new CBatPoison(position, scale / 3.0f, 0.6f, poison_green, poison_green_bubbles, 5);
    play_sound("ef072");
    play_sound("ef807z");
}

void SpawnPoisonBurst(const D3DXVECTOR3& position, float scale)
{
    SpawnPoisonMarker(position, scale);
    SpawnBall02Trail(position, poison_green_bubbles, 0.6f * scale, 5, 0.0);
    play_sound("ef098");
}

void SpawnPoisonCloud(const D3DXVECTOR3& position, float scale)
{
    const float s = 0.6f * scale + 2.0f;
    SpawnPoisonMarker(position, s);
    SpawnBall02Trail(position, poison_green_bubbles, 0.6f * s, 5, 0.0);
    play_sound("ef098");
    // The column skips the first 0.4 s of its emission.
    if (CEffect* column = orvane::effect::catalogue().CSmoke(position + D3DXVECTOR3(0.0f, 0.25f * s, 0.0f), s,
                                                             poison_green, nullptr, 0.015, 1.0f, 0.0f))
        column->time = 0.4;
    play_sound("ef098");
}

} // namespace efEffect
