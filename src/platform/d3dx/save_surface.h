#pragma once
#include "platform/d3d9/resources.h"

// Image file formats, numbered as D3DX numbers them.
enum D3DXIMAGE_FILEFORMAT : DWORD {
    D3DXIFF_BMP = 0,
    D3DXIFF_JPG = 1,
    D3DXIFF_TGA = 2,
    D3DXIFF_PNG = 3,
    D3DXIFF_DDS = 4,
    D3DXIFF_PPM = 5,
    D3DXIFF_DIB = 6,
};

// Saves the rectangle (the whole surface without one) of a surface to a file. Colour formats
// are written opaque, as pictures of the screen should be; DDS keeps 32-bit BGRA with alpha.
HRESULT D3DXSaveSurfaceToFileW(const char16_t* path, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface,
                               const void* palette, const RECT* rect);
