#include "platform/d3d9/vertex_format.h"

namespace orvane::platform::d3d9 {

namespace {

BYTE texcoord_type(DWORD fvf, DWORD set)
{
    switch ((fvf >> (16 + set * 2)) & 3) {
    case D3DFVF_TEXTUREFORMAT1:
        return D3DDECLTYPE_FLOAT1;
    case D3DFVF_TEXTUREFORMAT3:
        return D3DDECLTYPE_FLOAT3;
    case D3DFVF_TEXTUREFORMAT4:
        return D3DDECLTYPE_FLOAT4;
    default:
        return D3DDECLTYPE_FLOAT2;
    }
}

} // namespace

UINT element_size(BYTE type)
{
    switch (type) {
    case D3DDECLTYPE_FLOAT1:
    case D3DDECLTYPE_D3DCOLOR:
    case D3DDECLTYPE_UBYTE4:
    case D3DDECLTYPE_UBYTE4N:
    case D3DDECLTYPE_SHORT2:
    case D3DDECLTYPE_SHORT2N:
    case D3DDECLTYPE_USHORT2N:
    case D3DDECLTYPE_FLOAT16_2:
        return 4;
    case D3DDECLTYPE_FLOAT2:
    case D3DDECLTYPE_SHORT4:
    case D3DDECLTYPE_SHORT4N:
    case D3DDECLTYPE_USHORT4N:
    case D3DDECLTYPE_FLOAT16_4:
        return 8;
    case D3DDECLTYPE_FLOAT3:
        return 12;
    case D3DDECLTYPE_FLOAT4:
        return 16;
    default:
        return 0;
    }
}

std::optional<std::vector<D3DVERTEXELEMENT9>> fvf_elements(DWORD fvf)
{
    std::vector<D3DVERTEXELEMENT9> elements;
    WORD offset = 0;
    auto add = [&](BYTE type, BYTE usage, BYTE index) {
        elements.push_back({0, offset, type, D3DDECLMETHOD_DEFAULT, usage, index});
        offset = static_cast<WORD>(offset + element_size(type));
    };

    const DWORD position = fvf & D3DFVF_POSITION_MASK;
    if (position == D3DFVF_XYZRHW) {
        add(D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_POSITIONT, 0);
    } else if (position == D3DFVF_XYZ || (position >= D3DFVF_XYZB1 && position <= D3DFVF_XYZB5)) {
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_POSITION, 0);
        // Blend weights are carried (the stride must be right) but not evaluated.
        const DWORD weights = position == D3DFVF_XYZ ? 0 : (position - D3DFVF_XYZRHW) / 2;
        if (weights > 0)
            add(static_cast<BYTE>(D3DDECLTYPE_FLOAT1 + weights - 1), D3DDECLUSAGE_BLENDWEIGHT, 0);
    } else {
        return std::nullopt;
    }
    if (fvf & D3DFVF_NORMAL)
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_NORMAL, 0);
    if (fvf & D3DFVF_PSIZE)
        add(D3DDECLTYPE_FLOAT1, D3DDECLUSAGE_PSIZE, 0);
    if (fvf & D3DFVF_DIFFUSE)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 0);
    if (fvf & D3DFVF_SPECULAR)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 1);
    const DWORD sets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    if (sets > 8)
        return std::nullopt;
    for (DWORD set = 0; set < sets; ++set)
        add(texcoord_type(fvf, set), D3DDECLUSAGE_TEXCOORD, static_cast<BYTE>(set));
    return elements;
}

UINT fvf_stride(DWORD fvf)
{
    const auto elements = fvf_elements(fvf);
    if (!elements || elements->empty())
        return 0;
    const D3DVERTEXELEMENT9& last = elements->back();
    return last.Offset + element_size(last.Type);
}

UINT vertices_for_primitives(D3DPRIMITIVETYPE type, UINT primitive_count)
{
    switch (type) {
    case D3DPT_POINTLIST:
        return primitive_count;
    case D3DPT_LINELIST:
        return primitive_count * 2;
    case D3DPT_LINESTRIP:
        return primitive_count + 1;
    case D3DPT_TRIANGLELIST:
        return primitive_count * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
        return primitive_count + 2;
    default:
        return 0;
    }
}

} // namespace orvane::platform::d3d9
