#include "effect/toolkit/effect_buffers.h"

#include "device/d3d/app/d3d_app.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename Interface>
void release_buffer(Interface*& buffer)
{
    if (buffer)
        buffer->Release();
    buffer = nullptr;
}

// The first `bytes` of the old buffer into the new one; false when either cannot lock.
template <typename Interface>
bool copy_prefix(Interface& from, Interface& to, UINT bytes)
{
    void* source = nullptr;
    void* target = nullptr;
    if (FAILED(from.Lock(0, bytes, &source, D3DLOCK_READONLY)))
        return false;
    const bool locked = SUCCEEDED(to.Lock(0, bytes, &target, 0));
    if (locked) {
        std::memcpy(target, source, bytes);
        to.Unlock();
    }
    from.Unlock();
    return locked;
}

template <typename Interface>
bool resize_buffer(CBuffer<Interface>& buffer, std::uint32_t count)
{
    if (count == buffer.count)
        return true;
    if (count == 0) {
        release_buffer(buffer.buffer);
        buffer.count = 0;
        return true;
    }
    Interface* fresh = buffer.Create(count);
    if (!fresh)
        return false;
    if (buffer.buffer && !copy_prefix(*buffer.buffer, *fresh, std::min(count, buffer.count) * buffer.elementSize)) {
        fresh->Release();
        return false;
    }
    release_buffer(buffer.buffer);
    buffer.buffer = fresh;
    buffer.count = count;
    return true;
}

} // namespace

IDirect3DVertexBuffer9* CBasicVertexBuffer::Create(std::uint32_t count)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    IDirect3DVertexBuffer9* made = nullptr;
    if (!device || FAILED(device->CreateVertexBuffer(UINT(count * elementSize), 0, format, D3DPOOL_MANAGED, &made,
                                                     nullptr)))
        return nullptr;
    return made;
}

IDirect3DIndexBuffer9* CBasicIndexBuffer::Create(std::uint32_t count)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    IDirect3DIndexBuffer9* made = nullptr;
    if (!device || FAILED(device->CreateIndexBuffer(UINT(count * elementSize), 0, D3DFORMAT(format), D3DPOOL_MANAGED,
                                                    &made, nullptr)))
        return nullptr;
    return made;
}

bool SMeshBuffers::Resize(std::uint32_t vertexCount, std::uint32_t indexCount)
{
    return resize_buffer(vertices, vertexCount) && resize_buffer(indices, indexCount);
}
