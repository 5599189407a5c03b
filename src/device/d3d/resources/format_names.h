#pragma once
// Names of Direct3D formats for log lines and the display settings.
#include "platform/d3d9/d3d9_types.h"

// The format's name without its D3DFMT_ prefix, and its bits per pixel when `bits` is given;
// "Unknown" and 0 for a format not in the table.
const char* D3D_GetFormatName(D3DFORMAT format, UINT* bits = nullptr);
