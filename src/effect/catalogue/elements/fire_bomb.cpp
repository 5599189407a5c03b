#include "effect/catalogue/elements/fire_bomb.h"

#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"

namespace efEffect {
namespace {

constexpr std::uint32_t bomb_fire_colour = 0xA0C85032;
constexpr std::uint32_t bomb_ball_colour = 0xC8F0321F;

} // namespace

CMolotov::CMolotov(const D3DXVECTOR3& position, float smokeSize, float ringRadius, float ballSize, float ballSpread,
                   std::int32_t ballCount, std::uint32_t fireColour, std::uint32_t ballColour, bool /*overlay*/,
                   double ballInterval, double ballLifetime)
    : CFire({0.18, 3, 0.8, true}, position, smokeSize, ringRadius, ballSize, ballSpread, ballCount, fireColour,
            ballColour, false, ballInterval, ballLifetime)
{
}

CMolotov* SpawnMolotovSmall(const D3DXVECTOR3& position, float size)
{
    orvane::effect::play_sound("ef063");
    orvane::effect::play_sound("ef064");
    return new CMolotov(position, size, 0.9f * size, size / 20 + 0.3f, 3 * size, 12, bomb_fire_colour,
                        bomb_ball_colour, false, 0.04, 1.2);
}

CMolotov* SpawnMolotovMedium(const D3DXVECTOR3& position, float size)
{
    orvane::effect::play_sound("ef063");
    orvane::effect::play_sound("ef064");
    orvane::effect::play_sound("ef704");
    return new CMolotov(position, size, size, size / 20 + 0.3f, 3 * size, 15, bomb_fire_colour, bomb_ball_colour,
                        false, 0.035, 1.4);
}

CMolotov* SpawnMolotovLarge(const D3DXVECTOR3& position, float size)
{
    using orvane::effect::spawn_late_primitive;
    spawn_late_primitive("circle_11", 0.4, position, 4.2f * size, 0x64C85032, nullptr, 0.1);
    spawn_late_primitive("circle_11", 0.4, position, 4.2f * size, 0x64C85032, nullptr, 0.18);
    spawn_late_primitive("circle_04", 0.4, position, 6.0f * size, 0x64FFFFFF, nullptr, 0.1);
    orvane::effect::play_sound("ef063");
    orvane::effect::play_sound("ef064");
    orvane::effect::play_sound("ef704");
    orvane::effect::play_sound("ef703");
    return new CMolotov(position, size, size, size / 20 + 0.3f, 3 * size, 18, bomb_fire_colour, bomb_ball_colour,
                        false, 0.03, 1.6);
}

} // namespace efEffect
