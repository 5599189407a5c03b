#pragma once

namespace orvane::d3d {

// Points the fonts at the application's device, 2D depth and mip-map setting, and lets them
// load icon sheets through the texture cache; cleared again when the device goes.
void link_font_environment();
void unlink_font_environment();

} // namespace orvane::d3d
