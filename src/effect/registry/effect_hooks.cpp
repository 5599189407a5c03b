#include "effect/registry/effect_hooks.h"

effect_hooks_t& effect_hooks()
{
    static effect_hooks_t hooks;
    return hooks;
}
