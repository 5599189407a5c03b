#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/popups/paper_figure.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnCombo_705(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnShikigami(position, size);
    return nullptr;
}

} // namespace orvane::effect
