#pragma once
// The world's end: light gathers into the target, glows swell and rays sweep up from below, three
// rings implode, a wide flash streaks across the field and a full-screen fade closes it. Its own
// clock runs at twice the frame time, so its 6.5 s timeline plays in 3.25 s; the lifetimes and
// delays of what it makes are real seconds.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CWorldEnd : public CCatalogueEffect {
public:
    // Only the red, green and blue of the two colours are used; plays "ef075" and "ef104".
    CWorldEnd(const D3DXVECTOR3& position, std::uint32_t mainColour, std::uint32_t flashColour, float scale);

    // Until the effect time 3.0 the gathering (rays from 1.0); after it one event per update at
    // most: a ring at 3.8, 4.0 or 4.2, the flash at 4.5, the screen fade at 5.5; false from 6.5.
    bool Update(double dt) override;

    std::int32_t Phase() const { return phase; }

private:
    bool gather(double t, double step);
    bool finish(double t, double step) const;
    void gathering_light() const;
    void glows() const;
    void ray(float length, bool odd) const;
    void imploding_ring() const;
    void flash() const;

    std::int32_t phase = 0;
    D3DXVECTOR3 position;
    float scale;
    std::uint32_t mainColour;
    std::uint32_t flashColour;
};

} // namespace efEffect
