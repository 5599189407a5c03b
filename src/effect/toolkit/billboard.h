#pragma once
// Particles: single quads (or triangles) that live a fixed time while tweens change their
// position, size, pivot, rotation, colour, alpha and texture rectangle. A particle is not an
// effect: `register_effect_primitive` hands it to the vertex batch of its draw group, which
// ages, updates, batches, draws and deletes it.
#include "effect/registry/effect.h"
#include "effect/toolkit/tween.h"

#include <cstddef>
#include <cstdint>

class D3DTexture;

struct SBillboardDesc {
    SBillboardDesc() = default;
    // Both pivots 0.
    SBillboardDesc(const D3DXVECTOR3& position, float width, float height, float rotation, std::uint32_t colour,
                   const D3DXVECTOR4& uv);

    // World position of the anchor; for a screen-space C2DPlane pixels (y down) and the depth.
    D3DXVECTOR3 position;
    // Half the width (x) and half the height (y): world units, pixels for a C2DPlane.
    D3DXVECTOR2 size;
    // Where the anchor lies across (x: -1 left, 0 centre, +1 right) and along the quad (y: -1 top).
    D3DXVECTOR2 pivot;
    // Radians: clockwise on screen for screen quads; the spin of primitives and triangles.
    float rotation = 0;
    std::uint32_t colour = 0;
    // uLeft, vTop, uRight, vBottom as fractions of the image.
    D3DXVECTOR4 uv;
};

// Pre-transformed screen vertex (format 452).
struct BillboardVertex {
    float x, y, z, rhw;
    std::uint32_t diffuse;
    // Its alpha is the fog factor.
    std::uint32_t specular;
    float u, v;
};
static_assert(sizeof(BillboardVertex) == 32);

// World-space vertex (format 450).
struct PrimitiveVertex {
    float x, y, z;
    std::uint32_t diffuse;
    std::uint32_t specular;
    float u, v;
};
static_assert(sizeof(PrimitiveVertex) == 28);

inline constexpr DWORD billboard_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX1;
inline constexpr DWORD primitive_fvf = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX1;

// Flag bits of a particle (as an effect's).
inline constexpr std::uint32_t particle_registered = effect_registered;
inline constexpr std::uint32_t particle_started = effect_started;
inline constexpr std::uint32_t particle_owner_held = effect_owner_held;

// Hold-mask bits: tweens that go on after the lifetime.
namespace particle_hold {
inline constexpr std::uint32_t position = 0x2;
inline constexpr std::uint32_t size = 0x4;
inline constexpr std::uint32_t pivot = 0x8;
inline constexpr std::uint32_t rotation = 0x10;
inline constexpr std::uint32_t colour = 0x20;
inline constexpr std::uint32_t alpha = 0x40;
inline constexpr std::uint32_t uv = 0x80;
inline constexpr std::uint32_t all = 0xFE;
} // namespace particle_hold

// Draw groups that have a vertex batch.
inline constexpr std::int32_t particle_group_count = 16;
// The group whose colours are premultiplied by their alpha.
inline constexpr std::int32_t premultiplied_group = 6;

// A screen-facing quad at a projected world position; its size shrinks with distance.
class CBillboard {
public:
    // Copies the descriptor into initial and current; not yet in a batch.
    CBillboard(const SBillboardDesc& desc, double lifetime, std::int32_t group);
    // A plain billboard with every field of `source`'s billboard part, tweens included; it holds a
    // texture reference of its own.
    CBillboard(const CBillboard& source);
    CBillboard& operator=(const CBillboard&) = delete;
    // Releases the texture reference.
    virtual ~CBillboard();
    // Particles of every kind live in recycled storage (particle_storage.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* storage, std::size_t size);

    // The batch has already added the step to age. False: finished.
    virtual bool Update(double dt);
    // Draws the particle alone, outside any batch; false when nothing was visible.
    virtual bool Draw();
    // Writes the vertices and answers how many (4, or 0 when not visible this frame).
    virtual int BuildVertices(void* out);
    virtual DWORD GetFVF() const { return billboard_fvf; }
    virtual UINT GetStride() const { return sizeof(BillboardVertex); }
    // Left, top, right, bottom from the current values, unprojected.
    virtual effect_screen_rect_t& GetScreenRect(effect_screen_rect_t& out) const;

    std::int32_t index = -1;
    std::int32_t group;
    SBillboardDesc initial;
    double lifetime;
    float initialAlpha;
    std::uint32_t flags = 0;
    std::int32_t updateMask;
    std::int32_t drawMask = 1;
    // Negative: a start delay still to run.
    double age = 0.0;
    double timeScale = 1.0;
    // One reference; null draws untextured.
    D3DTexture* texture = nullptr;
    bool depthTest = true;
    SBillboardDesc current;
    SVector3Tween positionTween;
    SVector2Tween sizeTween;
    SVector2Tween pivotTween;
    SFloatTween rotationTween;
    // Over R, G, B, A in 0..1.
    SVector4Tween colorTween;
    SFloatTween alphaTween;
    SVector4Tween uvTween;
    std::uint32_t holdMask = 0;

protected:
    // Draws the vertices BuildVertices writes as `count` primitives of `type`.
    bool DrawAlone(D3DPRIMITIVETYPE type, UINT count);
    // The colour a vertex carries: premultiplied in its group.
    std::uint32_t VertexColour(std::uint32_t argb) const;
    // The current texture rectangle scaled to the image inside the texture.
    D3DXVECTOR4 TextureRect() const;

private:
    // Runs the tweens of the bits given; answers those bits whose interpolator answered true
    // (a colour or alpha slot that keeps its value is skipped and keeps its bit).
    std::uint32_t RunTweens(std::uint32_t which);
};

// Gives a particle to the vertex batch of its group (made on demand) unless it is already in one.
// Null in, null out; a particle of a group without a batch (outside 0-15) is deleted, unless its
// owner holds it, and null answered.
CBillboard* register_effect_primitive(CBillboard* particle);
// Registers, then loads the texture by name into the registered particle.
CBillboard* RegisterPrimitiveTextured(const char* textureName, CBillboard* particle);
