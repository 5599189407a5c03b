#pragma once
// The device buffers of the effect meshes: vertex and index buffers in the managed pool (they
// survive a device reset), each knowing its element count, format and element size.
#include "platform/d3d9/device.h"

#include <cstdint>

template <typename Interface>
class CBuffer {
public:
    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;
    virtual ~CBuffer()
    {
        if (buffer)
            buffer->Release();
    }

    // A new device buffer of `count` elements, or null.
    virtual Interface* Create(std::uint32_t count) = 0;

    // Null while there is none.
    Interface* buffer = nullptr;
    std::uint32_t count = 0;
    // The FVF code of vertices, the D3DFORMAT of indices.
    DWORD format;
    std::uint32_t elementSize;

protected:
    CBuffer(DWORD format, std::uint32_t elementSize) : format(format), elementSize(elementSize) {}
};

class CBasicVertexBuffer : public CBuffer<IDirect3DVertexBuffer9> {
public:
    CBasicVertexBuffer(DWORD fvf, std::uint32_t elementSize) : CBuffer(fvf, elementSize) {}
    IDirect3DVertexBuffer9* Create(std::uint32_t count) override;
};

class CBasicIndexBuffer : public CBuffer<IDirect3DIndexBuffer9> {
public:
    CBasicIndexBuffer(D3DFORMAT format, std::uint32_t elementSize) : CBuffer(DWORD(format), elementSize) {}
    IDirect3DIndexBuffer9* Create(std::uint32_t count) override;
};

// Position, diffuse ARGB, u and v (format 0x142).
struct EffectMeshVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(EffectMeshVertex) == 24);

inline constexpr DWORD effect_mesh_fvf = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// A triangle list of 16-bit indices over effect mesh vertices.
struct SMeshBuffers {
    // Buffers whose count changes are made anew with the common prefix copied over; a count of 0
    // lets the buffer go. False when a new buffer cannot be made or a copy cannot lock: that
    // buffer keeps its old one.
    bool Resize(std::uint32_t vertexCount, std::uint32_t indexCount);

    D3DPRIMITIVETYPE type = D3DPT_TRIANGLELIST;
    CBasicVertexBuffer vertices{effect_mesh_fvf, sizeof(EffectMeshVertex)};
    CBasicIndexBuffer indices{D3DFMT_INDEX16, sizeof(std::uint16_t)};
};
