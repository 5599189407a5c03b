#pragma once
// Lightning bolts: one jagged textured ribbon of constant world width through a smooth base curve
// whose inner points are jittered again at every rebuild. The volt lives a fixed time and fades;
// the run shows a piece of the bolt that slides from its start to its end.
#include "effect/toolkit/spawned_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cstdint>

class D3DTexture;

inline constexpr int thunder_max_segments = 32;

class CEffectThunder : public CSpawnedEffect {
public:
    // Registered in group 5; nothing is drawn until a bolt is built and lastPoint raised.
    CEffectThunder(const D3DXVECTOR3& start, const D3DXVECTOR3& middle, const D3DXVECTOR3& end, float width,
                   float jitter, double interval);
    // Releases the texture.
    ~CEffectThunder() override;

    // The segment count limited to 1..32, the base curve for it (kept while the count stays),
    // the inner points jittered and the texture slid along by a random amount; true.
    bool BuildBolt();
    // Rebuilds whenever the time crossed a multiple of the interval in this step; never ends.
    bool Update(double dt) override;
    // The points firstPoint..lastPoint as screen strips; false while nothing is built.
    bool Draw() override;

    int builtCount = -1;
    std::array<D3DXVECTOR3, thunder_max_segments + 1> basePoints{};
    std::array<D3DXVECTOR3, thunder_max_segments + 1> boltPoints{};
    // One reference; null draws untextured.
    D3DTexture* texture = nullptr;
    D3DXVECTOR3 start;
    D3DXVECTOR3 middle;
    D3DXVECTOR3 end;
    // Half the ribbon's width in world units.
    float width;
    float jitter;
    int segmentCount = 0;
    double interval;
    std::uint32_t colour = 0xFFFFA0FF;
    // Left, top, right, bottom; the step between points is bottom - top.
    D3DXVECTOR4 uvRect{0, 0, 0.25f, 0.25f};
    int firstPoint = 0;
    int lastPoint = 0;
    bool taperEnds = false;
    std::uint32_t capColour = 0xFF603EFA;
    bool depthTest = true;

protected:
    // The jitter and segment count given, or chosen from the bolt's length when 0; the whole bolt
    // shown; built once.
    void BuildWithDefaults(float givenJitter, int givenSegments);
    // The share of the lifetime at the current time; 1 for a lifetime of 0.
    double LifeShare(double lifetime) const;
};

// The segment count of a bolt of length L and half width w: L / w / 5 limited to 1..32 in floating
// point first, so a width of 0 gives 32.
int AutomaticSegmentCount(float length, float width);

class CLightningVolt : public CEffectThunder {
public:
    // Rebuilt every 0.03 s; jitter 0 takes a tenth of length x width, segments 0 the automatic count.
    CLightningVolt(const D3DXVECTOR3& start, const D3DXVECTOR3& middle, const D3DXVECTOR3& end, float width,
                   double lifetime, float jitter, int segments);

    // Ends after its lifetime; fades its colours and freezes for the last fifth of its life.
    bool Update(double dt) override;

    double lifetime;
};

class CLightningRun : public CEffectThunder {
public:
    // As a volt's; the visible piece is `tail` of the bolt.
    CLightningRun(const D3DXVECTOR3& start, const D3DXVECTOR3& middle, const D3DXVECTOR3& end, float tail,
                  float width, float jitter, int segments, double lifetime);

    // Slides the visible piece from before the start to past the end; never fades.
    bool Update(double dt) override;

    double lifetime;
    float tail;
};

// A run with the named texture and tapered ends.
CLightningRun* SpawnLightningRun(const char* textureName, const D3DXVECTOR3& start, const D3DXVECTOR3& middle,
                                 const D3DXVECTOR3& end, float tail, float width, float jitter, int segments,
                                 double lifetime);
