#pragma once
// What the Direct3D wrappers share: their failure lines and the format fallback chain.
#include "platform/d3d9/d3d9_types.h"

struct D3DApp;

namespace orvane::d3d {

// "method: error text" and "method: error text \"name\"".
void log_failure(const char* method, HRESULT result);
void log_failure(const char* method, HRESULT result, const char* name);

// The given format, or the next one down the chain the device takes for the resource type:
// A8R8G8B8 -> A4R4G4B4, X8R8G8B8 -> R5G6B5, R5G6B5 -> none, any other -> X8R8G8B8.
HRESULT supported_format(const D3DApp& app, D3DRESOURCETYPE type, D3DFORMAT& format);

} // namespace orvane::d3d
