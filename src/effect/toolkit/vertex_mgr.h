#pragma once
// One vertex batch per draw group: an effect that owns every particle of its group, ages and
// updates them, and draws them in as few draw calls as it can by collecting their vertices in one
// shared buffer, split only where the texture, the depth test or the vertex format changes or the
// buffer is full. The particle array is the draw order; nothing is sorted.
#include "effect/toolkit/billboard.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CVertexMgr : public CEffect {
public:
    // Registered in a slot of its own (groups 1 and 2 at the end) and entered in the table.
    explicit CVertexMgr(std::int32_t group);
    // Deletes the particles it still holds (owner-held ones are only let go) and leaves the table.
    ~CVertexMgr() override;

    // Answers the index the particle is stored at: the array grows by one.
    std::int32_t AppendParticle(CBillboard* particle);
    // Both answer whether any particle is left.
    bool Update(double dt) override;
    bool Draw() override;
    // Draws and empties the collected batch.
    void Flush();

    std::vector<std::int32_t> freeIndices;
    // Null entries are free.
    std::vector<CBillboard*> particles;
    DWORD batchFvf = 0;
    UINT batchStride = 0;
    bool batchDepthTest = false;
    // No reference held.
    D3DTexture* batchTexture = nullptr;

private:
    bool any_left() const;
    // Takes a particle whose Update answered false out of its entry; deletes it unless its owner
    // holds it.
    void finish(std::size_t index);
    void take_batch_fields(const CBillboard& particle);
};

inline constexpr std::size_t effect_batch_vertices = 1024;
inline constexpr std::size_t effect_batch_quads = effect_batch_vertices / 4;
inline constexpr std::size_t effect_vertex_size_limit = 32;

// The batch of each draw group 0-15; null while the group has none.
extern std::array<CVertexMgr*, particle_group_count> VertexMgrTable;
// The batch being collected and its vertex count (0 outside a draw).
extern std::byte EffectVertexBuffer[effect_batch_vertices * effect_vertex_size_limit];
extern std::uint32_t EffectVertexCount;
// For quad q: 4q, 4q + 1, 4q + 2, 4q + 2, 4q + 1, 4q + 3.
extern const std::array<std::uint16_t, effect_batch_quads * 6> QuadIndexList;
