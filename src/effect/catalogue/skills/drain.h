#pragma once
// The drain: a glowing head with a ribbon trail that rises from its start, turns and flies to its
// target, shedding falling sparks; it ends when it arrives while its trail and head fade behind
// it. Drain skills throw three (or six) of them a tenth of a second apart in one colour set.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

class CEffectBeam;

namespace efEffect {

struct drain_colours_t {
    std::uint32_t trail;
    std::uint32_t head;
    std::uint32_t spark;
};

inline constexpr drain_colours_t drain_blue{0xC82828B4u, 0x78283CFFu, 0xA05050B4u};
inline constexpr drain_colours_t drain_purple{0xC8B428B4u, 0x78FF3CFFu, 0xA0B450B4u};
inline constexpr drain_colours_t drain_green{0xC828B428u, 0x7828FF3Cu, 0xA050B450u};

class CDrain : public CCatalogueEffect {
public:
    // Group 16; registers itself. `launch` is the unit heading it leaves its start on; a speed of
    // 2 turns to the target and ticks twice as fast.
    CDrain(const D3DXVECTOR3& start, const D3DXVECTOR3& target, const D3DXVECTOR3& launch, float size,
           const drain_colours_t& colours, double speed);

    // The first update lays the trail and its head; the update of the arrival answers false.
    bool Update(double dt) override;

    const D3DXVECTOR3& Current() const { return current; }
    const D3DXVECTOR3& Launch() const { return launch; }
    float Size() const { return size; }
    double Speed() const { return speed; }
    const drain_colours_t& Colours() const { return colours; }
    // Null before the first update; the registry owns it.
    const CEffectBeam* Trail() const { return trail; }

private:
    void LayTrail();
    void Arrive(double tau);
    void ShedSpark() const;

    bool arrived = false;
    // How long trail points live, and the head's fade after the arrival.
    double tail = 0.3;
    D3DXVECTOR3 current;
    D3DXVECTOR3 target;
    D3DXVECTOR3 launch;
    float size;
    CEffectBeam* trail = nullptr;
    double speed;
    drain_colours_t colours;
};

// The heading a drain of that size leaves on: a random direction turned upwards.
D3DXVECTOR3 DrainLaunch(float size);

// Three drains of size 0.3 s from S to T; "ef048" with each, then "ef104".
void SpawnDrain_315(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale);
void SpawnDrain_72(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale);
// The same D seconds late, closing with "ef098" and "ef103" at D.
void SpawnDrain_81(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale, double delay);
void SpawnDrain_82(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale, double delay);
void SpawnDrain_565(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float scale, double delay);
// Six fast drains from beside the request's position (the facing times the first parameter
// across, the second parameter up) back to the position.
void SpawnDrain_155(const SEffectRequest& request);

} // namespace efEffect
