#include "effect/toolkit/effect_mesh.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/registry/state_guards.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr float mesh_half_pi = 1.5707964f;
constexpr float full_turn = 6.2831855f;
// Indices are 16-bit.
constexpr std::uint64_t max_mesh_vertices = 0x10000;

std::uint32_t channel_byte(float value)
{
    if (value >= 1.0f)
        return 255;
    if (!(value > 0.0f))
        return 0;
    return std::uint32_t(value * 255.0f + 0.5f);
}

std::uint32_t colour_of(const D3DXVECTOR4& rgba)
{
    return channel_byte(rgba.w) << 24 | channel_byte(rgba.x) << 16 | channel_byte(rgba.y) << 8 | channel_byte(rgba.z);
}

std::uint32_t with_alpha(std::uint32_t argb, std::int32_t alpha)
{
    return (argb & 0x00FFFFFFu) | std::uint32_t(std::clamp(alpha, 0, 255)) << 24;
}

// Locks the whole vertex or index buffer for the writer; false when there is none or it cannot lock.
// The writer is taken as it is, never wrapped: the colour writes of a running effect ask nothing of
// the heap.
template <typename Element, typename Interface, typename Writer>
bool with_locked(CBuffer<Interface>& buffer, const Writer& write)
{
    void* data = nullptr;
    if (!buffer.buffer || FAILED(buffer.buffer->Lock(0, buffer.count * buffer.elementSize, &data, 0)))
        return false;
    write(std::span<Element>(static_cast<Element*>(data), buffer.count));
    buffer.buffer->Unlock();
    return true;
}

} // namespace

C3DModel::~C3DModel() = default;

bool C3DModel::CreateGrid(std::uint32_t segments, std::uint32_t rings)
{
    if (segments >= max_mesh_vertices || rings >= max_mesh_vertices)
        return false;
    const std::uint64_t vertex_count = (std::uint64_t(segments) + 1) * (std::uint64_t(rings) + 1);
    if (vertex_count > max_mesh_vertices)
        return false;
    this->segments = segments;
    this->rings = rings;
    buffers = std::make_unique<SMeshBuffers>();
    if (!buffers->Resize(std::uint32_t(vertex_count), segments * rings * 6))
        return false;
    if (segments * rings == 0)
        return true;
    return with_locked<std::uint16_t>(buffers->indices, [&](std::span<std::uint16_t> indices) {
        std::size_t k = 0;
        for (std::uint32_t i = 0; i < rings; ++i)
            for (std::uint32_t j = 0; j < segments; ++j) {
                const auto a = std::uint16_t(i * (segments + 1) + j);
                const auto b = std::uint16_t(a + segments + 1);
                for (std::uint16_t index : {a, std::uint16_t(a + 1), b, std::uint16_t(a + 1), std::uint16_t(b + 1), b})
                    indices[k++] = index;
            }
    });
}

bool C3DModel::CreateSphere(std::uint32_t segments, std::uint32_t rings, float startAngle, float endAngle)
{
    if (!CreateGrid(segments, rings))
        return false;
    return with_locked<EffectMeshVertex>(buffers->vertices, [&](std::span<EffectMeshVertex> vertices) {
        for (std::uint32_t i = 0; i <= rings; ++i) {
            const float phi = startAngle + mesh_half_pi + (endAngle - startAngle) * float(i) / float(rings);
            for (std::uint32_t j = 0; j <= segments; ++j) {
                const float theta = full_turn * float(j) / float(segments) - mesh_half_pi;
                vertices[i * (segments + 1) + j] = {std::cos(theta) * std::cos(phi), std::sin(phi),
                                                    std::sin(theta) * std::cos(phi), colour,
                                                    float(j) / float(segments), float(i) / float(rings)};
            }
        }
    });
}

