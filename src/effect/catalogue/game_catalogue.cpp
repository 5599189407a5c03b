#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

game_catalogue_t& game_catalogue()
{
    static game_catalogue_t installed;
    return installed;
}

} // namespace orvane::effect
