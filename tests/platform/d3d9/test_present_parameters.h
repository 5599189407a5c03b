#pragma once
#include "platform/d3d9/device.h"

namespace orvane::test {

// The device the tests draw on: a windowed A8R8G8B8 back buffer with a D24S8 depth-stencil.
inline D3DPRESENT_PARAMETERS test_present_parameters(UINT width, UINT height)
{
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = width;
    params.BackBufferHeight = height;
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    params.Windowed = TRUE;
    params.EnableAutoDepthStencil = TRUE;
    params.AutoDepthStencilFormat = D3DFMT_D24S8;
    return params;
}

} // namespace orvane::test
