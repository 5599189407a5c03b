#pragma once
// A thrown weapon drawn as an animated strip: it rises from the thrower to a hang point, hangs
// there and is hurled at the target. The effect keeps the weapon's sprite, moves it along the
// three legs, draws it itself (unlit), fires launch rings when it is hurled and may trail fire
// smoke and end in a fire burst or an impact.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/pattern/timeline.h"

#include <cstdint>

namespace efEffect {

class CFireSpear : public CCatalogueEffect {
public:
    // Registered in layer 2 at the registry's end. A fire time below 0 means no fire trail; a burst
    // size of 0 (or below) no end burst. The legs take rise, hang and flight seconds.
    CFireSpear(const char* texture, const D3DXVECTOR3& thrower, const D3DXVECTOR3& hangPoint,
               const D3DXVECTOR3& target, float size, float burstSize, std::int32_t launchCount, double riseTime,
               double hangTime, double flightTime, double fireTime);

    // False in the update that reaches the target (its end burst made there).
    bool Update(double dt) override;
    // The sprite unlit, in world space.
    bool Draw() override;

    // The point of the path at the share u of the whole time (0..1).
    D3DXVECTOR3 path_point(double u) const;
    const D3DXVECTOR3& heading() const { return direction; }
    const D3DXVECTOR3& hang_point() const { return hangPoint; }
    float weapon_size() const { return size; }
    double total_time() const { return totalTime; }
    const CBillboard* kept_sprite() const { return sprite.get(); }

private:
    void trail(double t, double dt, double u) const;
    void launch() const;
    void end_burst() const;

    double totalTime;
    double launchTime;
    double fireTime;
    float riseFraction;
    float launchFraction;
    D3DXVECTOR3 thrower;
    D3DXVECTOR3 hangPoint;
    D3DXVECTOR3 target;
    D3DXVECTOR3 direction;
    float size;
    float burstSize;
    std::int32_t launchCount;
    one_shots_t events;
    owned_particle_t sprite;
};

// The shock flash where the spear is hurled, along its heading, after the delay.
void SpawnSpearLaunchRings(const CFireSpear& spear, double delay, std::uint32_t colour);

// A quick throw of one spear or sword (0.6 s, no rings, no burst).
void SpawnThrownSpear(const char* texture, const D3DXVECTOR3& thrower, const D3DXVECTOR3& target);

} // namespace efEffect
