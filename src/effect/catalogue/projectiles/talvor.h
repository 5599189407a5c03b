#pragma once
// The Talvor beam: a glowing ribbon whose head runs from a start point to a target in a given
// time, shedding falling sparks; the beam and its head glow fade out behind it after it arrives.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

class CEffectBeam;

namespace efEffect {

// The beam's colours of a variant: 1 red, 4 yellow, 5 violet, 7 blue, any other green.
struct talvor_colours_t {
    std::uint32_t beam;
    std::uint32_t headGlow;
    std::uint32_t spark;
};
talvor_colours_t talvor_colours(std::int32_t variant);

class CTalvor : public CCatalogueEffect {
public:
    // Waits the delay before its first update; a travel time of 0 or less arrives at once.
    CTalvor(const D3DXVECTOR3& start, const D3DXVECTOR3& target, double pointLifetime, double travelTime,
            float widthFactor, std::int32_t variant, double delay);

    // Lays the beam with its head glow in the first update, moves the head and adds it to the
    // beam, and sheds at most one spark a frame, 45 a second; false in the update that arrives.
    bool Update(double dt) override;

    // The beam this effect drives (registered on its own and outliving it); null before the first
    // update.
    const CEffectBeam* Beam() const { return beam; }

private:
    void lay_beam(const talvor_colours_t& colours);
    // The head glow lives on for the point lifetime from now and fades over it.
    void arrive();
    void shed_spark(std::uint32_t colour) const;

    bool arrived = false;
    double pointLifetime;
    double travelTime;
    D3DXVECTOR3 head;
    D3DXVECTOR3 start;
    D3DXVECTOR3 target;
    float widthFactor;
    std::int32_t variant;
    CEffectBeam* beam = nullptr;
};

// Two beams of the variant's colours from the position to the target in the travel time, three
// hit rings and shine flashes 0.07 s apart at the start, and the element impact at the target when
// the beams arrive.
void SpawnTalvor_400(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float scale, std::int32_t variant,
                     double travelTime);

// The rain form: thirty pairs of short red beams 0.075 s apart striking random points of a disc
// of radius 20, each point first glowing on the ground for a second and bursting into an
// explosion as the beams arrive.
void SpawnTalvor(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
