#pragma once

namespace orvane::core {

// The width of the configured screen over its height (16/9 until display settings apply a
// size). Fields widen their view on narrower screens.
inline double& display_aspect()
{
    static double aspect = 16.0 / 9.0;
    return aspect;
}

} // namespace orvane::core
