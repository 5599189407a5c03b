#pragma once

// The text rasteriser's run time: started once by start-up, shut down at exit after the
// fonts have been released.
bool D3D_StartupGdiplus();
void D3D_ShutdownGdiplus();

namespace orvane::d3d {

bool gdiplus_running();
// The logged name of a rasteriser status ("Ok", "Font Family Not Found", ...).
const char* gdiplus_status_text(int status);

} // namespace orvane::d3d
