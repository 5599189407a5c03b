#pragma once
#include "platform/d3d9/resources.h"
#include "platform/d3dx/image.h"

#include <string>

// Saves the rectangle (the whole surface without one) of a surface to a file. Colour formats
// are written opaque, as pictures of the screen should be; DDS keeps 32-bit BGRA with alpha.
HRESULT D3DXSaveSurfaceToFileW(const char16_t* path, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface,
                               const void* palette, const RECT* rect);

// The same image file, encoded into `encoded` instead of written.
HRESULT D3DXSaveSurfaceToMemory(std::string& encoded, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface,
                                const RECT* rect);
