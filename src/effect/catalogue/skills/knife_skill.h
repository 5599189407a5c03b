#pragma once
// The flash of a thrown or swung knife: three thin stretched flashes 0.04 s apart along a
// rotation, each widening to the knife's width while its height shrinks to nothing; and the
// shares of a caller colour's alpha the knife recipes derive their colours from.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// The colour's red, green and blue with alpha trunc(A / 2), 3 trunc(A / 5) and 4 trunc(A / 5).
std::uint32_t with_half_alpha(std::uint32_t colour);
std::uint32_t with_three_fifths_alpha(std::uint32_t colour);
std::uint32_t with_four_fifths_alpha(std::uint32_t colour);
// The colour's red, green and blue with alpha floor(3A / 4).
std::uint32_t with_three_quarter_alpha(std::uint32_t colour);

class CKnifeSkill : public CCatalogueEffect {
public:
    // Group 16; registers itself. Each flash starts W / 20 x stretch high.
    CKnifeSkill(const D3DXVECTOR3& position, std::uint32_t colour, float rotation, float stretch, float width);

    // A flash for each 0.04 s tick of the frame (none in the first update); ends at once with the
    // third, a long frame making only the flashes still owed.
    bool Update(double dt) override;

    std::int32_t FlashesMade() const { return count; }

private:
    void Flash() const;

    D3DXVECTOR3 position;
    float width;
    std::uint32_t colour;
    float rotation;
    float stretch;
    std::int32_t count = 0;
};

} // namespace efEffect
