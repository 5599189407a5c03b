#pragma once
// What the spawners of the hits laid: the live particles of a group's batch in the order they were
// handed over.
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/vertex_mgr.h"

#include <vector>

namespace orvane::test {

inline std::vector<const CBillboard*> laid_in(std::int32_t group)
{
    std::vector<const CBillboard*> laid;
    if (const CVertexMgr* batch = VertexMgrTable[std::size_t(group)])
        for (const CBillboard* particle : batch->particles)
            if (particle)
                laid.push_back(particle);
    return laid;
}

} // namespace orvane::test
