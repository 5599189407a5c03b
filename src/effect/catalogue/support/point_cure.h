#pragma once
// The cure mark on one point: small wind swirls spin about random axes for 0.3 s, then at 0.4 s
// a puff of balls and a big diagonal cross (the full form adds an upright cross and a ring) end it.
#include "effect/catalogue/pattern/anchored_effect.h"

namespace efEffect {

class CPointCure : public CAnchoredEffect {
public:
    // The size is the unit of the swirls, balls and crosses; the cross scale sizes only the crosses
    // and the ring.
    CPointCure(const D3DXVECTOR3& position, float size, std::uint32_t colour, bool full, float crossScale);

    // The low byte becomes the colour's alpha; red, green and blue stay.
    void SetActive(std::int32_t value) override;
    bool Update(double dt) override;

private:
    void swirl() const;
    void finish() const;
    void puff() const;
    // One big cross at that turn: it grows and shrinks back while it fades.
    void big_cross(float rotation) const;
    void ring() const;

    float size;
    std::uint32_t colour;
    bool full;
    float crossScale;
};

} // namespace efEffect
