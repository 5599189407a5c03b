#pragma once
// The last curse: on its own clock running twice as fast as the frames, deep-blue sparks fall in
// to a point, two glows swell there and flames rise around it; then a ring of darkness pulls shut
// three times, a burst of bars, flashes, rings and dark fire goes off and the screen darkens. It
// ends at 6.5 s of its clock (3.25 s of frames).
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CLastCurse : public CCatalogueEffect {
public:
    // The unit is the whole curse's size; phase 1 starts with the flames.
    CLastCurse(std::int32_t phase, const D3DXVECTOR3& position, float unit);

    bool Update(double dt) override;

private:
    // The gathering of (t0, t]: sparks, the glows, the flames and the curse's sounds.
    void gather(double t, double step);
    void spawn_spark() const;
    void spawn_glows() const;
    void spawn_flames(double t, std::uint32_t ticks) const;
    // Every moment of the collapse, the burst and the fade that (t0, t] crosses, in time order.
    void collapse(double t, double step) const;
    void spawn_ring() const;
    void burst() const;

    std::int32_t phase;
    D3DXVECTOR3 position;
    float unit;
};

} // namespace efEffect
