#pragma once
// The thrown object of a battle (arrow, kunai, shuriken, rock or a flat picture): it flies from the
// launch point over the apex to the target in its flight time, turned along its flight and
// spinning, and bursts on arrival (kinds 2 and 7) or rests there a moment. Kinds 0 to 5 draw a
// model of their own, kind 1 and the pictures (6 to 9) a kept sprite.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/flight_path.h"

namespace efEffect {

class CProjectile : public CCatalogueEffect {
public:
    CProjectile(std::int32_t kind, const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& end,
                float scale, double flightTime);
    // An arrow (kind 0) whose model the caller loaded: the object takes over that reference.
    CProjectile(const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& end, float scale,
                double flightTime, D3DObject* model);

    bool Update(double dt) override;
    bool Draw() override;

    // Where Draw puts the model and the sprite, as the last update left it.
    const D3DXMATRIX& world_matrix() const { return world; }

private:
    void play_launch_sounds() const;
    void burst() const;
    void spawn_trail(const D3DXVECTOR3& direction) const;

    std::int32_t kind;
    double flightTime;
    flight_path_t path;
    flight_pose_t pose;
    D3DXMATRIX world;
    one_shots_t launched;
    // Kept, never registered nor advanced: drawn by Draw alone.
    owned_particle_t sprite;
    held_model_t model;
};

// How a kind of projectile is turned, spun, scaled and shifted along its flight.
flight_pose_t projectile_pose(std::int32_t kind, float scale, double flightTime);

// The magic arrow: kind 1 flying straight from the start to the end.
void SpawnProjectile_68(const D3DXVECTOR3& start, const D3DXVECTOR3& end, float scale, double flightTime);

} // namespace efEffect
