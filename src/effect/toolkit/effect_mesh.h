#pragma once
// A small procedural mesh for effects: a grid of rings by segments, filled as a band of a sphere
// or as a tapered cylinder, with colours and alpha set ring by ring.
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_buffers.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>

class C3DModel {
public:
    C3DModel() = default;
    C3DModel(const C3DModel&) = delete;
    C3DModel& operator=(const C3DModel&) = delete;
    virtual ~C3DModel();

    // (segments + 1) x (rings + 1) vertices, vertex j of ring i at i x (segments + 1) + j, and
    // for each cell the triangles (a, a + 1, b) and (a + 1, b + 1, b) with b = a + segments + 1.
    // False, with nothing made, when the vertices would not fit 16-bit indices or a buffer
    // cannot be made or locked.
    bool CreateGrid(std::uint32_t segments, std::uint32_t rings);
    // The unit sphere between the two angles (0 at the bottom pole), in the model colour.
    bool CreateSphere(std::uint32_t segments, std::uint32_t rings, float startAngle, float endAngle);
    // One band: ring 0 of topRadius at height 1, ring 1 of bottomRadius at height 0; the seam
    // vertex repeated with u 0 and 1.
    bool CreateCylinder(std::uint32_t segments, float topRadius, float bottomRadius);
    // Ring i gets from + (to - from) x ease(i / rings), each channel (r, g, b, a in 0..1) made a
    // byte with rounding; the model colour becomes `from`.
    bool SetRingColors(const D3DXVECTOR4& from, const D3DXVECTOR4& to, EaseFunction ease);
    // Ring i's alpha byte: from + trunc(ease(i / rings) x (to - from)), limited to 0..255.
    bool SetRingAlpha(std::int32_t fromAlpha, std::int32_t toAlpha, EaseFunction ease);
    // Every vertex and the model colour take the colour.
    bool SetColour(std::uint32_t argb);
    // Every vertex and the model colour take the alpha byte (limited to 0..255).
    bool SetAlpha(std::int32_t alpha);
    // An indexed triangle list over the whole grid, with lighting off around it; false when
    // there is no grid or the draw fails.
    bool Draw();
    // Breaks the mesh into one flying, spinning, fading triangle particle per triangle (in the
    // group, textured by name), the positions and uvs taken through the transforms given. False
    // when a buffer cannot be locked.
    bool SpawnMeshShards(const char* textureName, std::int32_t group, const D3DXMATRIX* positionTransform,
                         const D3DXMATRIX* uvTransform, double lifetime, float speed);

    std::unique_ptr<SMeshBuffers> buffers;
    std::uint32_t segments = 0;
    std::uint32_t rings = 0;
    // Written into new vertices.
    std::uint32_t colour = 0xFFFFFFFF;
};
