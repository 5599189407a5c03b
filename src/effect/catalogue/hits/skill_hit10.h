#pragma once
// Skill hit 10: a burst that travels from a point along a direction for 0.35 s (twisting funnels at
// the start, a train of cone bands and discs, wind streaks, a rising column and ball sprays), and
// the glowing ball spray it and other skill hits scatter.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/billboard.h"

#include <cstdint>

namespace efEffect {

// One glowing ball that flies from the centre to a random point about `spread` away and pulses
// out; its alpha is 0 until its first update. Null when it was refused.
CBillboard* SpawnScatterBall(const D3DXVECTOR3& centre, std::uint32_t colour, double lifetime, float spread,
                             float size, bool depthTest);

class CSkillHit10 : public CCatalogueEffect {
public:
    // The direction is used as given (not normalised): its length scales the travel. A caller may
    // set a start delay afterwards.
    CSkillHit10(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, bool sounds, float size);

    // Ends at 0.35 s, or at once when a path band or column mesh cannot be made.
    bool Update(double dt) override;

private:
    void open_funnels() const;
    bool lay_path_train(double dt) const;
    void blow_wind_streaks(double dt) const;
    bool raise_columns(double dt) const;
    void spray_balls(double dt) const;
    D3DXVECTOR3 along_path(float f) const;

    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float reach;
    float size;
    bool sounds;
    one_shots_t opening;
};

} // namespace efEffect
