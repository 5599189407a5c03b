#pragma once
// The light domes a trap marker raises, kept by the marker: a dome that has run its lifetime
// leaves the registry but stays here, and the next dome raised takes it again with its sphere
// mesh and texture. A standing marker so asks nothing of the heap, and makes no device buffer,
// once its first domes have ended. When the marker goes, the domes still running are left to the
// registry, which ends them as it ends any effect.
#include "effect/toolkit/effect_model.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace efEffect {

class trap_domes_t {
public:
    // Every dome in the draw group, for the lifetime.
    trap_domes_t(std::int32_t group, double lifetime) : group(group), lifetime(lifetime) {}
    trap_domes_t(const trap_domes_t&) = delete;
    trap_domes_t& operator=(const trap_domes_t&) = delete;
    ~trap_domes_t();

    // A dome in the registry as a new one made from the descriptor would be (its texture loaded,
    // its mesh the sphere band with the colours the last run left): a kept one that has ended, or
    // else a new one. Null, with nothing kept, when a new one's mesh cannot be made.
    CEffectModel* raise(const SEffectModelDesc& desc);

private:
    std::int32_t group;
    double lifetime;
    std::vector<std::unique_ptr<CEffectModel>> kept;
};

} // namespace efEffect
