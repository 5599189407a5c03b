#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/olmine_skill7.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnOlmineSkill7_554(const D3DXVECTOR3& position, bool with_smoke, float angle,
                                                 float scale)
{
    efEffect::SpawnOlmineSkill7(position, with_smoke, angle, scale);
    return nullptr;
}

} // namespace orvane::effect
