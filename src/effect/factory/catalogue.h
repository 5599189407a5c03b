#pragma once
// The effect catalogue as the factory and the engine core's port see it: every constructor and
// spawner of the catalogue's effect classes, one virtual entry each (catalogue_entries.h). One
// catalogue is installed for the process; the default one creates nothing, so every entry answers
// null (no registration, no sound). The catalogue's classes replace entries one by one.
#include "core/effect_request.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <type_traits>

class CBillboard;
class CEffect;
class D3DObject;
struct EffectFieldMap;

namespace orvane::effect {

class catalogue_t {
public:
    virtual ~catalogue_t() = default;

#define ORVANE_CATALOGUE_ENTRY(result, name, parameters, arguments)                                \
    virtual result name parameters                                                                 \
    {                                                                                              \
        ignore_arguments arguments;                                                                \
        return nothing<result>();                                                                  \
    }
#include "effect/factory/catalogue_entries.h"
#undef ORVANE_CATALOGUE_ENTRY

private:
    template <typename... Arguments>
    static void ignore_arguments(const Arguments&...)
    {
    }
    template <typename Result>
    static Result nothing()
    {
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    }
};

// The installed catalogue; the default one until a catalogue is installed.
catalogue_t& catalogue();
// A null pointer puts the default back.
void install_catalogue(catalogue_t* installed);

} // namespace orvane::effect
