#pragma once
// What the spawners of the hits laid: the live particles of a group's batch in the order they were
// handed over.
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/vertex_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The live particles of every group, group by group.
inline std::vector<const CBillboard*> every_particle()
{
    std::vector<const CBillboard*> laid;
    for (std::int32_t group = 0; group < particle_group_count; ++group)
        for (const CBillboard* particle : laid_in(group))
            laid.push_back(particle);
    return laid;
}

inline bool finite(const D3DXVECTOR2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline bool finite(const D3DXVECTOR3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The live particles of the group that `keep` answers true for, in the same order.
template <typename Keep>
std::vector<const CBillboard*> laid_in_if(std::int32_t group, Keep keep)
{
    std::vector<const CBillboard*> kept;
    for (const CBillboard* particle : laid_in(group))
        if (keep(particle))
            kept.push_back(particle);
    return kept;
}

// How many live particles of the group start in the colour.
inline int laid_count_of(std::int32_t group, std::uint32_t colour)
{
    return int(laid_in_if(group, [&](const CBillboard* p) { return p->initial.colour == colour; }).size());
}

// Every live particle of the group at a finite position, size, pivot and rotation.
inline void expect_laid_finite(std::int32_t group)
{
    for (const CBillboard* p : laid_in(group)) {
        EXPECT_TRUE(std::isfinite(p->current.size.x) && std::isfinite(p->current.size.y));
        EXPECT_TRUE(std::isfinite(p->current.position.x) && std::isfinite(p->current.position.y) &&
                    std::isfinite(p->current.position.z));
        EXPECT_TRUE(std::isfinite(p->current.pivot.x) && std::isfinite(p->current.pivot.y));
        EXPECT_TRUE(std::isfinite(p->current.rotation));
    }
}

} // namespace orvane::test