bool C3DModel::CreateCylinder(std::uint32_t segments, float topRadius, float bottomRadius)
{
    if (!CreateGrid(segments, 1))
        return false;
    return with_locked<EffectMeshVertex>(buffers->vertices, [&](std::span<EffectMeshVertex> vertices) {
        for (std::uint32_t i = 0; i <= 1; ++i) {
            const float radius = topRadius + (bottomRadius - topRadius) * float(i);
            for (std::uint32_t j = 0; j <= segments; ++j) {
                const float theta = full_turn * float(j) / float(segments) - mesh_half_pi;
                vertices[i * (segments + 1) + j] = {std::cos(theta) * radius, float(1 - i), std::sin(theta) * radius,
                                                    colour, float(j) / float(segments), float(i)};
            }
        }
    });
}

bool C3DModel::SetRingColors(const D3DXVECTOR4& from, const D3DXVECTOR4& to, EaseFunction ease)
{
    if (!buffers)
        return false;
    const bool written = with_locked<EffectMeshVertex>(buffers->vertices, [&](std::span<EffectMeshVertex> vertices) {
        for (std::uint32_t i = 0; i <= rings; ++i) {
            const float w = ease(double(i) / double(rings));
            const auto blend = [w](float a, float b) { return a + (b - a) * w; };
            const std::uint32_t ring_colour =
                colour_of({blend(from.x, to.x), blend(from.y, to.y), blend(from.z, to.z), blend(from.w, to.w)});
            for (std::uint32_t j = 0; j <= segments; ++j)
                vertices[i * (segments + 1) + j].diffuse = ring_colour;
        }
    });
    if (written)
        colour = colour_of(from);
    return written;
}

bool C3DModel::SetRingAlpha(std::int32_t fromAlpha, std::int32_t toAlpha, EaseFunction ease)
{
    if (!buffers)
        return false;
    return with_locked<EffectMeshVertex>(buffers->vertices, [&](std::span<EffectMeshVertex> vertices) {
        for (std::uint32_t i = 0; i <= rings; ++i) {
            // Limited before the conversion: an ease far outside 0..1 saturates instead of overflowing.
            const double step = double(ease(double(i) / double(rings))) * double(toAlpha - fromAlpha);
            const std::int32_t alpha =
                fromAlpha + (std::isnan(step) ? 0 : std::int32_t(std::clamp(step, -1024.0, 1024.0)));
            for (std::uint32_t j = 0; j <= segments; ++j) {
                std::uint32_t& diffuse = vertices[i * (segments + 1) + j].diffuse;
                diffuse = with_alpha(diffuse, alpha);
            }
        }
    });
}

bool C3DModel::SetColour(std::uint32_t argb)
{
    if (!buffers)
        return false;
    const bool written = with_locked<EffectMeshVertex>(buffers->vertices, [&](std::span<EffectMeshVertex> vertices) {
        for (EffectMeshVertex& vertex : vertices)
            vertex.diffuse = argb;
    });
    if (written)
        colour = argb;
    return written;
}

bool C3DModel::SetAlpha(std::int32_t alpha)
{
    if (!buffers)
        return false;
    const bool written = with_locked<EffectMeshVertex>(buffers->vertices, [&](std::span<EffectMeshVertex> vertices) {
        for (EffectMeshVertex& vertex : vertices)
            vertex.diffuse = with_alpha(vertex.diffuse, alpha);
    });
    if (written)
        colour = with_alpha(colour, alpha);
    return written;
}

bool C3DModel::Draw()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || !buffers || !buffers->vertices.buffer || !buffers->indices.buffer)
        return false;
    // The vertices carry no normals: unlit.
    D3DStateGuard lighting(D3DRS_LIGHTING, FALSE);
    const SMeshBuffers& mesh = *buffers;
    device->SetIndices(mesh.indices.buffer);
    device->SetStreamSource(0, mesh.vertices.buffer, 0, mesh.vertices.elementSize);
    device->SetFVF(mesh.vertices.format);
    return SUCCEEDED(
        device->DrawIndexedPrimitive(mesh.type, 0, 0, mesh.vertices.count, 0, mesh.indices.count / 3));
}
