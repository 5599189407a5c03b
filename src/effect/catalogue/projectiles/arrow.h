#pragma once
// The arrow and the light bolt: a projectile flying from its start over an apex to its target in
// its flight time, along the two halves of the thrown objects' flight. The orange form flies the
// spinning mesh "arrow01", the blue one light alone. Either may trail a beam with two glowing head
// sprites, throw streaks and rings off its path, shed glows at its tip, play launch sounds by its
// shot level and, for hit levels 1 to 3 of an arc, set off a growing set of impacts on arrival.
#include "effect/catalogue/elements/headed_trail.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/flight_path.h"

#include <cstdint>
#include <memory>

namespace efEffect {

class CArrow : public CCatalogueEffect {
public:
    // Registered in group 5 with a beam (width above 0) or a shot level, in group 0 otherwise.
    // Shot levels 1 to 3 are the straight shots; hit levels count only at shot level 0. A flight
    // time of 0 or less, or not a number, puts the arrow on its target in its first update.
    CArrow(const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& target, float size,
           float trailWidth, float sparkSize, std::int32_t shotLevel, std::int32_t hitLevel, bool blue,
           double flightTime);

    // Ends when its beam has finished or a fifth of a second after arriving.
    bool Update(double dt) override;
    // The beam, the mesh (unlit) and the carried glow (without the depth test).
    bool Draw() override;

    const D3DXMATRIX& world_matrix() const { return world; }
    const CEffectBeam* trail() const { return beam.get(); }
    const D3DObject* mesh() const { return model.get(); }
    // The glow the orange shots carry at their tip; null for the others.
    const CBillboard* tip_glow() const { return glow.get(); }

private:
    // The share of the flight at a time: 1 from the arrival on.
    float share(double time) const;
    void play_launch_sounds() const;
    void set_off_impacts() const;
    void add_trail_points(double dt);

    held_model_t model;
    double flightTime;
    flight_path_t path;
    flight_pose_t pose;
    float size;
    float trailWidth;
    float sparkSize;
    bool blue;
    std::int32_t shotLevel;
    std::int32_t hitLevel;
    std::unique_ptr<CEffectBeam> beam;
    owned_particle_t glow;
    D3DXMATRIX world;
    one_shots_t moments;
};

} // namespace efEffect
