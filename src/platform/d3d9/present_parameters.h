#pragma once
// Present parameters as this program makes its devices: one discarded back buffer, with the few
// fields that differ between the game's device, the tests' and the benchmarks' chosen here.
#include "platform/d3d9/d3d9_types.h"

namespace orvane::platform::d3d9 {

struct present_choice_t {
    UINT width = 0;
    UINT height = 0;
    D3DFORMAT format = D3DFMT_X8R8G8B8;
    bool depth_stencil = true; // a D24S8 depth-stencil made with the back buffer
    UINT interval = D3DPRESENT_INTERVAL_ONE;
    HWND window = nullptr; // null: the focus window
    bool windowed = true;
};

D3DPRESENT_PARAMETERS make_present_parameters(const present_choice_t& choice);

} // namespace orvane::platform::d3d9
