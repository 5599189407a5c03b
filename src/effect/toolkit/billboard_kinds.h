#pragma once
// The particle kinds beside the plain billboard: after-images, sprite sheets, screen-space
// planes, world-space triangles and world-space quads with their own orientation.
#include "effect/toolkit/billboard.h"

// A billboard that leaves still copies of itself behind at a fixed interval.
class CBBAfter : public CBillboard {
public:
    CBBAfter(const SBillboardDesc& desc, std::int32_t group, double lifetime);

    // The base update, then an after-image whenever age crossed a multiple of the interval.
    bool Update(double dt) override;
    // A plain copy with the after-image lifetime, its own texture reference, hold mask 0 and age
    // 0, registered in the same batch with its position frozen where this one is now.
    bool SpawnAfterImage();

    // Seconds; 0 turns after-images off.
    double afterImageInterval = 0.1;
    double afterImageLifetime;
};

// The sheet record of the sprite kinds.
struct SSpriteAnim {
    // 1 loop; 2 hold the last frame; other values show frame 0 once the pass has ended.
    std::int32_t mode = 0;
    // Seconds for one pass over the frames.
    double duration = 0.0;
    // One cell as a fraction of the sheet.
    float cellWidth = 0, cellHeight = 0;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::uint32_t frameCount = 0;
    // The cell of frame 0.
    std::uint32_t firstFrame = 0;
    // Null counts as linear.
    EaseFunction ease = nullptr;
};

// The cell rectangle (fractions of the sheet) the animation shows at that age; empty for a sheet
// without frames or columns.
D3DXVECTOR4 SpriteAnimFrameRect(const SSpriteAnim& anim, double age);

// A billboard whose texture rectangle steps through the cells of a sprite sheet. A sheet of no
// frames shows nothing.
class CBBSprite : public CBillboard {
public:
    using CBillboard::CBillboard;

    bool Update(double dt) override;
    int BuildVertices(void* out) override;

    SSpriteAnim anim;
};

// A quad in screen pixels, or at a projected position with a size in pixels; no fog.
class C2DPlane : public CBillboard {
public:
    using CBillboard::CBillboard;

    int BuildVertices(void* out) override;

    bool projected = false;
};

// One world-space triangle with its own corners (relative to the position), corner colours
// (their alpha scaled by the current alpha) and texture offsets from (uLeft, vTop).
class CTriangle : public CBillboard {
public:
    using CBillboard::CBillboard;

    // One triangle as a list.
    bool Draw() override;
    // The three corners and the third again; nothing when any corner is behind the near plane.
    int BuildVertices(void* out) override;

    D3DXVECTOR3 corners[3];
    D3DXVECTOR2 uvOffsets[3];
    std::uint32_t colors[3] = {0, 0, 0};
    bool tiltToAxis = false;
    D3DXVECTOR3 axis{0, 1, 0};
};

// A world-space quad in its own XZ plane (facing +Y): lying flat, tilted onto the axis, spun
// about it, or turned about the axis towards the camera. Drawn with the device's transforms.
class CPrimitive : public CBillboard {
public:
    CPrimitive(const SBillboardDesc& desc, std::int32_t group, bool tiltToAxis, const D3DXVECTOR3& axis,
               double lifetime);

    int BuildVertices(void* out) override;
    DWORD GetFVF() const override { return primitive_fvf; }
    UINT GetStride() const override { return sizeof(PrimitiveVertex); }

    D3DXVECTOR3 axis;
    bool tiltToAxis;
    bool faceCamera = false;
};

// A primitive whose texture rectangle steps through a sprite sheet.
class CPRSprite : public CPrimitive {
public:
    using CPrimitive::CPrimitive;

    bool Update(double dt) override;
    int BuildVertices(void* out) override;

    SSpriteAnim anim;
};
