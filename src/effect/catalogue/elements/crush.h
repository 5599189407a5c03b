#pragma once
// A mesh that bursts up out of the ground and crumbles: it rises in 0.15 s, throws up two showers
// of glowing debris (at 0.15 s and 0.95 s, the second with a ring and its animation starting),
// fades from 1.95 s and is let go at 2.45 s. A ground ring and three funnels of flame flare up
// around it when it is made. Drawn in group 0 by itself.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {

class CCrush : public CCatalogueEffect {
public:
    // Makes the opening ring and funnels; holds no model until `hold_model`.
    CCrush(const D3DXVECTOR3& position, const D3DXVECTOR3& size);

    // Takes the reference the caller hands over.
    void hold_model(D3DObject* model);
    const D3DObject* held_model() const { return held.model.get(); }

    // Its sounds at 0.01 s; runs the animation clock after the second shower. Lets the model go
    // at 2.45 s, drawn or not; true exactly while it holds one.
    bool Update(double dt) override;
    // Places, bursts, poses and renders the model (blended while it fades).
    bool Draw() override;

private:
    bool ended() const { return time >= 2.45; }
    void place();
    // `count` pieces around the foot; the first shower's start 1.6 sizes further out.
    void debris(int count, bool pushedOut, float lift) const;
    void render();

    D3DXVECTOR3 position;
    D3DXVECTOR3 size;
    // The foot of the rings and funnels, a unit above the position.
    D3DXVECTOR3 foot;
    float yaw;
    double animationClock = 0.0;
    one_shots_t moments;
    bool animating = false;
    assets_and_model_t held;
};

// A crush sunk its own height h into the ground at a point, 2h by 4h by 2h, holding the
// "crush_break" mesh (without it, it still lays its ring and flames and ends at its first update).
CCrush* SpawnSunkenCrush(const D3DXVECTOR3& ground, float height);

} // namespace efEffect
