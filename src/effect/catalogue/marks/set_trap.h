#pragma once
// A trap laid on the battle floor: a darkening circle under a spider web and a ring that grow to
// full size and stand until the holder ends the trap, then fade out in half a second. The effect
// keeps its three particles itself, ages them and draws them.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <cstdint>

namespace efEffect {

class CSetTrap : public CCatalogueEffect {
public:
    // Registered; the two flashes and the sounds start at once.
    CSetTrap(const D3DXVECTOR3& position, float size);

    // 0 starts the fade; every other value does nothing (a fading trap is never brought back).
    void SetActive(std::int32_t value) override;
    bool Update(double dt) override;
    // With an identity world transform; the shadow darkens what lies under it.
    bool Draw() override;

    // Seconds the fade lasts, 0 while the trap stands.
    double fade_time() const { return fade; }
    double fade_elapsed() const { return faded; }
    const owned_particles_t& particles() const { return owned; }

private:
    void tint_for_fade();

    owned_particles_t owned;
    double fade = 0.0;
    double faded = 0.0;
    std::uint32_t shadowColour = 0x64FFFFFF;
    std::uint32_t markColour = 0xC86464C8;
};

// The particle group whose particles darken the floor under a set trap.
inline constexpr std::int32_t set_trap_shadow_group = 6;

} // namespace efEffect
