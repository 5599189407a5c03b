#pragma once
// Textures made from image files held in memory, as D3DX makes them: the image's own size and
// format unless others are asked for, a full mip chain by default, smaller levels box-filtered.
#include "platform/d3d9/device.h"
#include "platform/d3dx/image.h"

inline constexpr UINT D3DX_DEFAULT = 0xFFFFFFFFu;
inline constexpr DWORD D3DX_FILTER_NONE = 1;
inline constexpr DWORD D3DX_FILTER_LINEAR = 3;

struct D3DXIMAGE_INFO {
    UINT Width;
    UINT Height;
    UINT Depth;
    UINT MipLevels;
    D3DFORMAT Format;
    D3DRESOURCETYPE ResourceType;
    D3DXIMAGE_FILEFORMAT ImageFileFormat;
};

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, UINT size, D3DXIMAGE_INFO* info);

// `filter` and `mip_filter` pick nothing here: every resampling averages the source texels a
// destination texel covers. A colour key is not supported (the program passes 0).
HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, UINT size, UINT width,
                                            UINT height, UINT mip_levels, DWORD usage, D3DFORMAT format,
                                            D3DPOOL pool, DWORD filter, DWORD mip_filter, D3DCOLOR color_key,
                                            D3DXIMAGE_INFO* info, void* palette, IDirect3DTexture9** texture);

// As above for a cube map; an image that is not a cube map is refused.
HRESULT D3DXCreateCubeTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, UINT size, UINT edge,
                                                UINT mip_levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                                DWORD filter, DWORD mip_filter, D3DCOLOR color_key,
                                                D3DXIMAGE_INFO* info, void* palette,
                                                IDirect3DCubeTexture9** texture);
