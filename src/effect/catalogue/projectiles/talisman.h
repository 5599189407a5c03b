#pragma once
// The paper talisman ("fuda") the talisman effects throw: one particle the effect keeps out of
// every batch, ages with its own time, moves and turns, and draws itself unlit in world space.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <cstdint>

namespace efEffect {

enum class talisman_pose {
    // Lying flat on the ground plane.
    flat,
    // Turned to the viewer.
    facing,
};

class CTalisman : public CCatalogueEffect {
public:
    // The kept particle and its draw.
    bool Draw() override;

    const CBillboard* kept_talisman() const { return talisman.get(); }

protected:
    // Registered in layer 2 at the registry's end, with a talisman of the size's height (the
    // picture's aspect kept) that fades in and lives the total time.
    CTalisman(talisman_pose pose, float size, float rotation, std::uint32_t colour, const D3DXVECTOR3& start,
              double totalTime);

    // Ages the talisman with the effect's step, then puts it at the point with the turn.
    void advance(double dt, const D3DXVECTOR3& at, float turn);

private:
    owned_particle_t talisman;
};

// The share of the time passed, held at 1; 1 for a time of 0 or less.
double talisman_share(double t, double whole);

} // namespace efEffect
