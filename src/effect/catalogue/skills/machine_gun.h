#pragma once
// The muzzle streak of a rapid-fire shot: a flash and sparks at the gun, a bullet flying sideways
// and an invisible strip growing from the gun that the effect reports as a screen rectangle. The
// machine gun is handed to its caller unregistered: its holder registers, keeps and deletes it.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <vector>

namespace efEffect {

class CMachineGun : public CCatalogueEffect {
public:
    // Draw group 5, not registered; its time starts at the start time. The strip and the bullet
    // (registered in group 5) last the duration; the shot's sound plays at once.
    CMachineGun(const D3DXVECTOR3& position, float length, double duration, double startTime, float facing,
                float height);

    // Ages the strip by the step (0 while the engine's update mask leaves the effect out); ends
    // at the duration or with the strip.
    bool Update(double dt) override;
    // The strip's rectangle, its top and bottom each moved in by a fifth of its height, the half
    // on the gun's side of the facing: the left one for a facing of 0 or more.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    void fire_bullet(const D3DXVECTOR3& position, float length, float height) const;

    double duration;
    float facing;
    // Made with the effect and kept until it is deleted.
    owned_particle_t strip;
};

// The flash, glows and sparks at the request's position and the machine gun of its first
// parameter's length, start time and facing, which it answers unregistered.
CMachineGun* SpawnMachineGun(const SEffectRequest& request);

} // namespace efEffect
