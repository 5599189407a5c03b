#include "camp/settings/option_store.h"

#include "foundation/log/log.h"
#include "foundation/settings/registry.h"

namespace orvane::camp {

void store_option(const char* name, std::uint32_t value, std::uint32_t default_value)
{
    if (reg_store_dword("main", name, value, default_value) == 0)
        log_printf("camp options: %s could not be stored; the change lasts until the program ends", name);
}

} // namespace orvane::camp
