#include "effect/catalogue/elements/fire_ball.h"
#include "effect/catalogue/elements/fire_burst.h"
#include "effect/catalogue/elements/fire_shoot.h"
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
