#pragma once
// The short heal a holder keeps on a unit: blinking crosses fall around it for 0.4 s and two pairs
// of heal crosses burst at 0.1 s and 0.2 s. It is left for its holder to register and does nothing
// before.
#include "effect/catalogue/pattern/anchored_effect.h"

#include <cstdint>

namespace efEffect {

class CSimpleHeal : public CAnchoredEffect {
public:
    // `rgb` colours the crosses, `alpha` (0..255) is their blink's strength, `bursts` the pairs of
    // heal crosses (every 0.1 s) of which `burstsMade` are already made; `stop` ends it at its first
    // update.
    CSimpleHeal(const D3DXVECTOR3& anchor, float scale, std::uint32_t rgb, std::int32_t alpha, std::int32_t bursts,
                std::int32_t burstsMade, bool stop);

    // 0 ends the effect at its next update; any other value changes nothing.
    void SetActive(std::int32_t value) override;
    bool Update(double dt) override;

private:
    void drop_cross() const;

    float scale;
    std::uint32_t rgb;
    std::int32_t alpha;
    std::int32_t bursts;
    std::int32_t burstsMade;
    bool stop;
};

} // namespace efEffect
