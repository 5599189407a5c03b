#pragma once
#include "platform/d3d9/device.h"
#include "platform/d3d9/present_parameters.h"

namespace orvane::test {

// The device the tests draw on: a windowed A8R8G8B8 back buffer with a D24S8 depth-stencil.
inline D3DPRESENT_PARAMETERS test_present_parameters(UINT width, UINT height)
{
    return platform::d3d9::make_present_parameters({.width = width, .height = height, .format = D3DFMT_A8R8G8B8});
}

} // namespace orvane::test
