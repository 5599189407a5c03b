#pragma once
// The catalogue the game installs: the entries the catalogue's classes fill (filled_entries.h),
// the rest answering as the default catalogue does.
#include "effect/factory/catalogue.h"

namespace orvane::effect {

class game_catalogue_t : public catalogue_t {
public:
#define ORVANE_CATALOGUE_ENTRY(result, name, parameters, arguments) result name parameters override;
#include "effect/catalogue/filled_entries.h"
#undef ORVANE_CATALOGUE_ENTRY
};

// The one game catalogue of the process, for install_catalogue.
game_catalogue_t& game_catalogue();

} // namespace orvane::effect
