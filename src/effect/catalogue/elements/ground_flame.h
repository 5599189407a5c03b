#pragma once
// A ground flame: a row of flame columns springing up one after another, 0.1 s apart, each a step
// further along x. Every column is a flame emitter with two wind swirls and a sound (and in the
// upper variant a rising light column); a hidden rectangle per column, growing with it, stands
// for the column in the screen rectangles.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <cstdint>

namespace efEffect {

class CGroundFlame : public CCatalogueEffect {
public:
    // Left unregistered: the holder of the pointer registers it.
    CGroundFlame(const D3DXVECTOR3& position, float step, float scale, std::uint32_t colour, std::uint32_t count,
                 bool upper, double startTime);

    bool Update(double dt) override;
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    void make_column();

    D3DXVECTOR3 position;
    float step;
    float scale;
    std::uint32_t colour;
    std::uint32_t index = 0;
    std::uint32_t count;
    bool upper;
    owned_particles_t rectangles;
};

// From the request: its position, scale and start time; |trunc(value1)| columns, each the
// request's direction times 1.5 scale further along x (backwards for a negative value1).
CGroundFlame* SpawnGroundFlame(const SEffectRequest& request, std::uint32_t colour, bool upper);

} // namespace efEffect
