#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/elements/fire_ball.h"
#include "effect/catalogue/elements/fire_bomb.h"
#include "effect/catalogue/elements/fire_burst.h"
#include "effect/catalogue/elements/fire_shoot.h"
#include "effect/catalogue/elements/move_fire.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {
namespace {

// The balls leave themselves out of the registry, but their ids answer them registered.
CEffect* fire_entry_registered(CEffect* effect)
{
    effect->Register(1);
    return effect;
}

} // namespace

CEffect* game_catalogue_t::CFire(const D3DXVECTOR3& position, float smoke_size, float ring_radius, float ball_size,
                                 float ball_spread, std::int32_t ball_count, std::uint32_t fire_colour,
                                 std::uint32_t ball_colour, bool overlay, double ball_interval, double ball_lifetime)
{
    return new efEffect::CFire(position, smoke_size, ring_radius, ball_size, ball_spread, ball_count, fire_colour,
                               ball_colour, overlay, ball_interval, ball_lifetime);
}

CEffect* game_catalogue_t::CFireBall(const D3DXVECTOR3& position, float direction, float direction2, float scale,
                                     std::uint32_t colour, double start_time)
{
    return fire_entry_registered(new efEffect::CFireBall(position, direction, direction2, scale, colour, start_time));
}

CEffect* game_catalogue_t::CFireBreath2(const D3DXVECTOR3& position, float side, float angle, float scale,
                                        std::uint32_t colour, double start_time)
{
    return fire_entry_registered(new efEffect::CFireBreath2(position, side, angle, scale, colour, start_time));
}

CEffect* game_catalogue_t::CRotateFireBall(const D3DXVECTOR3& position, float turn, float scale, double start_time)
{
    return fire_entry_registered(new efEffect::CRotateFireBall(position, turn, scale, start_time));
}

CEffect* game_catalogue_t::SpawnFireBurst(const SEffectRequest& request, std::uint32_t colour)
{
    return efEffect::SpawnFireBurst(request, colour);
}

// The overlay value is not read: a bomb is drawn over the scene in its own group.
CEffect* game_catalogue_t::CMolotov(const D3DXVECTOR3& position, float smoke_size, float ring_radius, float ball_size,
                                    float ball_spread, std::int32_t ball_count, std::uint32_t fire_colour,
                                    std::uint32_t ball_colour, float /*overlay*/, double ball_interval,
                                    double ball_lifetime)
{
    return new efEffect::CMolotov(position, smoke_size, ring_radius, ball_size, ball_spread, ball_count, fire_colour,
                                  ball_colour, false, ball_interval, ball_lifetime);
}

CEffect* game_catalogue_t::CMoveFire(const D3DXVECTOR3& start_point, const D3DXVECTOR3& end_point,
                                     std::uint32_t colour, double travel_time, float size)
{
    return new efEffect::CMoveFire(start_point, end_point, colour, travel_time, size);
}

// The small, medium and large fire bombs.
CEffect* game_catalogue_t::SpawnMolotov_333(const D3DXVECTOR3& position, float size)
{
    return efEffect::SpawnMolotovSmall(position, size);
}

CEffect* game_catalogue_t::SpawnMolotov_46(const D3DXVECTOR3& position, float value)
{
    return efEffect::SpawnMolotovMedium(position, value);
}

CEffect* game_catalogue_t::SpawnMolotov_335(const D3DXVECTOR3& position, float size)
{
    return efEffect::SpawnMolotovLarge(position, size);
}

// The first flag is the high shot; the second names nothing the shot does.
CEffect* game_catalogue_t::SpawnFireShoot_114(const SEffectRequest& request, std::uint32_t argb, std::int32_t n,
                                              std::int32_t /*n2*/)
{
    return efEffect::SpawnFireShoot(request, argb, n != 0);
}

CEffect* game_catalogue_t::SpawnFx_96(const SEffectRequest& request)
{
    return efEffect::SpawnFireShootFlash(request);
}

} // namespace orvane::effect
