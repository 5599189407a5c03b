#include "effect/catalogue/elements/bubble_sprite.h"
#include "effect/catalogue/elements/ground_fire.h"
#include "effect/catalogue/elements/swirl_fountain.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CGroundFire(const D3DXVECTOR3& position, std::uint32_t colour, bool flame_mode, float size,
                                       float height)
{
    return new efEffect::CGroundFire(position, colour, flame_mode, size, height);
}

CEffect* game_catalogue_t::SpawnFx_280(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnSwirlFountain_280(position, size, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBubbleSprite(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBubbleSprite(position, size);
    return nullptr;
}

} // namespace orvane::effect
