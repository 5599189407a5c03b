#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/popups/popup.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CPopup(const D3DXVECTOR3& position, std::int32_t number, std::int32_t kind, bool flag)
{
    return new efEffect::CPopup(position, number, kind, flag);
}

CEffect* game_catalogue_t::CPopupWord(const D3DXVECTOR3& position, std::int32_t kind)
{
    return new efEffect::CPopup(position, kind);
}

} // namespace orvane::effect
