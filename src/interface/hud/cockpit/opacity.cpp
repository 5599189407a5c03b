#include "interface/hud/cockpit/opacity.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

D3DCOLOR apply_opacity(const graphic::context_t& pass, D3DCOLOR colour, double opacity)
{
    const double f = opacity * pass.alpha;
    if (f == 1.0)
        return colour;
    // Clamped in double: a NaN or huge product must not reach the integer conversion.
    const double product = std::trunc(double(colour >> 24) * f);
    const double alpha = product > 0 ? std::min(product, 255.0) : 0.0;
    return (D3DCOLOR(alpha) << 24) | (colour & 0x00FFFFFFu);
}

} // namespace orvane::Interface
