#include "effect/factory/catalogue.h"

#include "foundation/types/installed_part.h"

namespace orvane::effect {

namespace {

port_slot<catalogue_t> installed_catalogue;

} // namespace

catalogue_t& catalogue() { return installed_catalogue.get(); }

void install_catalogue(catalogue_t* installed) { installed_catalogue.install(installed); }

} // namespace orvane::effect
