#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/marks/magic_square.h"
#include "effect/catalogue/marks/skill_circle.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CMagicSquare(const D3DXVECTOR3& position, std::uint32_t colour, float spin, float size,
                                        double duration)
{
    return new efEffect::CMagicSquare(position, colour, spin, size, duration);
}

CEffect* game_catalogue_t::CSkill(const D3DXVECTOR3& position, std::uint32_t colour, float size, float height,
                                  double speed)
{
    return new efEffect::CSkill(position, colour, size, height, speed);
}

} // namespace orvane::effect
