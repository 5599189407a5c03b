#pragma once
// The fire bomb of 211: a closing ground ring; at three tenths of its time 33 fire points in two
// rings and the middle burn (rising fire motes, a glow before the end) and each then throws a
// meteor that flies up and falls back on its point with a trail and flame streaks, bursting on
// impact (the middle one in the large explosion).
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/lightning/beam.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CQuinaBomb : public CCatalogueEffect {
public:
    // Registers itself and lays the closing ring.
    CQuinaBomb(const D3DXVECTOR3& position, float size, double duration);

    // The flash ring at 0.2 of the duration; at 0.3 the 33 fires ("ef063", "ef064", "ef077") and
    // the bomb ends.
    bool Update(double dt) override;

private:
    void Scatter() const;

    double duration;
    D3DXVECTOR3 position;
    float size;
    one_shots_t moments;
};

class CQuinaBombFire : public CCatalogueEffect {
public:
    // The middle fire (no motes) throws the middle meteor.
    CQuinaBombFire(const D3DXVECTOR3& position, float size, bool noMotes, bool meteorSound, double duration);

    // Motes every 0.05 s, a glow 0.5 s before the end; at the end a spray and the meteor.
    bool Update(double dt) override;

    double Duration() const { return duration; }
    const D3DXVECTOR3& Position() const { return position; }
    bool NoMotes() const { return noMotes; }
    bool MeteorSound() const { return meteorSound; }

private:
    double duration;
    D3DXVECTOR3 position;
    float size;
    bool noMotes;
    bool meteorSound;
    one_shots_t moments;
};

// The beam a meteor feeds; it tells the meteor when it goes, so that the meteor never feeds a
// beam the registry has deleted.
class CMeteorTrail : public CEffectBeam {
public:
    using CEffectBeam::CEffectBeam;
    ~CMeteorTrail() override;

    // Cleared when the trail goes.
    CMeteorTrail** holder = nullptr;
};

class CQuinaBombMeteo : public CCatalogueEffect {
public:
    // Makes its trail (a registered beam with the glowing head) and plays "ef933" with sound.
    CQuinaBombMeteo(const D3DXVECTOR3& target, float height, bool central, bool withSound, double fallTime,
                    float size);
    ~CQuinaBombMeteo() override;

    // The impact at the fall time; while it has its trail, the flight feeds it a point a frame
    // (the middle meteor from the top of its arc on) and flame streaks in the second half; ends
    // 0.6 s after the impact, with or without its trail.
    bool Update(double dt) override;

    // Null once the trail has gone.
    const CEffectBeam* Trail() const { return trail; }
    bool Central() const { return central; }

private:
    void Impact() const;
    void Fly(double dt);

    double fallTime;
    double trailTime = 0.6;
    D3DXVECTOR3 target;
    float size;
    float height;
    bool central;
    bool withSound;
    CMeteorTrail* trail = nullptr;
    one_shots_t moments;
};

// A flame streak beside the point, standing along its rise out and up while it turns to the
// camera; `timeFactor` scales its lifetime.
void SpawnFlameStreak(const D3DXVECTOR3& point, float size, double timeFactor);

} // namespace efEffect
