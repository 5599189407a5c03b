#pragma once

namespace orvane::d3d {

// Seconds on a monotonic clock: when the rasteriser's cached fonts were last used.
double text_clock();

} // namespace orvane::d3d
