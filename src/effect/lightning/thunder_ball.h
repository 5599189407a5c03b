#pragma once
// A ball of lightning: draws nothing itself but fires short bolts and sparks out of its centre
// every 0.015 s for a while; the bolts and sparks live on after it.
#include "effect/toolkit/spawned_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

class CThunderBall : public CSpawnedEffect {
public:
    // Registered in group 16.
    CThunderBall(const D3DXVECTOR3& centre, float size, float widthFactor, bool blue, double duration);

    // One bolt (and two sparks while `sparks` is set) per tick crossed in this step; false after
    // duration x 35 ticks.
    bool Update(double dt) override;

    double duration;
    D3DXVECTOR3 centre;
    float size;
    float widthFactor;
    // size / 18.
    float unit;
    std::uint32_t tickCount = 0;
    int sparks = 1;
    // Blue bolts load their own texture; the others take "thunder_04".
    bool blue;

private:
    void FireTick(int k, double dt);
};

CThunderBall* SpawnThunderBall(const D3DXVECTOR3& centre, float size, float widthFactor, bool blue, double duration);
