#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/popups/cut_in.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CCutIn(std::int32_t picture, std::int32_t letter, std::int32_t second_picture,
                                  float opacity, const D3DXVECTOR3& position, const D3DXVECTOR2& scale, bool mirrored,
                                  bool sound)
{
    return new efEffect::CCutIn(picture, letter, second_picture, opacity, position, scale, mirrored, sound);
}

CEffect* game_catalogue_t::SpawnCutIn_406(std::int32_t picture, std::int32_t letter, float scale,
                                          std::int32_t direction, std::int32_t sound)
{
    efEffect::SpawnCutIn(picture, letter, scale, direction, sound != 0);
    return nullptr;
}

} // namespace orvane::effect
