#pragma once
// The thrust hits of stab and lance blows: two cones of light open around the blow's direction,
// funnels run out along it and four beams shoot from its point. The first thrust comes warm or
// (for the ice thrust) cold with its two sounds; the second red or blue, silent.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

// The colours of one variant: the cones' and beams' start colour, the cones' bottom ring, the
// funnels' start colour and bottom ring, the beams' rings and the beams' circles.
struct thrust_colours_t {
    std::uint32_t flare;
    std::uint32_t flareBottomRgb;
    std::uint32_t funnel;
    std::uint32_t funnelBottomRgb;
    std::uint32_t beamRgb;
    std::uint32_t circle;
};

// What a mesh that cannot be made does: end the thrust only when it is a cone, or whatever it is.
enum class thrust_mesh_failure {
    ends_at_a_cone,
    ends_at_any,
};

class CThrustHit : public CCatalogueEffect {
public:
    // Ends at 0.35 s, or at once when a mesh cannot be made (as the failure rule has it).
    bool Update(double dt) override;

protected:
    // The direction is used as given (not normalised): its length scales how far the funnels run.
    CThrustHit(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, float size, const thrust_colours_t& colours,
               thrust_mesh_failure failure);

private:
    bool open_cones();
    bool send_funnels(double dt) const;
    bool shoot_beams(double dt);

    CEffectAssets assets;
    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float size;
    thrust_colours_t colours;
    thrust_mesh_failure failure;
    std::int32_t beamCount = 0;
    one_shots_t opening;
};

class CHitThrust2 : public CThrustHit {
public:
    // Plays its two sounds at once. A funnel whose mesh cannot be made is left out alone, and so is
    // a beam (it still counts and lays its circle).
    CHitThrust2(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool cold, float size);
};

class CHitThrust3 : public CThrustHit {
public:
    // Silent; any mesh that cannot be made ends it.
    CHitThrust3(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool blue, float scale);
};

} // namespace efEffect
