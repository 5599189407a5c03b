#pragma once
// Pre-transformed vertices of 2D drawing, in screen pixels.
#include "platform/d3d9/d3d9_types.h"

// A coloured corner without texture coordinates.
struct CVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
};
static_assert(sizeof(CVertex) == 20);

struct TVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
    float tu, tv;
};
static_assert(sizeof(TVertex) == 28);

struct TVertex2 {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
    float tu, tv;
    float tu2, tv2;
};
static_assert(sizeof(TVertex2) == 36);

inline constexpr DWORD TVERTEX_FVF = 0x144;  // XYZRHW | DIFFUSE | TEX1
inline constexpr DWORD TVERTEX2_FVF = 0x244; // XYZRHW | DIFFUSE | TEX2
