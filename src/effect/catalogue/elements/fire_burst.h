#pragma once
// The fire burst: a fire bolt flies from a point down toward the ground and bursts into a star of
// eight bolts with a ring flash where it ends. Every bolt is a fire trail on a straight path whose
// hidden head the burst owns and moves; fire puffs drop along every live bolt.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <cstdint>
#include <vector>

namespace efEffect {

// One straight bolt of `length` along `angle` (radians in the upright plane) over its lifetime:
// its registered smoke trail, and its head, which the caller owns and ages.
owned_particle_t SpawnFireBolt(const D3DXVECTOR3& position, std::uint32_t colour, float angle, float length,
                               double lifetime, float halfSize);

// How far the first bolt flies from the height along the angle; 0 for a level bolt, which then
// bursts where it starts.
float fire_burst_reach(float height, float angle);

class CFireBurst : public CCatalogueEffect {
public:
    // Not registered: the holder of the pointer registers it.
    CFireBurst(const D3DXVECTOR3& position, float scale, std::uint32_t colour, double startTime);

    // Sends the first bolt from the position.
    void aim(float angle, float length, double lifetime);

    // The first bolt until it ends, then the star from the end of its path until its last bolt
    // ends.
    bool Update(double dt) override;
    // The rectangles of the first bolt's head and of every star bolt's head, each edge 0.4 of the
    // half extent inward.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    // The ring flash, the eight bolts and their sounds at the point.
    void burst(const D3DXVECTOR3& at);
    // A fire puff at every live head, `ticks` times.
    void drop_puffs(std::uint32_t ticks) const;

    D3DXVECTOR3 position;
    // Where the first bolt's path ends.
    D3DXVECTOR3 arrival;
    float scale;
    std::uint32_t colour;
    owned_particle_t head;
    owned_particles_t bolts;
};

// A burst from one unit nearer the camera than the request's position: its first value in half
// turns below the horizontal (mirrored to the left for a negative direction), its second value
// not 0 runs it all in the overlay's update class.
CFireBurst* SpawnFireBurst(const SEffectRequest& request, std::uint32_t colour);

} // namespace efEffect
