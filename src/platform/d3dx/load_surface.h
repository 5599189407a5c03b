#pragma once
// Surface loading as D3DX does it: copies between surfaces and image files decoded into one,
// converting the format and scaling where the rectangles differ. Palettes and colour keys are
// not supported (the program passes none).
#include "platform/d3d9/resources.h"
#include "platform/d3dx/texture_from_file.h"

HRESULT D3DXLoadSurfaceFromSurface(IDirect3DSurface9* dest, const void* dest_palette, const RECT* dest_rect,
                                   IDirect3DSurface9* source, const void* source_palette, const RECT* source_rect,
                                   DWORD filter, D3DCOLOR color_key);

HRESULT D3DXLoadSurfaceFromFileInMemory(IDirect3DSurface9* dest, const void* dest_palette, const RECT* dest_rect,
                                        const void* data, UINT size, const RECT* source_rect, DWORD filter,
                                        D3DCOLOR color_key, D3DXIMAGE_INFO* info);
