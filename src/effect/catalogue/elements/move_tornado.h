#pragma once
// A slim whirlwind of tilted wind swirls over a point that may drift along x over its life. It keeps
// a hidden billboard following its extent, so it reports a screen rectangle while it lives; it
// draws nothing itself.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

namespace efEffect {

class CMoveTornado : public CCatalogueEffect {
public:
    // Lives 15 / speed seconds from its start time (negative waits); the travel factor times 15 is
    // how far everything drifts along +x over its life. The swirls start at once.
    CMoveTornado(const D3DXVECTOR3& position, float travelFactor, float size, double speed, double startTime);

    // Ends with its hidden billboard.
    bool Update(double dt) override;
    // The central 60 % of the hidden billboard's rectangle; nothing without it.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    std::uint32_t colour = 0xA06464C8u;
    owned_particle_t main;
};

// A wind swirl facing along an axis tipped towards -z, circling the centre once a second while it
// spins twice a second, shrinks to the end size and drifts by the travel along x; no depth test.
// False when refused.
bool SpawnTornadoSwirlPiece(const D3DXVECTOR3& centre, float size, float endSize, float orbitRadius, float startAngle,
                            float travel, double lifetime);

} // namespace efEffect
